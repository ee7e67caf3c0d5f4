#pragma once
// Something the reader pays for: a bought answer, an outfit part, an offer.
#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class IGameItem {
public:
    virtual ~IGameItem() = default;
    virtual int32_t CrystalsPrice() const = 0;
    virtual int32_t KeysPrice() const = 0;
    virtual std::string Id() const = 0;
    /// The item's default text form: the full name of its kind ("Library.LibCharDress"), noted with
    /// purchases. Every kind of the game names itself.
    virtual std::string ToString() const { return ""; }
};

} // namespace Quorvane::Talewind
