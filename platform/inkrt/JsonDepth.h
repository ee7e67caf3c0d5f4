#pragma once
// How deep story and state JSON may nest: text nested deeper is refused before it is parsed, since
// the JSON library recurses once per level.

#include "base/JsonDepth.h"

namespace inkrt {

// Story content nests containers at most this deep (the loader refuses more).
constexpr int kMaxContainerDepth = 400;
// Each container level takes at most two JSON levels (its array and a named-content object),
// plus the document itself and a value object at the bottom.
constexpr int kMaxStoryJsonDepth = 2 * kMaxContainerDepth + 4;
// A save nests flows, call stacks, threads, elements, temporaries and their values: a dozen levels.
constexpr int kMaxStateJsonDepth = 64;

}  // namespace inkrt
