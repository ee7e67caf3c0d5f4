/*
 * Independent overlay components that write to optional labels, each doing nothing visible when
 * its label is unset. Memory and frame rate are polled in Update, while the log counter is driven
 * by a sink registered with the engine's log for as long as the component is enabled. Exceptions
 * also start a two-stage tween on the error sign, whose running halves are held in _fade and
 * _scale.
 */
#ifndef NDEBUG
#include "app/debug/DebugOverlay.h"

#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>

namespace Quorvane::Talewind {

namespace {
constexpr size_t kFpsFrames = 5;
constexpr int kFpsEveryFrames = 3;
constexpr float kFlashSeconds = 0.3f;
constexpr float kFlashHoldSeconds = 0.6f;
constexpr int64_t kMebibyte = 1048576;
} // namespace

void ProjectVersion::Start() {
    if (_version) _version->SetText("Build:\n" + engine::AppInfo::version());
}

namespace {
// The process's resident memory (the heap in use where /proc cannot be read).
int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes are 104857600
    // bytes, shown as 100 MB.
    if (statm >> pages >> resident) return resident * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
    struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}
} // namespace

// Returns a reference to the one shared source, so assigning to it changes what every UsedMemory
// shows.
std::function<int64_t()>& UsedMemory::AllocatedBytes() {
    static std::function<int64_t()> source = ResidentBytes;
    return source;
}

void UsedMemory::Update() {
    int64_t megabytes = AllocatedBytes()() / kMebibyte;
    // Integer division rounds down, so anything under 1048576 bytes gives 0 and the label keeps
    // its text.
    if (megabytes >= 1 && _currentUsedMemory) {
        _currentUsedMemory->SetText(fmt::format("<color=#FFFFFF>{0}</color>MB", megabytes));
    }
}

void FPSCounter::Update() {
    _durations.push_back(engine::Time::unscaledDeltaTime());
    if (_durations.size() > kFpsFrames) _durations.pop_front();
    // The frame count is raised before the label is tested, so it advances even without one. At
    // frame 3 only three durations exist: 3 / 0.06 s gives 50.
    if (++_frames % kFpsEveryFrames != 0 || !_text) return;
    float sum = std::accumulate(_durations.begin(), _durations.end(), 0.0f);
    // Guards the division below when no time has been measured.
    if (sum <= 0) return;
    // "{0:##}": the rate rounded to a whole number, nothing for 0.
    long rate = std::lround(static_cast<float>(_durations.size()) / sum);
    std::string value = rate == 0 ? "" : std::to_string(rate);
    std::string text = pattern;
    auto at = text.find("{value}");
    if (at != std::string::npos) text.replace(at, 7, value);
    _text->SetText(text);
}

void LogNotification::ResetLogCount() {
    _warningCounter = 0;
    _errorCounter = 0;
}

void LogNotification::OnEnable() {
    ResetLogCount();
    // The handle must be kept, as OnDisable needs it to remove a sink that captures `this`.
    _sink = engine::Debug::AddSink([this](engine::LogType type, const std::string&) { OnMessage(type); });
}

void LogNotification::OnDisable() {
    if (_sink >= 0) engine::Debug::RemoveSink(_sink);
    _sink = -1;
}

void LogNotification::OnMessage(engine::LogType type) {
    if (type == engine::LogType::Error || type == engine::LogType::Assert) ++_warningCounter;
    if (type == engine::LogType::Exception) {
        ++_errorCounter;
        Flash();
    }
    if (_warning) _warning->SetText(std::to_string(_warningCounter));
    if (_error) _error->SetText(std::to_string(_errorCounter));
}

// Fades and grows the sign in over 0.3 s, holds 0.6 s, then fades and shrinks it out over 0.3 s and
// deactivates it.
void LogNotification::Flash() {
    ui::CanvasGroup* sign = _errorSign.Get();
    if (!sign) return;
    // A new exception may arrive in mid-flash; both tweens are stopped so that the sign restarts
    // from invisible and zero size.
    _fade.Kill();
    _scale.Kill();
    sign->alpha = 0;
    sign->transform()->localScale = {0, 0, 0};
    sign->gameObject()->SetActive(true);
    // The callbacks run later, when the sign may already be destroyed, so they hold a checked
    // reference instead of the raw pointer.
    engine::ObjectRef<ui::CanvasGroup> ref(sign);
    _fade = tween::DOFade(sign, 1, kFlashSeconds).SetEase(tween::Ease::OutQuad).OnComplete([this, ref] {
        // Storing the second half in the same member lets a later Flash or OnDestroy stop it too.
        if (ref) _fade = tween::DOFade(ref.Get(), 0, kFlashSeconds).SetEase(tween::Ease::OutQuad).SetDelay(kFlashHoldSeconds);
    });
    _scale = tween::DOScale(sign->transform(), 1.0f, kFlashSeconds).SetEase(tween::Ease::OutQuad).OnComplete([this, ref] {
        if (!ref) return;
        _scale = tween::DOScale(ref->transform(), 0.0f, kFlashSeconds)
                     .SetEase(tween::Ease::OutQuad)
                     .SetDelay(kFlashHoldSeconds)
                     .OnComplete([ref] {
                         // Only the scale tween deactivates the sign; its timing equals the
                         // fade's, 0.3 + 0.6 + 0.3 = 1.2 s in all.
                         if (ref) ref->gameObject()->SetActive(false);
                     });
    });
}

void LogNotification::OnDestroy() {
    _fade.Kill();
    _scale.Kill();
}

void DebugPanelButton::Start() {
    if (_button && _button->activeSelf()) _button->SetActive(false);
}

void ForceCrashButton::OnClick() { std::abort(); }

} // namespace Quorvane::Talewind
#endif
