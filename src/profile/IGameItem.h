/*
 * Interface through which priced things give their id and their prices in crystals and keys.
 */
#pragma once
// A priced item.
#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class IGameItem {
public:
    virtual ~IGameItem() = default;
    virtual int32_t CrystalsPrice() const = 0;
    virtual int32_t KeysPrice() const = 0;
    virtual std::string Id() const = 0;
};

} // namespace Quorvane::Talewind
