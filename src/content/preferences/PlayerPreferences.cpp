/*
 * Moves preference values between the cache and the engine's store. Reading and writing both
 * derive an entry name and two keys from the stored name, then open or seal the text, so the two
 * paths must stay mirror images. Save and Reload walk one shared list of the preferences. Without
 * a deployment key both paths stop before they touch the store.
 */
#include "content/preferences/PlayerPreferences.h"

#include "content/preferences/PreferencesKey.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace Talewind {

// Created in this order by the static initialisation.
PlayerPreferences::VersionPreference PlayerPreferences::Version;
PlayerPreferences::UserIdTypePreference PlayerPreferences::UserIdType;
PlayerPreferences::OldUserIdPreference PlayerPreferences::OldUserId;
PlayerPreferences::GameFirstEntrancePreference PlayerPreferences::GameFirstEntrance;
PlayerPreferences::UserIdPreference PlayerPreferences::UserId;
PlayerPreferences::UserTokenPreference PlayerPreferences::UserToken;
PlayerPreferences::PlayerCrystalsPreference PlayerPreferences::PlayerCrystals;
PlayerPreferences::PlayerKeysPreference PlayerPreferences::PlayerKeys;
PlayerPreferences::SettingsPreference PlayerPreferences::Settings;
PlayerPreferences::BooksPreference PlayerPreferences::Books;
PlayerPreferences::AvailableQuestsPreference PlayerPreferences::AvailableQuests;
PlayerPreferences::QuestsPreference PlayerPreferences::Quests;
PlayerPreferences::ShopOpenReasonPreference PlayerPreferences::ShopOpenReason;
PlayerPreferences::SettingsOpenReasonPreference PlayerPreferences::SettingsOpenReason;
PlayerPreferences::AssetsLoadingInfoPreference PlayerPreferences::AssetsLoadingInfo;

namespace {

// The callable must be generic, since the preferences differ in type. One left out of this list
// would be neither written by Save nor dropped by Reload.
template <class Fn>
void ForEachPreference(Fn&& fn) {
    fn(PlayerPreferences::Version);
    fn(PlayerPreferences::UserIdType);
    fn(PlayerPreferences::OldUserId);
    fn(PlayerPreferences::GameFirstEntrance);
    fn(PlayerPreferences::UserId);
    fn(PlayerPreferences::UserToken);
    fn(PlayerPreferences::PlayerCrystals);
    fn(PlayerPreferences::PlayerKeys);
    fn(PlayerPreferences::Settings);
    fn(PlayerPreferences::Books);
    fn(PlayerPreferences::AvailableQuests);
    fn(PlayerPreferences::Quests);
    fn(PlayerPreferences::ShopOpenReason);
    fn(PlayerPreferences::SettingsOpenReason);
    fn(PlayerPreferences::AssetsLoadingInfo);
}

// Gives the 32 raw bytes of the digest, not hex; the string is built with an explicit length
// because those bytes may include zeros.
std::string HmacSha256(const std::string& key, const std::string& message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out.data(), &length);
    return std::string(reinterpret_cast<const char*>(out.data()), length);
}

} // namespace

std::string PlayerPreferences::EntryName(std::string_view prefName) { return Nimbrel::Utilities::Utils::Md5(prefName); }

std::optional<PlayerPreferences::EntryKeys> PlayerPreferences::Keys(const std::string& entry) {
    const auto& key = PreferencesKey::Get();
    if (!key) return std::nullopt;
    // Two different messages under one deployment key give separate cipher and tag keys. Changing
    // either message makes entries already stored fail to open.
    return EntryKeys{HmacSha256(*key, entry), HmacSha256(*key, entry + ".authentication")};
}

bool PlayerPreferences::ReadPlain(std::string_view prefName, std::string& plain) {
    const std::string entry = EntryName(prefName);
    auto keys = Keys(entry);
    if (!keys) return false;
    const std::string text = Nimbrel::Utilities::Utils::GetStoredValue<std::string>(entry, "");
    if (Nimbrel::Utilities::Utils::detail::OpenAesText(text, keys->cipher, keys->authentication, plain)) return true;
    // An absent entry reads as empty text and leaves nothing to keep; only text that was present
    // and failed to open is copied.
    if (!text.empty()) KeepAside(prefName);
    return false;
}

void PlayerPreferences::WritePlain(std::string_view prefName, const std::string& plain) {
    const std::string entry = EntryName(prefName);
    auto keys = Keys(entry);
    if (!keys) return;
    std::string sealed = Nimbrel::Utilities::Utils::detail::SealAesText(plain, keys->cipher, keys->authentication);
    Nimbrel::Utilities::Utils::SetStoredValue<std::string>(entry, sealed, false);
}

void PlayerPreferences::WriteText(const std::string& storedName, const std::string& plain) {
    // A serialised record or version has some text, so empty means failure here. Plain strings do
    // not pass through this method, so an empty one can still be stored.
    if (plain.empty()) {
        engine::Debug::LogError("[PlayerPreferences] " + storedName + " could not be serialised; the stored value is kept");
        return;
    }
    SetStoredValue<std::string>(storedName, plain, true);
}

void PlayerPreferences::KeepAside(std::string_view storedName) {
    std::string entry = EntryName(storedName);
    std::string aside;
    // The condition does the work: it builds each candidate name and stops at the first free one.
    // With ".unreadable.1" taken, the copy goes to ".unreadable.2" and the earlier one survives.
    for (int n = 1; engine::PlayerPrefs::HasKey(aside = entry + ".unreadable." + std::to_string(n)); ++n) {
    }
    engine::PlayerPrefs::SetString(aside, engine::PlayerPrefs::GetString(entry));
    engine::Debug::LogWarning("[PlayerPreferences] " + std::string(storedName) +
                              " could not be read; its stored text is kept under " + aside);
}

Game::SaveBooks PlayerPreferences::BooksPreference::GetPreference() {
    std::string plain;
    if (!ReadPlain(StoredName(), plain)) return Game::SaveBooks(); // a damaged entry is kept aside there
    Game::SaveBooks books;
    if (Nimbrel::Utilities::Utils::TryDeserializeFromJson(plain, books)) return books;
    // The text opened correctly but does not parse as books, which ReadPlain cannot notice;
    // without this copy the next Save would replace it with the default.
    KeepAside(StoredName());
    return Game::SaveBooks();
}

void PlayerPreferences::Save() {
    // The writes do not flush by themselves, so the single flush has to follow them.
    ForEachPreference([](auto& preference) { preference.Apply(); });
    engine::PlayerPrefs::Save();
}

// Cached values stay in memory, so a later Save writes them back unless Reload runs in between.
void PlayerPreferences::Clear() { engine::PlayerPrefs::DeleteAll(); }

void PlayerPreferences::Reload() {
    ForEachPreference([](auto& preference) { preference.Forget(); });
}

} // namespace Talewind
