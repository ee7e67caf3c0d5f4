#pragma once
// The on-screen debug overlay's small components: build version, memory in use, frame rate, the log
// counter with its flashing error sign, and the buttons of the overlay. Debug builds only.
#ifndef NDEBUG
#include "engine/Component.h"
#include "engine/Debug.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace Quorvane::Talewind {

/// "Build:\n" and the app's version, when it starts.
class ProjectVersion : public engine::Component {
public:
    engine::ObjectRef<ui::Text> _version;

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }
};

/// The memory in use each frame, in whole MiB: "<color=#FFFFFF>{0}</color>MB" (left as it is below 1).
class UsedMemory : public engine::Component {
public:
    engine::ObjectRef<ui::Text> _currentUsedMemory;

    /// Bytes the app has in use (its resident memory); replaceable for tests.
    static std::function<int64_t()>& AllocatedBytes();

protected:
    void Update() override;
};

/// "FPS: {value}" every 3 frames, the rate over the unscaled durations of the last 5 frames.
class FPSCounter : public engine::Component {
public:
    engine::ObjectRef<ui::Text> _text;
    std::string pattern = "FPS: {value}";

protected:
    void Update() override;

private:
    std::deque<float> _durations;
    int _frames = 0;
};

/// Counts errors and assertions (warnings label) and exceptions (errors label) of the log while
/// enabled; an exception flashes the error sign.
class LogNotification : public engine::Component {
public:
    engine::ObjectRef<ui::Text> _warning;
    engine::ObjectRef<ui::Text> _error;
    engine::ObjectRef<ui::CanvasGroup> _errorSign;

    void ResetLogCount();
    int warningCounter() const { return _warningCounter; }
    int errorCounter() const { return _errorCounter; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    void OnMessage(engine::LogType type);
    void Flash();

    int _warningCounter = 0;
    int _errorCounter = 0;
    int _sink = -1;
    tween::Tween _fade;
    tween::Tween _scale;
};

/// Hides its button when it starts; ShowDebugPanel does nothing.
class DebugPanelButton : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> _button;
    void ShowDebugPanel() {}

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }
};

/// Ends the app at once with a fatal error.
class ForceCrashButton : public engine::Component {
public:
    [[noreturn]] void OnClick();

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
#endif
