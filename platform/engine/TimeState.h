#pragma once
// Internal: the clock behind Time, advanced by Application::Step.
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0, unscaledTime = 0;
    double deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0; // game time not yet covered by fixed steps
    int64_t frameCount = 0;
    std::chrono::steady_clock::time_point startReal = std::chrono::steady_clock::now();

    void Advance(double seconds) {
        ++frameCount;
        unscaledDeltaTime = seconds;
        deltaTime = seconds * timeScale;
        unscaledTime += seconds;
        time += deltaTime;
    }
    /// How many fixed steps fall due with this frame's game time; at most a maximum delta's worth, the
    /// rest dropped (as the engine does after a long frame).
    int TakeFixedSteps() {
        fixedAccumulator = std::min(fixedAccumulator + deltaTime, static_cast<double>(std::max(maximumDeltaTime, fixedDeltaTime)));
        int steps = 0;
        while (fixedAccumulator + 1e-6 >= fixedDeltaTime) { // within float rounding of the step
            fixedAccumulator -= fixedDeltaTime;
            ++steps;
        }
        return steps;
    }
    void Reset() {
        float keepMax = maximumDeltaTime, keepFixed = fixedDeltaTime;
        *this = TimeState();
        maximumDeltaTime = keepMax;
        fixedDeltaTime = keepFixed;
    }
    static TimeState& Get() {
        static TimeState* state = new TimeState;
        return *state;
    }
};

} // namespace engine
