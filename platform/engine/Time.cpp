/*
 * Reads and sets the shared TimeState clock, narrowing its double totals to float except in the
 * AsDouble getters. Nothing here advances it, and realtimeSinceStartup bypasses the stepped values
 * to ask the steady clock directly.
 */
#include "engine/Time.h"

#include "engine/TimeState.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() { return static_cast<float>(TimeState::Get().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(TimeState::Get().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(TimeState::Get().time); }
double Time::timeAsDouble() { return TimeState::Get().time; }
float Time::unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
double Time::unscaledTimeAsDouble() { return TimeState::Get().unscaledTime; }

float Time::realtimeSinceStartup() {
    auto elapsed = std::chrono::steady_clock::now() - TimeState::Get().startReal;
    return std::chrono::duration<float>(elapsed).count();
}

float Time::timeScale() { return TimeState::Get().timeScale; }
// A negative scale becomes 0, so a frame can pause scaled time but not run it backwards.
void Time::SetTimeScale(float scale) { TimeState::Get().timeScale = std::max(0.0f, scale); }
int64_t Time::frameCount() { return TimeState::Get().frameCount; }
float Time::maximumDeltaTime() { return TimeState::Get().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { TimeState::Get().maximumDeltaTime = seconds; }
float Time::fixedDeltaTime() { return TimeState::Get().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // With a step of 0 the loop in TakeFixedSteps would subtract nothing and never end.
    if (seconds > 0) TimeState::Get().fixedDeltaTime = seconds;
}

} // namespace engine
