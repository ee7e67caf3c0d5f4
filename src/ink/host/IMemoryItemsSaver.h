#pragma once
// The host's list of the reader's memory items.
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class IMemoryItemsSaver {
public:
    virtual ~IMemoryItemsSaver() = default;
    /// The item names, in the order given; the give-item command appends to it.
    virtual std::vector<std::string>& MemoryItems() = 0;
};

} // namespace Quorvane::Talewind
