#pragma once
// Frame time, as the engine's Time class gives it. Values change once per frame, in Application::Step.
#include <cstdint>

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame (0 before the first frame).
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled seconds since start, at the beginning of this frame.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    /// Real seconds since the process started (the monotonic clock; not the step clock).
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Game seconds between two fixed-rate physics steps (0.02 unless set; values of 0 or less are ignored).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Frames begun so far; the first Step makes it 1.
    static int64_t frameCount();
    /// Upper bound of deltaTime per frame in the real-time loop (seconds).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
};

} // namespace engine
