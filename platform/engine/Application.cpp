/*
 * Drives the engine frame by frame from one shared AppState. Step advances time, then alternates
 * engine work with the hooks registered for each phase; Run and RunFrames call it repeatedly until
 * quitting is set. A Quit made during a frame is only recorded, and Step carries it out once the
 * frame has ended. Reset clears the per-run state so that frames can run again in the same
 * process.
 */
#include "engine/Application.h"

#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/ObjectSystem.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/TimeState.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {

struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};

// quitRequested marks a quit waiting for the current frame to end, while quitting means the
// shutdown has begun and stops the loops. phase keeps its last value between frames, so it reads
// Destroy after a completed Step.
struct AppState {
    std::vector<Hook> hooks;
    int nextHookId = 1;
    bool inFrame = false;
    FramePhase phase = FramePhase::SceneLoads;
    bool quitRequested = false;
    bool quitting = false;
    bool running = false;
    int exitCode = 0;
    int targetFrameRate = 60;
    Event<> quitting_;
    Event<> resetting;
    Event<bool> focusChanged;
};

AppState& A() {
    // Allocated once and not deleted, so the state stays usable by code that runs during static
    // destruction.
    static AppState* state = new AppState;
    return *state;
}

void RunHooks(FramePhase phase) {
    auto& a = A();
    a.phase = phase;
    if (a.hooks.empty()) return;
    // Hooks run from a copy because a hook may add or remove hooks, which would invalidate
    // iteration over a.hooks. One added for this phase during the pass first runs the next time
    // the phase comes round.
    std::vector<Hook> copy;
    for (auto& h : a.hooks) {
        if (h.phase == phase) copy.push_back(h);
    }
    for (auto& h : copy) {
        // Looks the id up again so that a hook removed by an earlier one in this pass is not
        // called.
        bool stillThere = std::any_of(a.hooks.begin(), a.hooks.end(), [&](const Hook& x) { return x.id == h.id; });
        if (!stillThere) continue;
        try {
            // A std::exception from one hook is logged, and the remaining hooks still run.
            h.fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

} // namespace

void Application::Init(int argc, char** argv) {
    Paths::Configure(argc, argv);
    TimeState::Get().startReal = std::chrono::steady_clock::now();
}

void Application::Step(double seconds) {
    auto& a = A();
    // A nested Step would advance time and run the phases again in the middle of the outer frame.
    if (a.inFrame) {
        Debug::LogError("Application::Step called from inside a frame; ignored");
        return;
    }
    a.inFrame = true;
    TimeState::Get().Advance(seconds);

    RunHooks(FramePhase::SceneLoads);
    SceneManager::ProcessPending();
    RunHooks(FramePhase::Input);
    // Phases whose engine work comes before their hooks set the phase here, so currentPhase is
    // already right during that work; RunHooks sets it for the others.
    a.phase = FramePhase::Update;
    ObjectSystem::RunStarts();
    // The step count is taken once per frame, after Starts and before Updates; a count of 0 skips
    // the loop.
    for (int steps = TimeState::Get().TakeFixedSteps(); steps > 0; --steps) ObjectSystem::RunFixedUpdates();
    ObjectSystem::RunUpdates();
    RunHooks(FramePhase::Update);
    a.phase = FramePhase::Tasks;
    TaskScheduler::RunTaskPhase();
    RunHooks(FramePhase::Tasks);
    a.phase = FramePhase::LateUpdate;
    ObjectSystem::RunLateUpdates();
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Render);
    a.phase = FramePhase::EndOfFrame;
    TaskScheduler::RunEndOfFramePhase();
    RunHooks(FramePhase::EndOfFrame);
    a.phase = FramePhase::Destroy;
    ObjectSystem::RunDestroyPhase();
    RunHooks(FramePhase::Destroy);

    a.inFrame = false;
    if (a.quitRequested && !a.quitting) {
        // inFrame is already false, so this call goes past the deferral in Quit and performs the
        // shutdown.
        Quit(a.exitCode);
    }
}

void Application::RunFrames(int frames, double seconds) {
    for (int i = 0; i < frames && !A().quitting; ++i) Step(seconds);
}

int Application::Run() {
    auto& a = A();
    a.running = true;
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!a.quitting) {
        auto frameStart = clock::now();
        double delta = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // Limits the delta after a long stall, so the game does not jump by the whole time lost.
        delta = std::min(delta, static_cast<double>(Time::maximumDeltaTime()));
        Step(delta);
        if (a.targetFrameRate > 0) {
            // The deadline counts from the start of the frame, so work time is included: at 60 fps
            // a frame that took 5 ms sleeps for about 11.7 ms. A late frame does not sleep, and a
            // rate of 0 or less removes the pacing.
            auto next = frameStart + std::chrono::duration_cast<clock::duration>(
                                         std::chrono::duration<double>(1.0 / a.targetFrameRate));
            std::this_thread::sleep_until(next);
        }
    }
    a.running = false;
    return a.exitCode;
}

void Application::Quit(int exitCode) {
    auto& a = A();
    // Stored before either early return, so the latest call decides the exit code even when a quit
    // is already pending.
    a.exitCode = exitCode;
    if (a.inFrame) {
        a.quitRequested = true; // finish the frame first
        return;
    }
    if (a.quitting) return;
    // Set before the notifications, so a handler that calls Quit again returns at the check above
    // instead of repeating the shutdown.
    a.quitting = true;
    a.quitting_.Invoke();
    ObjectSystem::BroadcastQuit();
    PlayerPrefs::Save(); // what components stored on quit reaches the disk
}

bool Application::isQuitting() { return A().quitting; }
bool Application::isPlaying() { return !A().quitting; }

void Application::SendApplicationPause(bool paused) { ObjectSystem::BroadcastPause(paused); }

void Application::SendApplicationFocus(bool focused) {
    A().focusChanged.Invoke(focused);
    ObjectSystem::BroadcastFocus(focused);
}

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }

int Application::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // Ids start at 1 and are not reused, not even after Reset, so an old id cannot remove a newer
    // hook.
    int id = A().nextHookId++;
    A().hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Application::RemovePhaseHook(int id) {
    std::erase_if(A().hooks, [id](const Hook& h) { return h.id == id; });
}

bool Application::inFrame() { return A().inFrame; }
FramePhase Application::currentPhase() { return A().phase; }

void Application::Reset() {
    auto& a = A();
    // Runs first, while scenes and objects still exist for the handlers. Event subscribers and the
    // target frame rate outlast the reset, as hooks do.
    a.resetting.Invoke();
    SceneManager::UnloadAll();
    ObjectSystem::Reset();
    TaskScheduler::Reset();
    TimeState::Get().Reset();
    Device::Reset();
    a.quitRequested = false;
    a.quitting = false;
    a.exitCode = 0;
    a.inFrame = false;
}

Event<>& Application::quitting() { return A().quitting_; }
Event<>& Application::resetting() { return A().resetting; }
Event<bool>& Application::focusChanged() { return A().focusChanged; }

} // namespace engine
