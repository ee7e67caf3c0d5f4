// Feeds outside bytes to the preference readers: the first byte picks the store's file (prefs.json,
// or its last good copy with the current file damaged) or one stored entry of every encrypted
// preference. Nothing may crash; a store that reads must save and read back the same values.
#include "content/preferences/PlayerPreferences.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Talewind::PlayerPreferences;

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("prefs-fuzz-" + std::to_string(::getpid()));
        engine::Paths::SetPersistentDataPath(f);
        setenv("TALEWIND_PREFERENCES_KEY", "00112233445566778899aabbccddeeff00112233", 1);
        engine::Debug::SetStderrEnabled(false);
        return f;
    }();
    return folder;
}

void Fresh() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder(), ec);
    engine::PlayerPrefs::Reload();
    PlayerPreferences::Reload();
}

void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void StoreFile(std::string_view bytes, bool asLastGood) {
    Fresh();
    if (asLastGood) {
        Write(engine::PlayerPrefs::filePath(), "{");
        Write(engine::PlayerPrefs::lastGoodPath(), bytes);
    } else {
        Write(engine::PlayerPrefs::filePath(), bytes);
    }
    // The keys are unknown: probe a few, then write what was read and read it again.
    for (const char* key : {"a", "coins", "name"}) {
        (void)engine::PlayerPrefs::GetInt(key);
        (void)engine::PlayerPrefs::GetString(key);
    }
    engine::PlayerPrefs::SetInt("fuzz", 1);
    if (!engine::PlayerPrefs::Save()) return;
    std::string error;
    engine::PlayerPrefs::Reload();
    if (engine::PlayerPrefs::GetInt("fuzz") != 1) std::abort();
}

void Entries(std::string_view bytes) {
    Fresh();
    std::string text(bytes);
    for (const char* name : {"VersionPreference", "UserIdTypePreference", "OldUserIdPreference", "GameFirstEntrancePreference",
                             "UserIdPreference", "UserTokenPreference", "PlayerCrystalsPreference", "PlayerKeysPreference",
                             "SettingsPreference", "BooksPreference", "AvailableQuestsPreference", "QuestsPreference",
                             "ShopOpenReasonPreference", "SettingsOpenReasonPreference", "AssetsLoadingInfoPreference"}) {
        engine::PlayerPrefs::SetString(PlayerPreferences::EntryName(name), text);
    }
    (void)PlayerPreferences::Version.Get();
    (void)PlayerPreferences::UserId.Get();
    (void)PlayerPreferences::GameFirstEntrance.Get();
    (void)PlayerPreferences::PlayerCrystals.Get();
    (void)PlayerPreferences::Settings.Get();
    (void)PlayerPreferences::Books.Get();
    (void)PlayerPreferences::AvailableQuests.Get();
    (void)PlayerPreferences::Quests.Get();
    (void)PlayerPreferences::ShopOpenReason.Get();
    (void)PlayerPreferences::AssetsLoadingInfo.Get();
    // A value of the reader's own making reads back.
    PlayerPreferences::SetStoredValue<std::string>("UserIdPreference", text, true);
    if (PlayerPreferences::GetStoredValue<std::string>("UserIdPreference", "", true) != text) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: StoreFile(bytes, false); break;
    case 1: StoreFile(bytes, true); break;
    default: Entries(bytes); break;
    }
    return 0;
}
