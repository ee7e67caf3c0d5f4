#pragma once
// What the game asks of the app and the device: version, build id and platform, the system language,
// system facts, the screen and its sleep time-out, the clipboard, vibration and the quality level. Values come from the machine, from the app settings file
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

/// The languages the device can report, with the engine's numbers (content and settings store them).
enum class SystemLanguage : int32_t {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
    Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27,
    Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33,
    Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39,
    ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

/// "English" for English; the number as text for a value outside the list.
std::string SystemLanguageName(SystemLanguage language);
/// A member's name (any letter case) or its number; false for anything else.
bool TryParseSystemLanguage(std::string_view text, SystemLanguage& out);
/// The language of a POSIX locale name ("ru_RU.UTF-8", "pt_BR", "zh_TW"); Unknown for "C", "POSIX",
/// "" and languages not in the list.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);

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
    /// The build's unique id: 32 hex digits made when the build folder was configured; "" for a
    /// build that has none.
    static std::string buildGUID();
    /// The device's language: the one set by SetSystemLanguage (the game's --language), else the
    /// locale of the environment ($LC_ALL, then $LC_MESSAGES, then $LANG), else Unknown.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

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

/// The two special values of Screen::sleepTimeout; other values are seconds.
struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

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
    /// How long the screen stays lit without input: SleepTimeout::NeverSleep, SystemSetting (the
    /// default: whatever the device does) or seconds. Setting it hands the value to the backend.
    static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t timeout);
    /// The display backend that applies the time-out (the window keeps the screen saver off).
    static void SetSleepTimeoutBackend(std::function<void(int32_t)> backend);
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
