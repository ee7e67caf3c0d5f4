#pragma once
// The scene shell's local state: fifteen stored values, each behind a cached preference (read once per
// process, changed in the cache, written only by Save). Each is stored in the engine's preference store
// under the MD5 hex digest of its stored name, as the sealed AES text (Base64 of a fresh 16-byte vector,
// the AES-256-CBC ciphertext and the HMAC-SHA256 tag of both) of its plain text. The AES key of an entry
// is HMAC-SHA256 of the entry name under the deployment key (PreferencesKey), its authentication key
// HMAC-SHA256 of the entry name followed by ".authentication"; without a deployment key nothing is read
// or written. The tag is checked before decrypting, so an entry changed without the key is refused.
//
// Reads never fail: an absent, damaged or unreadable entry gives the member's default with a warning.
// A value that cannot be serialised is not written (an error is logged, the stored entry stays). The
// stored text of a damaged entry (one that fails its tag or does not decrypt, and "BooksPreference"
// that does not read as books) is copied aside under "<entry name>.unreadable.<n>" before it can be
// overwritten.
#include "content/preferences/AssetsLoadingInfo.h"
#include "content/preferences/AvailableQuestsInfo.h"
#include "content/preferences/OpenReasons.h"
#include "content/preferences/SaveQuests.h"
#include "content/preferences/SaveSettings.h"
#include "content/preferences/Version.h"
#include "content/saves/SaveBooks.h"
#include "foundation/utilities/APreference.h"
#include "foundation/utilities/Crypto.h"
#include "foundation/utilities/StoredValues.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Talewind {

class PlayerPreferences {
public:
    /// A preference of this class: stored name, default and plain-text form of its value type.
    template <class T>
    class EncryptedPreference : public Nimbrel::Utilities::APreference<T> {
    public:
        EncryptedPreference(std::string storedName, T def) : _storedName(std::move(storedName)), _default(std::move(def)) {}
        /// The name before digesting.
        const std::string& StoredName() const { return _storedName; }
        /// Drops the cached value; the next Get reads the store.
        void Forget() { this->cached.reset(); }

    protected:
        T GetPreference() override { return PlayerPreferences::ReadValue<T>(_storedName, _default); }
        void SetPreference(const T& value) override { PlayerPreferences::WriteValue<T>(_storedName, value); }

    private:
        std::string _storedName;
        T _default;
    };

    class VersionPreference : public EncryptedPreference<Talewind::Version> {
    public:
        VersionPreference() : EncryptedPreference("VersionPreference", Talewind::Version()) {}
    };
    class UserIdTypePreference : public EncryptedPreference<std::string> {
    public:
        UserIdTypePreference() : EncryptedPreference("UserIdTypePreference", "") {}
    };
    class OldUserIdPreference : public EncryptedPreference<std::string> {
    public:
        OldUserIdPreference() : EncryptedPreference("OldUserIdPreference", "") {}
    };
    class GameFirstEntrancePreference : public EncryptedPreference<bool> {
    public:
        GameFirstEntrancePreference() : EncryptedPreference("GameFirstEntrancePreference", true) {}
    };
    class UserIdPreference : public EncryptedPreference<std::string> {
    public:
        UserIdPreference() : EncryptedPreference("UserIdPreference", "") {}
    };
    class UserTokenPreference : public EncryptedPreference<std::string> {
    public:
        UserTokenPreference() : EncryptedPreference("UserTokenPreference", "") {}
    };
    class PlayerCrystalsPreference : public EncryptedPreference<int32_t> {
    public:
        PlayerCrystalsPreference() : EncryptedPreference("PlayerCrystalsPreference", 0) {}
    };
    class PlayerKeysPreference : public EncryptedPreference<int32_t> {
    public:
        PlayerKeysPreference() : EncryptedPreference("PlayerKeysPreference", 0) {}
    };
    class SettingsPreference : public EncryptedPreference<SaveSettings> {
    public:
        SettingsPreference() : EncryptedPreference("SettingsPreference", SaveSettings()) {}
    };
    class BooksPreference : public EncryptedPreference<Game::SaveBooks> {
    public:
        BooksPreference() : EncryptedPreference("BooksPreference", Game::SaveBooks()) {}

    protected:
        Game::SaveBooks GetPreference() override;
    };
    class AvailableQuestsPreference : public EncryptedPreference<AvailableQuestsInfo> {
    public:
        AvailableQuestsPreference() : EncryptedPreference("AvailableQuestsPreference", AvailableQuestsInfo()) {}
    };
    class QuestsPreference : public EncryptedPreference<SaveQuests> {
    public:
        QuestsPreference() : EncryptedPreference("QuestsPreference", SaveQuests()) {}
    };
    class ShopOpenReasonPreference : public EncryptedPreference<ShopOpenReasonType> {
    public:
        ShopOpenReasonPreference() : EncryptedPreference("ShopOpenReasonPreference", ShopOpenReasonType{}) {}
    };
    class SettingsOpenReasonPreference : public EncryptedPreference<SettingsOpenReasonType> {
    public:
        SettingsOpenReasonPreference() : EncryptedPreference("SettingsOpenReasonPreference", SettingsOpenReasonType{}) {}
    };
    class AssetsLoadingInfoPreference : public EncryptedPreference<::Talewind::AssetsLoadingInfo> {
    public:
        AssetsLoadingInfoPreference() : EncryptedPreference("AssetsLoadingInfoPreference", ::Talewind::AssetsLoadingInfo()) {}
    };

    static VersionPreference Version;
    static UserIdTypePreference UserIdType;
    static OldUserIdPreference OldUserId;
    static GameFirstEntrancePreference GameFirstEntrance;
    static UserIdPreference UserId;
    static UserTokenPreference UserToken;
    static PlayerCrystalsPreference PlayerCrystals;
    static PlayerKeysPreference PlayerKeys;
    static SettingsPreference Settings;
    static BooksPreference Books;
    static AvailableQuestsPreference AvailableQuests;
    static QuestsPreference Quests;
    static ShopOpenReasonPreference ShopOpenReason;
    static SettingsOpenReasonPreference SettingsOpenReason;
    static AssetsLoadingInfoPreference AssetsLoadingInfo;

    /// The entry name of a stored name: its MD5 digest in 32 lowercase hexadecimal digits.
    static std::string EntryName(std::string_view prefName);

    /// One stored value of a simple kind (text, bool, int32, float). With useCrypt the entry's sealed
    /// AES text is authenticated and decrypted; without, the value is read as stored under the entry name.
    template <class T>
    static T GetStoredValue(std::string_view prefName, T def, bool useCrypt) {
        if (!useCrypt) return Nimbrel::Utilities::Utils::GetStoredValue<T>(EntryName(prefName), def);
        std::string plain;
        if (!ReadPlain(prefName, plain)) return def;
        return Nimbrel::Utilities::Utils::detail::ConvertOrDefault<T>(plain, std::move(def));
    }
    /// Writes one stored value without flushing the store.
    template <class T>
    static void SetStoredValue(std::string_view prefName, const T& value, bool useCrypt) {
        if (!useCrypt) {
            Nimbrel::Utilities::Utils::SetStoredValue<T>(EntryName(prefName), value, false);
            return;
        }
        WritePlain(prefName, Nimbrel::Utilities::Utils::ConvertValue<std::string>(value));
    }

    /// Writes every cached value (in the order above; values never read or set stay as stored), then
    /// flushes the store once.
    static void Save();
    /// Deletes every entry of the engine's preference store, also those of others.
    static void Clear();
    /// Drops every cached value, as a new process starts (tests).
    static void Reload();

private:
    struct EntryKeys {
        std::string cipher;
        std::string authentication;
    };
    /// The keys of an entry; none without a deployment key.
    static std::optional<EntryKeys> Keys(const std::string& entry);
    /// The authenticated plain text of an entry; false (with a warning, a damaged stored text kept
    /// aside) when it is absent or cannot be had.
    static bool ReadPlain(std::string_view prefName, std::string& plain);
    static void WritePlain(std::string_view prefName, const std::string& plain);

    template <class T>
    static T ReadValue(const std::string& storedName, const T& def);
    template <class T>
    static void WriteValue(const std::string& storedName, const T& value);
    /// The plain text of a record or version; "" when it cannot be had.
    static std::string ReadText(const std::string& storedName) { return GetStoredValue<std::string>(storedName, "", true); }
    static void WriteText(const std::string& storedName, const std::string& plain);
    static void KeepAside(std::string_view storedName);
};

} // namespace Talewind

#include "content/preferences/PlayerPreferencesValues.h"
