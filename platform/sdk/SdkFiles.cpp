#include "sdk/SdkFiles.h"

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Paths.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace sdk {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path SdkFiles::Path(std::string_view name) {
    fs::path path = engine::Paths::persistentDataPath() / "sdk" / fs::path(std::string(name));
    std::error_code ec;
    // The name may hold a subfolder: "social/sessions.json" needs sdk/social. An error is not
    // reported here; it shows up when the file is written.
    fs::create_directories(path.parent_path(), ec);
    return path;
}

namespace {

void SetAside(const fs::path& path, std::string_view who) {
    fs::path aside = path;
    // Appends to the full file name, so "a.json" becomes "a.json.damaged-" plus 15 characters of
    // UTC time.
    aside += ".damaged-" + base::DateTime::UtcNow().ToString("yyyyMMddTHHmmss");
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Debug::LogError(fmt::format("[{}] could not move {} aside: {}", who, path.string(), ec.message()));
    } else {
        engine::Debug::LogError(fmt::format("[{}] {} kept as {}", who, path.filename().string(), aside.string()));
    }
}

} // namespace

std::optional<json> SdkFiles::ReadJson(const fs::path& path, std::string_view who, bool setAside) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::string error;
    auto text = engine::AtomicFile::Read(path, error);
    if (!text) {
        engine::Debug::LogError(fmt::format("[{}] cannot read {}: {}", who, path.string(), error));
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    json value = json::parse(*text, nullptr, false);
    // Valid JSON such as [1, 2] is refused too, because callers look up members by name.
    if (value.is_discarded() || !value.is_object()) {
        engine::Debug::LogError(fmt::format("[{}] {} is not a JSON object; using defaults", who, path.string()));
        // Only damaged content is moved; a file that could not be read stays where it is.
        if (setAside) SetAside(path, who);
        return std::nullopt;
    }
    return value;
}

bool SdkFiles::WriteJson(const fs::path& path, const json& value, std::string_view who) {
    std::string error;
    if (engine::AtomicFile::Write(path, value.dump(2), error)) return true;
    engine::Debug::LogError(fmt::format("[{}] cannot write {}: {}", who, path.string(), error));
    return false;
}

bool SdkFiles::AppendLine(const fs::path& path, const json& value, std::string_view who) {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Compact output escapes line breaks inside texts, so one value always takes one line, as
    // ReadLines expects. If opening failed, the check below reports it.
    if (out) out << value.dump() << '\n';
    if (out.good()) return true;
    engine::Debug::LogWarning(fmt::format("[{}] cannot append to {}", who, path.string()));
    return false;
}

std::vector<json> SdkFiles::ReadLines(const fs::path& path) {
    std::vector<json> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // A missing file fails the first read and gives an empty list.
    while (std::getline(in, line)) {
        json value = json::parse(line, nullptr, false);
        if (!value.is_discarded()) lines.push_back(std::move(value));
    }
    return lines;
}

std::string SdkFiles::TimeText(base::DateTime time) { return time.ToString("o"); }

bool SdkFiles::TryParseTime(const json& value, base::DateTime& out) {
    // The kind is checked first because get<std::string>() throws on other kinds.
    if (!value.is_string()) return false;
    return base::DateTime::TryParse(value.get<std::string>(), out, base::DateTimeStyles::RoundtripKind);
}

} // namespace sdk
