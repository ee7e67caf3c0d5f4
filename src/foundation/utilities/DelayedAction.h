#pragma once
// A timed action without its own clock: the owner calls Update once per frame with the frame's duration.
// The first step starts it and already reports progress; it finishes on the first step after which the
// stepped time is strictly greater than its duration (a step that lands exactly on it reports 1 and the
// next one finishes). Finished is final.
#include <functional>

namespace Nimbrel::Utilities {

class DelayedAction {
public:
    /// `time` in seconds; each callback may be empty; `update` receives the progress 0..1.
    explicit DelayedAction(float time, std::function<void()> started = {}, std::function<void(float)> update = {},
                           std::function<void()> finished = {});

    bool IsStarted = false;
    bool IsFinished = false;
    float Progress = 0;

    /// One step of `deltaTime` seconds.
    void Update(float deltaTime);

    float time() const { return _time; }

private:
    float _time;
    std::function<void()> _started;
    std::function<void(float)> _update;
    std::function<void()> _finished;
    float _timer = 0;
};

/// A duration set in the editor, counted up by hand; complete once the counted time passes it.
class TimerKeeper {
public:
    /// Seconds.
    float time = 0;
    bool IsComplete = false;

    void Increace(float deltaTime) {
        _currentTime += deltaTime;
        IsComplete = time < _currentTime;
    }
    void Reset() {
        IsComplete = false;
        _currentTime = 0;
    }

private:
    float _currentTime = 0;
};

} // namespace Nimbrel::Utilities
