#pragma once
// What the game asks of the app and the device: version and platform, system facts, the screen, the
// clipboard, vibration and the quality level. Values come from the machine, from the app settings file
// <app data>/app.json, or from setters (render backend, tests). Every class is static; Device::Reset
// puts them all back to their defaults.
//
// app.json (every member optional):
//   {"version": "1.2.0", "openUrls": false,
//    "screen": {"width": 1080, "height": 1920, "dpi": 440, "safeArea": [0, 0, 1080, 1920]},
//    "quality": {"names": ["Low", "High"], "level": 1}}
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform : int32_t {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
};

class AppInfo {
public:
    /// The app's version text: app.json "version", else "0.0.0" (with a warning).
    static std::string version();
    static void SetVersion(std::string_view version);
    /// True in builds without NDEBUG.
    static bool isDebugBuild();
    /// LinuxPlayer on this machine unless a test set another.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    /// Records the address and, when allowed (app.json "openUrls", $TALEWIND_OPEN_URLS=1 or
    /// SetOpenURLAllowed), hands it to xdg-open as one argument, without a shell. An address that starts
    /// with "-" or has no scheme is recorded but not handed on (logged as an error).
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();
    static void SetOpenURLAllowed(bool allowed);
};

class SystemInfo {
public:
    /// Total memory in megabytes (from /proc/meminfo; 0 when unknown) unless a test set it.
    static int32_t systemMemorySize();
    static void SetSystemMemorySize(int32_t megabytes);
    /// A random identifier made once per persistent data folder and kept there ("device-id").
    static std::string deviceUniqueIdentifier();
    /// The machine's product name and maker, or "PC".
    static std::string deviceModel();
    /// For example "Linux 6.1.0 Debian GNU/Linux 12 (bookworm)".
    static std::string operatingSystem();
};

enum class ScreenOrientation : int32_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    /// Pixels; 1080 x 1920 until the render backend, app.json or a test sets them.
    static int32_t width();
    static int32_t height();
    static float dpi();
    /// The part of the screen not covered by notches, in pixels from the bottom left; the whole screen
    /// unless set.
    static Rect safeArea();
    static void SetSize(int32_t width, int32_t height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    /// Portrait when the screen is at least as tall as it is wide, else LandscapeLeft, unless set.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
};

class Clipboard {
public:
    /// The system clipboard's text. Kept in memory unless a backend hooks in.
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(std::string_view text);
    static void SetBackend(std::function<std::string()> read, std::function<void(const std::string&)> write);
};

enum class VibrationKind : int32_t { Default, Milliseconds, Pattern };

/// One vibration asked for: the default one, one of `milliseconds`, or a pattern of off/on durations in
/// milliseconds, repeated from index `repeat` (-1: once).
struct Vibration {
    VibrationKind kind = VibrationKind::Default;
    int64_t milliseconds = 0;
    std::vector<int64_t> pattern;
    int32_t repeat = -1;
    bool operator==(const Vibration&) const = default;
};

class Handheld {
public:
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(std::vector<int64_t> pattern, int32_t repeat = -1);
    /// Every vibration asked for since the last Device::Reset, oldest first.
    static const std::vector<Vibration>& vibrations();
    /// A device backend that makes the vibrations real.
    static void SetBackend(std::function<void(const Vibration&)> backend);
};

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int32_t GetQualityLevel();
    /// An index outside names() is ignored with a warning.
    static void SetQualityLevel(int32_t index, bool applyExpensiveChanges = true);
};

class Device {
public:
    /// Defaults again: settings re-read, records, overrides and backends cleared (tests).
    static void Reset();
};

} // namespace engine
