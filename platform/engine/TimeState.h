#pragma once
// Internal: the clock behind Time, advanced by Application::Step.
#include <chrono>
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0, unscaledTime = 0;
    double deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    std::chrono::steady_clock::time_point startReal = std::chrono::steady_clock::now();

    void Advance(double seconds) {
        ++frameCount;
        unscaledDeltaTime = seconds;
        deltaTime = seconds * timeScale;
        unscaledTime += seconds;
        time += deltaTime;
    }
    void Reset() {
        float keepMax = maximumDeltaTime;
        *this = TimeState();
        maximumDeltaTime = keepMax;
    }
    static TimeState& Get() {
        static TimeState* state = new TimeState;
        return *state;
    }
};

} // namespace engine
