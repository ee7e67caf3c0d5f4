#pragma once
// Steps the engine until a condition holds, for work that finishes outside the frame loop (network,
// files); the wall-clock bound only stops a broken test.
#include "engine/Application.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

/// Steps frames of 1/60 s until `done` holds; false after 30 s of wall-clock time.
inline bool StepUntil(const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        engine::Application::Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace testsupport
