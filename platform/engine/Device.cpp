/*
 * Answers the game's questions about app and device from one shared DeviceState. A getter looks
 * first for a value set or remembered there, then turns to app.json, the environment or the
 * system's files, and falls back to a fixed default. Many answers are remembered on first use, so
 * a later change of their source shows only after Device::Reset. Requests such as opening an
 * address, vibrating or copying text are recorded first and then passed to the opener or to a
 * backend, if there is one.
 */
#include "engine/Device.h"

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Paths.h"

#include "base/Guid.h"
#include "base/Strings.h"
#include "base/Utf8.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

extern char** environ;

namespace engine {

namespace {

using nlohmann::json;

// Used when app.json gives no valid list. The order matters: a quality level is an index into it,
// so 5 is "Ultra".
const std::vector<std::string> kDefaultQualityNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};

// An empty optional means that nothing was set or looked up yet. Setters write the same fields the
// getters use as a cache, so a set value wins over every other source. The safe area, orientation,
// language and the permission to open addresses are filled by setters alone and otherwise worked
// out on each call.
struct DeviceState {
    std::optional<json> settings;
    std::optional<std::string> version;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::vector<std::string> openedURLs;
    std::optional<bool> openURLAllowed;
    std::optional<int32_t> memory;
    std::optional<std::string> deviceId;
    std::optional<int32_t> width, height;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    std::optional<SystemLanguage> language;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    std::function<void(int32_t)> sleepBackend;
    std::string clipboard;
    std::function<std::string()> clipboardRead;
    std::function<void(const std::string&)> clipboardWrite;
    std::vector<Vibration> vibrations;
    std::function<void(const Vibration&)> vibrationBackend;
    std::optional<std::vector<std::string>> qualityNames;
    std::optional<int32_t> qualityLevel;
};

// Reset assigns a new DeviceState into this same object, so references to its members stay in
// place, but what an optional holds is destroyed: don't keep the result of Settings() or
// QualitySettings::names() across a Reset.
DeviceState& D() {
    static DeviceState state;
    return state;
}

// app.json, read once; a missing file is an empty object, a damaged one too (with a warning).
const json& Settings() {
    DeviceState& d = D();
    if (d.settings) return *d.settings;
    // Stored before the file is tried, so each early return below leaves a valid empty object, and
    // a bad file is read and reported once rather than on every question.
    d.settings = json::object();
    const auto file = Paths::dataPath() / "app.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return *d.settings;
    std::string error;
    const auto text = AtomicFile::Read(file, error);
    // With exceptions turned off, a syntax error gives a discarded value and a failed read gives
    // null. Neither is an object, so both end in the warning below, as does a valid document with,
    // say, a list at the top.
    json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!doc.is_object()) {
        Debug::LogWarning("AppInfo: ignoring the settings file " + file.string() + ": " +
                          (text ? std::string("not a JSON object") : error));
        return *d.settings;
    }
    d.settings = std::move(doc);
    return *d.settings;
}

// A member of a settings section with the wanted type, or nullopt.
template <typename T>
std::optional<T> Setting(std::initializer_list<const char*> path) {
    // Walks down one name at a time: {"screen", "width"} goes from the root to "screen" and then
    // to "width".
    const json* node = &Settings();
    for (const char* name : path) {
        // The check has to come first, because the const operator[] of the JSON library must not
        // be called with a missing key.
        if (!node->is_object() || !node->contains(name)) return std::nullopt;
        node = &(*node)[name];
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (!node->is_string()) return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!node->is_boolean()) return std::nullopt;
    } else {
        // Integers and fractions both count as numbers. A value of the wrong type is treated like
        // a missing one, without a warning, so the caller's default applies.
        if (!node->is_number()) return std::nullopt;
    }
    return node->get<T>();
}

// A file that can't be opened leaves the line empty, so the caller sees "" for both a missing and
// a blank file.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return base::Trim(line);
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // The prefix is 12 characters long; what follows it loses its surrounding quotes.
        if (line.starts_with("PRETTY_NAME=")) return base::Trim(line.substr(12), "\"'");
    }
    return "";
}

// The setter comes before the environment, and the environment before app.json. A variable that is
// present with a value other than "1" means no, even when app.json says yes. With none of the
// three the answer is no.
bool OpenURLAllowed() {
    DeviceState& d = D();
    if (d.openURLAllowed) return *d.openURLAllowed;
    if (const char* env = std::getenv("TALEWIND_OPEN_URLS"); env != nullptr) return std::string_view(env) == "1";
    return Setting<bool>({"openUrls"}).value_or(false);
}

bool HasScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return false;
    }
    return true;
}

// Starts the desktop's opener with the address as its only argument; a waiter thread reaps it.
void HandToOpener(const std::string& url) {
    std::string program = "xdg-open";
    // The argument list wants pointers to non-const characters, though posix_spawnp doesn't write
    // through them; hence the local string and the cast. The closing nullptr ends the list.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so it is rc and not errno that strerror gets.
    if (rc != 0) {
        Debug::LogError("AppInfo: cannot start xdg-open for " + url + ": " + std::strerror(rc));
        return;
    }
    // Waiting here would block the caller until the opener ends, and not waiting at all would
    // leave a zombie process. The pid is captured by value because this function returns before
    // the thread is done.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

int32_t MemoryFromProc() {
    std::ifstream in("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    std::string unit;
    // Reads name, number and unit in threes: "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000
    // megabytes. If the file can't be read or the entry isn't found, the loop ends and the result
    // is 0.
    while (in >> name >> kilobytes >> unit) {
        if (name == "MemTotal:") return static_cast<int32_t>(kilobytes / 1024);
    }
    return 0;
}

bool IsIdText(std::string_view text) {
    base::Guid ignored;
    // The length test admits only the form without dashes, which is the one LoadOrMakeDeviceId
    // writes.
    return text.size() == 32 && base::Guid::TryParse(text, ignored);
}

// Returns the stored id if it is well formed. A file that can't be read leads to a new id without
// a warning, one with other contents to a new id with a warning.
std::string LoadOrMakeDeviceId() {
    const auto file = Paths::persistentDataPath() / "device-id";
    std::string error;
    if (auto text = AtomicFile::Read(file, error)) {
        const std::string id = base::Trim(*text);
        if (IsIdText(id)) return id;
        Debug::LogWarning("SystemInfo: replacing the unreadable device id in " + file.string());
    }
    const std::string id = base::Guid::NewGuid().ToString("N");
    // The line break added here is trimmed off again on reading. If writing fails, the id lives on
    // in DeviceState, so it stays the same until Reset or the end of the run.
    if (!AtomicFile::Write(file, id + "\n", error)) {
        Debug::LogWarning("SystemInfo: the device id is kept for this run only: " + error);
    }
    return id;
}

// The position is the SystemLanguage number: "English" stands at 10 and "Unknown" at 42. The list
// must keep the order of the enum, because names and numbers are converted by index alone.
constexpr const char* kLanguageNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};
constexpr int32_t kLanguageCount = static_cast<int32_t>(std::size(kLanguageNames));

// ISO 639 codes (two letters, and the older ones some systems still use) of the listed languages.
constexpr std::pair<const char*, SystemLanguage> kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese}, {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch}, {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese}, {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German}, {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
};

// Chinese as written in the territory: traditional in Taiwan, Hong Kong and Macao, else simplified.
SystemLanguage ChineseOf(std::string_view territory) {
    if (territory == "TW" || territory == "HK" || territory == "MO") return SystemLanguage::ChineseTraditional;
    // Without a territory nothing is known about the script, so plain "zh" stays Chinese.
    return territory.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

std::string LocaleOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, and the next one is tried.
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<int32_t>(language);
    return index >= 0 && index < kLanguageCount ? kLanguageNames[index] : std::to_string(index);
}

// Names are tried before numbers, and out is written only on success.
bool TryParseSystemLanguage(std::string_view text, SystemLanguage& out) {
    for (int32_t i = 0; i < kLanguageCount; ++i) {
        if (base::Utf8::ToLower(text) == base::Utf8::ToLower(kLanguageNames[i])) {
            out = static_cast<SystemLanguage>(i);
            return true;
        }
    }
    int32_t number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in range: "10" gives English, while "10x" stops early and
    // "43" is past the last entry. An empty text fails as well.
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number >= kLanguageCount) return false;
    out = static_cast<SystemLanguage>(number);
    return true;
}

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    // For "pt_BR.UTF-8" the code ends at "_" and is "pt"; the rest, "BR.UTF-8", is cut at the dot
    // to "BR". In "sr@latin" the code ends at "@", so there is no territory. Without a separator
    // the whole text is the code.
    const size_t codeEnd = locale.find_first_of("_.@-");
    const std::string code = base::Utf8::ToLower(locale.substr(0, codeEnd));
    std::string_view territory;
    if (codeEnd != std::string_view::npos && (locale[codeEnd] == '_' || locale[codeEnd] == '-')) {
        territory = locale.substr(codeEnd + 1);
        territory = territory.substr(0, territory.find_first_of(".@"));
    }
    for (const auto& [iso, language] : kLanguageCodes) {
        if (code != iso) continue;
        return language == SystemLanguage::Chinese ? ChineseOf(territory) : language;
    }
    // "C" and "POSIX" end up here because their lower-case forms match no code.
    return SystemLanguage::Unknown;
}

// ---- AppInfo ----

std::string AppInfo::version() {
    DeviceState& d = D();
    // The default is remembered too, so the missing version is reported once and not on every
    // call.
    if (!d.version) {
        auto fromSettings = Setting<std::string>({"version"});
        if (!fromSettings) {
            Debug::LogWarning("AppInfo: no \"version\" in " + (Paths::dataPath() / "app.json").string() + "; using 0.0.0");
        }
        d.version = fromSettings.value_or("0.0.0");
    }
    return *d.version;
}

void AppInfo::SetVersion(std::string_view version) { D().version = std::string(version); }

bool AppInfo::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

RuntimePlatform AppInfo::platform() { return D().platform; }
void AppInfo::SetPlatform(RuntimePlatform platform) { D().platform = platform; }

bool AppInfo::isMobilePlatform() {
    return D().platform == RuntimePlatform::Android || D().platform == RuntimePlatform::IPhonePlayer;
}

void AppInfo::OpenURL(std::string_view url) {
    const std::string text(url);
    // Recorded before the permission is looked at, so openedURLs also lists addresses that were
    // never opened.
    D().openedURLs.push_back(text);
    if (!OpenURLAllowed()) return;
    // The empty test must stay first, since front() needs at least one character. A leading "-"
    // would be read by the opener as an option.
    if (text.empty() || text.front() == '-' || !HasScheme(text)) {
        Debug::LogError("AppInfo: not opening \"" + text + "\": not an address with a scheme");
        return;
    }
    HandToOpener(text);
}

const std::vector<std::string>& AppInfo::openedURLs() { return D().openedURLs; }

std::string AppInfo::buildGUID() {
#ifdef HOUSE_BUILD_GUID
    return HOUSE_BUILD_GUID;
#else
    return "";
#endif
}

SystemLanguage AppInfo::systemLanguage() {
    // The environment is looked up again on each call; only a language that was set is kept.
    if (D().language) return *D().language;
    return SystemLanguageOfLocale(LocaleOfEnvironment());
}

void AppInfo::SetSystemLanguage(SystemLanguage language) { D().language = language; }
void AppInfo::SetOpenURLAllowed(bool allowed) { D().openURLAllowed = allowed; }

// ---- SystemInfo ----

int32_t SystemInfo::systemMemorySize() {
    // A result of 0 is remembered as well, so /proc/meminfo isn't read a second time.
    if (!D().memory) D().memory = MemoryFromProc();
    return *D().memory;
}

void SystemInfo::SetSystemMemorySize(int32_t megabytes) { D().memory = megabytes; }

std::string SystemInfo::deviceUniqueIdentifier() {
    if (!D().deviceId) D().deviceId = LoadOrMakeDeviceId();
    return *D().deviceId;
}

std::string SystemInfo::deviceModel() {
    const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    const std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    // The product name decides: without it the answer is "PC" even if the maker is known. With
    // both, the maker follows in parentheses.
    if (product.empty()) return "PC";
    return vendor.empty() ? product : product + " (" + vendor + ")";
}

std::string SystemInfo::operatingSystem() {
    utsname names{};
    std::string text = "Linux";
    // If uname fails, the text stays "Linux", and the distribution's name is still added when
    // there is one.
    if (uname(&names) == 0) text = std::string(names.sysname) + " " + names.release;
    const std::string distribution = OsReleaseName();
    return distribution.empty() ? text : text + " " + distribution;
}

// ---- Screen ----

int32_t Screen::width() {
    // Read as a double so that 1080 and 1080.0 both work; the cast then drops any fraction.
    if (!D().width) D().width = static_cast<int32_t>(Setting<double>({"screen", "width"}).value_or(1080));
    return *D().width;
}

int32_t Screen::height() {
    if (!D().height) D().height = static_cast<int32_t>(Setting<double>({"screen", "height"}).value_or(1920));
    return *D().height;
}

float Screen::dpi() {
    if (!D().dpi) D().dpi = static_cast<float>(Setting<double>({"screen", "dpi"}).value_or(96));
    return *D().dpi;
}

Rect Screen::safeArea() {
    // Only an area that was set is returned from the state. The fallback to the whole screen is
    // worked out on each call and therefore follows a later SetSize.
    if (D().safeArea) return *D().safeArea;
    const json& settings = Settings();
    // Each level is checked before it is entered, because the settings are const here and a
    // missing key must not be indexed.
    if (settings.contains("screen") && settings["screen"].is_object() && settings["screen"].contains("safeArea")) {
        const json& a = settings["screen"]["safeArea"];
        // One wrong element rejects the whole list; the numbers are not checked against the screen
        // size.
        if (a.is_array() && a.size() == 4 && std::all_of(a.begin(), a.end(), [](const json& v) { return v.is_number(); })) {
            return Rect(a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>());
        }
        Debug::LogWarning("Screen: app.json screen.safeArea must be [x, y, width, height]; using the whole screen");
    }
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}

void Screen::SetSize(int32_t width, int32_t height) {
    D().width = width;
    D().height = height;
}

void Screen::SetDpi(float dpi) { D().dpi = dpi; }
void Screen::SetSafeArea(const Rect& area) { D().safeArea = area; }

ScreenOrientation Screen::orientation() {
    // Derived from the present size on each call, so SetSize can turn the result until an
    // orientation is set. At 1080 x 1920 it is Portrait.
    if (D().orientation) return *D().orientation;
    return width() > height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) { D().orientation = orientation; }

int32_t Screen::sleepTimeout() { return D().sleepTimeout; }

void Screen::SetSleepTimeout(int32_t timeout) {
    // Stored before the backend is called, so a backend that asks for sleepTimeout() gets the new
    // value.
    D().sleepTimeout = timeout;
    if (D().sleepBackend) D().sleepBackend(timeout);
}

// Installing a backend doesn't hand it the current time-out; it hears of the next SetSleepTimeout.
void Screen::SetSleepTimeoutBackend(std::function<void(int32_t)> backend) { D().sleepBackend = std::move(backend); }

// ---- Clipboard ----

std::string Clipboard::systemCopyBuffer() { return D().clipboardRead ? D().clipboardRead() : D().clipboard; }

void Clipboard::SetSystemCopyBuffer(std::string_view text) {
    // The copy in memory is updated even with a backend, and it is what systemCopyBuffer returns
    // while no read function is set.
    D().clipboard = std::string(text);
    if (D().clipboardWrite) D().clipboardWrite(D().clipboard);
}

// The two directions are independent: an empty function leaves that one working on memory alone.
void Clipboard::SetBackend(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    D().clipboardRead = std::move(read);
    D().clipboardWrite = std::move(write);
}

// ---- Handheld ----

namespace {
void Record(Vibration v) {
    D().vibrations.push_back(v);
    // The backend is given the entry inside the list, a reference that holds only until another
    // vibration is recorded.
    if (D().vibrationBackend) D().vibrationBackend(D().vibrations.back());
}
} // namespace

void Handheld::Vibrate() { Record(Vibration{}); }
void Handheld::Vibrate(int64_t milliseconds) { Record(Vibration{VibrationKind::Milliseconds, milliseconds, {}, -1}); }
void Handheld::Vibrate(std::vector<int64_t> pattern, int32_t repeat) {
    Record(Vibration{VibrationKind::Pattern, 0, std::move(pattern), repeat});
}
const std::vector<Vibration>& Handheld::vibrations() { return D().vibrations; }
void Handheld::SetBackend(std::function<void(const Vibration&)> backend) { D().vibrationBackend = std::move(backend); }

// ---- QualitySettings ----

const std::vector<std::string>& QualitySettings::names() {
    DeviceState& d = D();
    if (!d.qualityNames) {
        // The defaults go in first, so a missing or malformed list leaves them standing and is
        // looked at only once.
        d.qualityNames = kDefaultQualityNames;
        const json& settings = Settings();
        if (settings.contains("quality") && settings["quality"].is_object() && settings["quality"].contains("names")) {
            const json& names = settings["quality"]["names"];
            // An empty list is refused because GetQualityLevel relies on at least one name: its
            // fallback, count - 1, would become -1. all_of alone would accept an empty list.
            if (names.is_array() && !names.empty() &&
                std::all_of(names.begin(), names.end(), [](const json& n) { return n.is_string(); })) {
                d.qualityNames = names.get<std::vector<std::string>>();
            } else {
                Debug::LogWarning("QualitySettings: app.json quality.names must be a list of texts; using the defaults");
            }
        }
    }
    return *d.qualityNames;
}

int32_t QualitySettings::GetQualityLevel() {
    DeviceState& d = D();
    if (!d.qualityLevel) {
        const auto count = static_cast<int32_t>(names().size());
        // Without a setting the highest level is chosen: 5 for the six default names.
        const auto level = static_cast<int32_t>(Setting<double>({"quality", "level"}).value_or(count - 1));
        // A level outside the list also becomes the highest: with two names, both 9 and -3 give 1.
        d.qualityLevel = level >= 0 && level < count ? level : count - 1;
    }
    return *d.qualityLevel;
}

void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;  // nothing here is expensive to switch
    if (index < 0 || index >= static_cast<int32_t>(names().size())) {
        Debug::LogWarning("QualitySettings: no quality level " + std::to_string(index));
        return;
    }
    // The choice is kept in memory only; app.json isn't written, so its level applies again after
    // a Reset.
    D().qualityLevel = index;
}

// ---- Device ----

void Device::Reset() { D() = DeviceState{}; }

} // namespace engine
