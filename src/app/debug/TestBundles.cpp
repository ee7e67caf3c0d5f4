/*
 * Runs one coroutine that takes the chosen names through download, load and instantiate, finishing
 * each phase for all names before the next begins, with a pause ahead of each phase.
 */
#ifndef NDEBUG
#include "app/debug/TestBundles.h"

#include "assets/Addressables.h"
#include "engine/Debug.h"

#include <algorithm>

namespace Talewind {

namespace {
constexpr double kPauseSeconds = 10;
}

void TestBundles::Start() { _run = Run(); }

// An exception ends the run; the task logs it when nobody observes it.
engine::Task<void> TestBundles::Run() {
    assets::Caching::ClearCache();
    co_await engine::Delay(kPauseSeconds);
    // Clamping keeps the range inside items: with 3 items, a count of 5 takes 3 and -1 takes none.
    // The copy shields the run from later edits to items.
    std::vector<std::string> names(items.begin(), items.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(items)));
    for (const auto& name : names) {
        co_await assets::Addressables::DownloadDependenciesAsync(name, true);
        engine::Debug::Log("Download " + name);
    }
    co_await engine::Delay(kPauseSeconds);
    for (const auto& name : names) {
        co_await assets::Addressables::LoadAssetAsync<engine::GameObject>(name);
        engine::Debug::Log("Complete " + name);
    }
    co_await engine::Delay(kPauseSeconds);
    for (const auto& name : names) {
        co_await assets::Addressables::InstantiateAsync(name, nullptr);
        engine::Debug::Log("Instantiate " + name);
    }
}

} // namespace Talewind
#endif
