#pragma once
// The player profile's record of one bought offer.
#include "ink/RecordJson.h"

#include <cstdint>

namespace Quorvane::Talewind {

struct OfferData {
    /// Id of the content library's offer.
    int32_t id = 0;
    /// Set when the offer is bought.
    bool consumed = false;

    static constexpr auto Fields() {
        using RecordJson::Field;
        return std::make_tuple(Field("id", &OfferData::id), Field("consumed", &OfferData::consumed));
    }
    bool operator==(const OfferData&) const = default;
};

} // namespace Quorvane::Talewind
