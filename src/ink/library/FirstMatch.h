#pragma once
// The library's one way to search a list: from the start, the first element that matches; nullptr
// when none does. Nothing is cached or indexed.
#include <algorithm>
#include <cstdint>

namespace Quorvane::Talewind {

template <class List, class Pred>
auto FirstMatch(List& list, Pred pred) -> decltype(&*list.begin()) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

/// The first record of a list with that id.
template <class List>
auto FirstWithId(List& list, int32_t id) {
    return FirstMatch(list, [id](const auto& record) { return record.id == id; });
}

} // namespace Quorvane::Talewind
