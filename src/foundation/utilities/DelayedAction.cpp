/*
 * Advances an action by the caller's time steps and fires the callbacks in order: started, update,
 * finished.
 */
#include "foundation/utilities/DelayedAction.h"

#include <algorithm>

namespace Nimbrel::Utilities {

DelayedAction::DelayedAction(float time, std::function<void()> started, std::function<void(float)> update,
                             std::function<void()> finished)
    : _time(time), _started(std::move(started)), _update(std::move(update)), _finished(std::move(finished)) {}

void DelayedAction::Update(float deltaTime) {
    if (IsFinished) return;
    _timer += deltaTime;
    if (!IsStarted) {
        IsStarted = true;
        if (_started) _started();
    }
    // A zero or negative duration skips the division and reports full progress at once.
    Progress = _time <= 0 ? 1.0f : std::clamp(_timer / _time, 0.0f, 1.0f);
    if (_update) _update(Progress);
    if (_time < _timer) {
        // Set before the callback, so a finished callback that calls Update again returns
        // immediately.
        IsFinished = true;
        if (_finished) _finished();
    }
}

} // namespace Nimbrel::Utilities
