/*
 * Works out the app's persistent and data folders and remembers them in one shared State.
 * Configure stores command line flags, the getters resolve a folder on first use from flag,
 * environment or default, and the setters write the resolved value directly. The resources and
 * streaming assets folders are derived from the data folder on each call.
 */
#include "engine/Paths.h"

#include "engine/Debug.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Flags are kept apart from results, so Configure can drop a result and have it resolved again. A
// setter fills the result, which is why it wins over a flag read earlier.
struct State {
    std::optional<fs::path> persistentFlag, dataFlag;  // from the command line
    std::optional<fs::path> persistent, data;          // resolved or set
};

State& S() {
    static State state;
    return state;
}

std::optional<fs::path> FromEnv(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next source is tried.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // If the current folder cannot be read the path stays as given. Normalising works on the text
    // alone: ./data in /srv/app becomes /srv/app/data, and links are not followed.
    return (ec ? path : absolute).lexically_normal();
}

fs::path HomeFolder() {
    if (auto home = FromEnv("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return fs::current_path();
}

fs::path DefaultPersistent() {
    // A relative XDG_DATA_HOME is ignored, as it would depend on the folder the app was started
    // from.
    if (auto xdg = FromEnv("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "talewind";
    return HomeFolder() / ".local" / "share" / "talewind";
}

fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path makes FindDataFolderAbove find nothing, so ResolveData goes on to the current
    // folder.
    return ec ? fs::path() : exe.parent_path();
}

fs::path ResolveData() {
    if (S().dataFlag) return *S().dataFlag;
    if (auto env = FromEnv("TALEWIND_DATA")) return *env;
    if (auto found = Paths::FindDataFolderAbove(ExecutableFolder())) return *found;
    std::error_code ec;
    if (auto found = Paths::FindDataFolderAbove(fs::current_path(ec))) return *found;
    Debug::LogWarning("Paths: no data folder found above the executable or the current folder; using ./data");
    return fs::path("data");
}

void EnsureFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // A failure is only logged; the getter still returns the path, and later writes there report
    // their own errors.
    if (ec) {
        Debug::LogError("Paths: cannot create the persistent data folder " + path.string() + ": " + ec.message());
    }
}

// The value of a flag at argv[i] ("--name DIR" or "--name=DIR"); advances i past a separate value.
std::optional<fs::path> FlagValue(std::string_view name, int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    if (arg == name) {
        if (i + 1 >= argc) {
            Debug::LogError("Paths: " + std::string(name) + " needs a folder");
            return std::nullopt;
        }
        return fs::path(argv[++i]);
    }
    // The '=' test keeps --database from matching --data, and the size test keeps that index in
    // range. For --data=/srv/x the name has 6 characters, so the value starts at 7.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        return fs::path(std::string(arg.substr(name.size() + 1)));
    }
    return std::nullopt;
}

} // namespace

void Paths::Configure(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (auto value = FlagValue("--persistent-path", argc, argv, i)) {
            S().persistentFlag = Absolute(*value);
            // Forgets a folder resolved earlier so the flag takes effect; when a flag is repeated,
            // the last one wins.
            S().persistent.reset();
        } else if (auto data = FlagValue("--data", argc, argv, i)) {
            S().dataFlag = Absolute(*data);
            S().data.reset();
        }
    }
}

fs::path Paths::persistentDataPath() {
    State& s = S();
    if (!s.persistent) {
        if (s.persistentFlag) s.persistent = *s.persistentFlag;
        else if (auto env = FromEnv("TALEWIND_PERSISTENT_PATH")) s.persistent = Absolute(*env);
        else s.persistent = Absolute(DefaultPersistent());
        // Runs only when the path is first resolved, so a folder removed later is not made again
        // here.
        EnsureFolder(*s.persistent);
    }
    return *s.persistent;
}

fs::path Paths::dataPath() {
    if (!S().data) S().data = Absolute(ResolveData());
    return *S().data;
}

fs::path Paths::resourcesPath() { return dataPath() / "resources"; }

fs::path Paths::streamingAssetsPath() { return dataPath() / "streaming-assets"; }

std::optional<fs::path> Paths::FindDataFolderAbove(const fs::path& start) {
    std::error_code ec;
    for (fs::path from = start; !from.empty(); from = from.parent_path()) {
        const fs::path candidate = from / "data";
        if (fs::is_directory(candidate, ec)) return candidate;
        // The parent of "/" is "/" itself, so without this the loop would not end. From /opt/app
        // it tries /opt/app/data, /opt/data and /data.
        if (from == from.root_path()) break;
    }
    return std::nullopt;
}

void Paths::SetPersistentDataPath(const fs::path& path) {
    S().persistent = Absolute(path);
    EnsureFolder(*S().persistent);
}

void Paths::SetDataPath(const fs::path& path) { S().data = Absolute(path); }

void Paths::Reset() { S() = State{}; }

} // namespace engine
