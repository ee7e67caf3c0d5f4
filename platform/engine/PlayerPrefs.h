#pragma once
// The key-value preference store: int, float and text values under text keys, kept in memory and
// written to one JSON file, <persistent data>/prefs.json, by Save (Application calls it on quit).
// The file is read on first use. Save writes atomically (temporary file, flush, rename), so a crash
// leaves the old file or the new one, and first keeps the last good file (the one read or last written)
// beside it as prefs.json.last-good. A file that cannot be read back (truncated, not JSON, wrong layout)
// is renamed aside to prefs.json.damaged-<UTC time> with an error in the log naming both files, and the
// values of the last good copy are taken instead; only when that is missing or damaged too (and set
// aside likewise) does the store start empty. A damaged file is never overwritten. Main thread only.
//
// File layout: {"format": 1, "values": {"<key>": {"int": 5} | {"float": 0.5} | {"string": "text"}}};
// a float that is not finite is written as the text "NaN", "Infinity" or "-Infinity".
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    /// The stored value, or `defaultValue` when the key is missing or holds another kind of value.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    /// Sets the value (replacing a value of any kind under the key); kept in memory until Save.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store if it changed since the last load or save. False (with an error logged) when
    /// the file could not be written; the values stay in memory.
    static bool Save();

    /// Forgets the in-memory store, unsaved changes included; the next use reads the file again (tests,
    /// and after the persistent folder changed).
    static void Reload();
    /// The file the store reads and writes.
    static std::filesystem::path filePath();
    /// The copy of the last good file that Save keeps beside it.
    static std::filesystem::path lastGoodPath();
};

} // namespace engine
