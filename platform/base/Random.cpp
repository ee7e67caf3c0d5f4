/*
 * Draws numbers from one process-wide xorshift128 state, seeded from the system's random device on
 * first use. The value and range functions take one step per number, and a mutex guards each step
 * and each reseed so that threads can share the state.
 */
#include "base/Random.h"

#include <mutex>
#include <random>

namespace base {

namespace {

// xorshift128: small, fast and good enough for gameplay randomness.
struct State {
    uint32_t s[4];

    void Seed(uint32_t seed) {
        s[0] = seed;
        for (int i = 1; i < 4; ++i) {
            s[i] = s[i - 1] * 1812433253u + 1u;
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }

    uint32_t Next() {
        uint32_t t = s[0] ^ (s[0] << 11);
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
        return s[3];
    }
};

std::mutex gMutex;

State& Shared() {
    static State state = [] {
        State st{};
        st.Seed(std::random_device{}());
        return st;
    }();
    return state;
}

} // namespace

uint32_t Random::NextUInt() {
    std::lock_guard lock(gMutex);
    return Shared().Next();
}

// Keeps 23 bits and divides by their largest value, 8388607, so both 0 and 1 can come out.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // The span is taken in 64 bits because the distance between two ints can exceed 32. Range(5,
    // 2) has width 3 and counts down from 5 to 3.
    const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
    const uint64_t width = static_cast<uint64_t>(span < 0 ? -span : span);
    const auto offset = static_cast<int64_t>(NextUInt() % width);
    return static_cast<int32_t>(span > 0 ? minInclusive + offset : minInclusive - offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::InitState(int32_t seed) {
    std::lock_guard lock(gMutex);
    Shared().Seed(static_cast<uint32_t>(seed));
}

} // namespace base
