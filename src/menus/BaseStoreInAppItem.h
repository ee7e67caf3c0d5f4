#pragma once
// The abstract shop catalogue record.
#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class BaseStoreInAppItem {
public:
    virtual ~BaseStoreInAppItem() = default;
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Price() const = 0;
    /// The kind of product.
    virtual int32_t Type() const = 0;
};

} // namespace Quorvane::Talewind
