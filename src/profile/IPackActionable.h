#pragma once
// The player side that pack actions work on: the account that bought the pack, its crystal balance
// and its node-book saves. A scene's player facade implements it; the values are the facade's cached
// stored values, so a change waits for the facade's next write to the device.
#include "content/preferences/Version.h"
#include "content/saves/SaveBooks.h"

#include <cstdint>
#include <string>

namespace Talewind {

class IPackActionable {
public:
    virtual ~IPackActionable() = default;

    virtual const std::string& UserToken() const = 0;
    virtual const std::string& UserIdType() const = 0;
    virtual const Talewind::Version& Version() const = 0;
    virtual int32_t Crystals() const = 0;
    virtual void SetCrystals(int32_t value) = 0;
    /// The stored saves themselves (changing them changes the stored value in memory).
    virtual Game::SaveBooks& Books() = 0;
};

} // namespace Talewind
