/*
 * Keeps typed key/value settings in memory and stores them as one JSON file, with a second file
 * holding the text of the previous good state. Every access goes through Loaded, which reads the
 * file once and falls back to the second file through Recover when the first is damaged. Changes
 * only mark the shared Store dirty; nothing reaches the disk until Save.
 */
#include "engine/PlayerPrefs.h"

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Paths.h"

#include "base/DateTime.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Parse treats a file with another number as damaged, so changing this sets existing files aside
// on their next load.
constexpr int kFormat = 1;
constexpr const char* kFileName = "prefs.json";
constexpr const char* kLastGoodName = "prefs.json.last-good";

using Value = std::variant<int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    bool loaded = false;
    bool dirty = false;
    bool blocked = false;  // a damaged file could not be moved aside: never write over it
    Values values;
    // Save writes this to the last good copy before it replaces the file. It is unset when no good
    // text has been read or written, and the copy is then left alone.
    std::optional<std::string> goodText; // the text of the file as last read or written, when good
};

Store& S() {
    static Store store;
    return store;
}

// JSON has no NaN or infinity, and the library would write null, which FloatFrom refuses; strings
// let these values survive a round trip.
json FloatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<float> FloatFrom(const json& j) {
    // Whole numbers are accepted too, so {"float": 3} reads as 3.0.
    if (j.is_number()) return j.get<float>();
    if (j == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (j == "Infinity") return std::numeric_limits<float>::infinity();
    if (j == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::string Serialise(const Values& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) entries[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value)) entries[key] = {{"float", FloatJson(*f)}};
        else entries[key] = {{"string", std::get<std::string>(value)}};
    }
    // A text that is not UTF-8 is written with replacement characters rather than not at all.
    return json{{"format", kFormat}, {"values", entries}}.dump(1, '\t', false, json::error_handler_t::replace);
}

// One entry {"int": n} / {"float": x} / {"string": "s"}; nullopt when it is none of them.
std::optional<Value> EntryFrom(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto first = entry.begin();
    const std::string& kind = first.key();
    const json& v = first.value();
    if (kind == "int" && v.is_number_integer()) {
        // Read as 64 bits first, so 2147483648 is refused instead of wrapping to a negative int.
        const auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return Value(static_cast<int32_t>(n));
    }
    if (kind == "float") {
        if (auto f = FloatFrom(v)) return Value(*f);
        return std::nullopt;
    }
    if (kind == "string" && v.is_string()) return Value(v.get<std::string>());
    return std::nullopt;
}

// The values of a file's text, or the reason it cannot be read.
std::optional<Values> Parse(const std::string& text, std::string& reason) {
    // With exceptions off, bad text gives a discarded value, which is tested before anything else.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        reason = "not valid JSON (truncated or corrupted)";
        return std::nullopt;
    }
    // The contains test must come first: on a const document, operator[] with an absent key is
    // undefined.
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        reason = "no \"values\" object";
        return std::nullopt;
    }
    if (!doc.contains("format") || doc["format"] != kFormat) {
        reason = "unknown format";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : doc["values"].items()) {
        auto value = EntryFrom(entry);
        // One bad entry rejects the whole file, so the last good copy is used instead of carrying
        // on with a key silently lost.
        if (!value) {
            reason = "bad entry \"" + key + "\"";
            return std::nullopt;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

fs::path AsidePath(const fs::path& file) {
    const std::string stamp = base::DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'");
    fs::path aside = file.string() + ".damaged-" + stamp;
    std::error_code ec;
    // Two files set aside within the same second get -2, -3 and so on, so an earlier one is not
    // overwritten.
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = file.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

// Moves a damaged file aside and logs where, followed by `outcome`; false when it cannot be moved.
bool SetAside(const fs::path& file, const std::string& reason, const std::string& outcome) {
    const fs::path aside = AsidePath(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: " + file.string() + " is damaged (" + reason + ") and could not be moved to " +
                        aside.string() + " (" + ec.message() + "); " + outcome + ", not saving over it");
        return false;
    }
    Debug::LogError("PlayerPrefs: " + file.string() + " is damaged (" + reason + "); moved it to " + aside.string() +
                    " and " + outcome);
    return true;
}

// The text and values of a file; nullopt with the reason when it cannot be read.
std::optional<std::pair<std::string, Values>> ReadFile(const fs::path& file, std::string& reason) {
    auto text = AtomicFile::Read(file, reason);
    if (!text) return std::nullopt;
    auto values = Parse(*text, reason);
    if (!values) return std::nullopt;
    return std::make_pair(std::move(*text), std::move(*values));
}

// The damaged current file goes aside; the last good copy's values are taken when it reads.
void Recover(Store& s, const fs::path& file, const std::string& reason) {
    const fs::path copy = PlayerPrefs::lastGoodPath();
    std::error_code ec;
    std::string copyReason;
    // copyReason stays empty when there is no copy, which is how the messages below tell a missing
    // copy from a damaged one.
    auto good = fs::exists(copy, ec) ? ReadFile(copy, copyReason) : std::nullopt;
    if (good) {
        s.blocked = !SetAside(file, reason, "restored the values of the last good copy " + copy.string());
        s.values = std::move(good->second);
        s.goodText = std::move(good->first);
        s.dirty = true; // the current file is written again from them on the next save
        return;
    }
    // goodText stays unset here, so the first save writes no last good copy.
    s.blocked = !SetAside(file, reason, copyReason.empty() ? "starting empty" : "starting empty (its last good copy is damaged too)");
    // The result is not needed: only a current file that could not be moved blocks saving.
    if (!copyReason.empty()) SetAside(copy, copyReason, "kept it there");
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded) return s;
    s = Store{};
    // Set before reading, so a damaged file is handled once and not again on each access.
    s.loaded = true;
    const fs::path file = PlayerPrefs::filePath();
    std::error_code ec;
    // A missing file is a normal first start, and the last good copy is not consulted.
    if (!fs::exists(file, ec)) return s;
    std::string reason;
    if (auto read = ReadFile(file, reason)) {
        s.goodText = std::move(read->first);
        s.values = std::move(read->second);
    } else {
        Recover(s, file, reason);
    }
    return s;
}

template <typename T>
const T* Find(std::string_view key) {
    const Values& values = Loaded().values;
    const auto it = values.find(key);
    // A value of another type counts as absent: after SetInt("hp", 3), GetFloat("hp", 1.5f)
    // returns 1.5. The pointer leads into the map, so it must be used before the next change.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    Store& s = Loaded();
    // Replaces a value of any type, and marks the store dirty even when the value is the same.
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
}

} // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    const auto it = s.values.find(key);
    if (it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    // Keeps an earlier mark: if DeleteKey has just removed the last entry, the map is empty but
    // the file still holds it and must be rewritten.
    s.dirty = s.dirty || !s.values.empty();
    s.values.clear();
}

bool PlayerPrefs::Save() {
    Store& s = S();
    // Uses S() rather than Loaded(), so saving before any access does not read the file; there is
    // nothing to write then.
    if (!s.loaded || !s.dirty) return true;
    if (s.blocked) {
        Debug::LogError("PlayerPrefs: not saved: " + filePath().string() + " is a damaged file that could not be moved aside");
        return false;
    }
    std::string error;
    // The copy is written before the file is replaced, so a failed write below still leaves the
    // previous text in it. After saving A and then B, the file holds B and the copy A. Failing to
    // write the copy does not stop the save.
    if (s.goodText && !AtomicFile::Write(lastGoodPath(), *s.goodText, error)) {
        Debug::LogWarning("PlayerPrefs: cannot keep the last good copy: " + error);
    }
    std::string text = Serialise(s.values);
    if (!AtomicFile::Write(filePath(), text, error)) {
        Debug::LogError("PlayerPrefs: cannot save: " + error);
        return false;
    }
    // Updated only after a successful write; on failure the store stays dirty and a later Save
    // tries again.
    s.goodText = std::move(text);
    s.dirty = false;
    return true;
}

// Drops unsaved changes and the blocked mark; the next access reads the file again.
void PlayerPrefs::Reload() { S() = Store{}; }

// Follows Paths on each call, while loaded values stay in memory. After the folder changes, Reload
// is needed to see the values stored there.
fs::path PlayerPrefs::filePath() { return Paths::persistentDataPath() / kFileName; }
fs::path PlayerPrefs::lastGoodPath() { return Paths::persistentDataPath() / kLastGoodName; }

} // namespace engine
