#pragma once
// The frame loop. One main thread; a frame runs these phases in order:
//   1. SceneLoads   scene loads and unloads asked for since the last frame
//   2. Input        backends deliver input and window events (hooks)
//   3. Update       Start of new components, the fixed-rate physics steps that fell due (FixedUpdate
//                   of active components, Time::fixedDeltaTime of game time each), then Update
//   4. Tasks        due timers, next-frame waits, predicates, then every resumed task (drained)
//   5. LateUpdate   LateUpdate of active components, then LateUpdate hooks
//   6. Tweens       tween and animation hooks (after game code moved things, before drawing)
//   7. Render       render hooks
//   8. EndOfFrame   EndOfFrame awaiters
//   9. Destroy      objects destroyed during the frame go (delayed destroys that fell due too)
// Update runs before the task phase so a task resumed this frame sees this frame's Update results;
// destruction is last so everything in a frame may still touch what it destroys.
#include "engine/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class FramePhase : int32_t { SceneLoads, Input, Update, Tasks, LateUpdate, Tweens, Render, EndOfFrame, Destroy };

class Application {
public:
    /// Reads the command line (data folders and the like). Call once at start.
    static void Init(int argc, char** argv);

    /// Advances one frame with a delta of `seconds` (scaled by Time.timeScale for scaled time).
    static void Step(double seconds);
    /// Runs frames in real time at the target frame rate until Quit; returns the exit code.
    static int Run();
    /// Runs `frames` frames of `seconds` each (headless runs).
    static void RunFrames(int frames, double seconds = 1.0 / 60.0);

    /// Sends OnApplicationQuit to every component, saves preferences and ends Run.
    static void Quit(int exitCode = 0);
    static bool isQuitting();
    static bool isPlaying();

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// A callback run in `phase` each frame, in the order added; returns an id for RemovePhaseHook.
    static int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(int id);
    /// True while the frame loop is inside Step.
    static bool inFrame();
    static FramePhase currentPhase();

    /// Destroys every scene and object, cancels pending tasks and resets time, keeping phase hooks
    /// and registered scenes; for tests and restarts.
    static void Reset();

    /// Fired on Quit before components hear of it.
    static Event<>& quitting();
    /// Fired by Reset before anything is destroyed: modules drop their own per-run state.
    static Event<>& resetting();
    static Event<bool>& focusChanged();
};

} // namespace engine
