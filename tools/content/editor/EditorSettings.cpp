/*
 * Looks up the editing tools' settings, opens addresses in a web browser and percent-encodes parts
 * of addresses. Settings are read afresh on each call, so an edited file takes effect without a
 * restart. OpenUrl goes through one replaceable function that starts out as SpawnBrowser.
 */
#include "content/editor/EditorSettings.h"

#include "engine/Debug.h"
#include "engine/Paths.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace Talewind::Editor {

namespace {

std::string Setting(const char* variable, const char* member) {
    // A variable that is set but empty counts as unset, and the file is tried next.
    if (const char* env = std::getenv(variable); env && *env) return env;
    std::ifstream in(engine::Paths::dataPath() / "config" / "editor.json");
    if (!in) return "";
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so ends in the empty result.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object() && json.contains(member) && json[member].is_string()) return json[member].get<std::string>();
    return "";
}

void SpawnBrowser(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Debug::LogError("[Editor] Cannot start a web browser; open " + url + " by hand");
        return;
    }
    int status = 0;
    // Collects the child so that no zombie process stays behind; the caller blocks until xdg-open
    // exits.
    waitpid(pid, &status, 0);
}

std::function<void(const std::string&)>& opener() {
    static std::function<void(const std::string&)> open = SpawnBrowser;
    return open;
}

} // namespace

std::string EditorSettings::EditorToken() { return Setting("TALEWIND_EDITOR_TOKEN", "editorToken"); }

std::string EditorSettings::SpreadsheetBaseUrl() { return Setting("TALEWIND_SPREADSHEET_URL", "spreadsheetBaseUrl"); }

void EditorSettings::OpenUrl(const std::string& url) { opener()(url); }

void EditorSettings::SetUrlOpener(std::function<void(const std::string&)> open) {
    opener() = open ? std::move(open) : SpawnBrowser;
}

std::string EditorSettings::EscapeUrlPart(const std::string& value) {
    std::string escaped;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped.push_back(static_cast<char>(c));
        } else {
            // Holds the percent sign, two hex digits and the terminating null: a space becomes
            // %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

} // namespace Talewind::Editor
