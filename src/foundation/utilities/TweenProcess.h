#pragma once
// A tween of one value without its own clock: the owner calls Update with the frame's elapsed time and
// the tween hands each new value to its update callback. Progress p = timer / time (1 for a zero
// duration), clamped to 0..1; t = curve(p) (the straight line when no curve is given); the value is
// interpolator(initial, target, t). It finishes on the first step whose accumulated time is strictly
// greater than the duration; a finished tween ignores further steps.
#include <algorithm>
#include <functional>
#include <utility>

namespace Nimbrel::Utilities {

template <class T>
class TweenProcess {
public:
    using Interpolator = std::function<T(const T& initial, const T& target, float t)>;
    using Curve = std::function<float(float progress)>;

    /// `time` in seconds; the curve and callbacks may be empty.
    TweenProcess(T initialValue, T targetValue, Interpolator interpolator, float time, Curve animationCurve = {},
                 std::function<void()> started = {}, std::function<void(const T&)> update = {},
                 std::function<void()> finished = {})
        : _initialValue(std::move(initialValue)),
          _targetValue(std::move(targetValue)),
          _time(time),
          _interpolator(std::move(interpolator)),
          _animationCurve(std::move(animationCurve)),
          _started(std::move(started)),
          _update(std::move(update)),
          _finished(std::move(finished)) {}

    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    /// The last progress, 0..1.
    float Progress() const { return _progress; }

    /// One step of `deltaTime` seconds.
    void Update(float deltaTime) {
        if (_isFinished) return;
        _timer += deltaTime;
        if (!_isStarted) {
            if (_started) _started();
            _isStarted = true;
        }
        float p = _time > 0 ? _timer / _time : 1.0f;
        _progress = std::clamp(p, 0.0f, 1.0f);
        if (_update) {
            float t = _animationCurve ? _animationCurve(_progress) : _progress;
            _update(_interpolator(_initialValue, _targetValue, t));
        }
        if (_timer > _time) {
            _isFinished = true;
            if (_finished) _finished();
        }
    }

private:
    bool _isStarted = false;
    bool _isFinished = false;
    float _progress = 0;
    T _initialValue;
    T _targetValue;
    float _time;
    Interpolator _interpolator;
    Curve _animationCurve;
    std::function<void()> _started;
    std::function<void(const T&)> _update;
    std::function<void()> _finished;
    float _timer = 0;
};

} // namespace Nimbrel::Utilities
