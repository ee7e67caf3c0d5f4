#pragma once
// The shared pseudo-random source of the game (not for secrets): values, ranges, a seed for tests.
#include <cstdint>

namespace base {

class Random {
public:
    /// A float in [0, 1], both ends included.
    static float value();
    /// An int in [minInclusive, maxExclusive); min when the two are equal; with max < min a value in
    /// (max, min].
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Restarts the sequence from a seed: the same seed gives the same values.
    static void InitState(int32_t seed);
    /// The next raw 32 random bits.
    static uint32_t NextUInt();
};

} // namespace base
