/*
 * Runs a login for any of the four providers and keeps their sessions in one JSON file. Start
 * takes the configured outcome, schedules the answer with the runtime and, when success is due,
 * looks up the device's account; without one the success becomes a failure. Key names a provider's
 * entry in both files, so the account and session functions all go through it. Sessions are not
 * touched by Start: saving and clearing them is left to the caller.
 */
#include "sdk/SocialLogin.h"

#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"

#include <openssl/rand.h>

#include <array>

namespace sdk {

using nlohmann::json;

namespace {

constexpr const char* kWho = "SocialLogin";

// When no JSON can be read, an empty object stands in, so callers can search, add or erase without
// a check.
json ReadSessions() { return SdkFiles::ReadJson(SocialLogin::sessionsPath(), kWho, true).value_or(json::object()); }

} // namespace

std::string_view SocialLogin::Key(SocialProvider provider) {
    switch (provider) {
        case SocialProvider::PlayGames: return "PlayGames";
        case SocialProvider::Facebook: return "Facebook";
        case SocialProvider::VK: return "VK";
        case SocialProvider::Apple: return "AppleId";
    }
    return "";
}

// The reference points into the live settings, so a write through it changes how later logins end.
LoginSettings& SocialLogin::Settings(SocialProvider provider) {
    SocialSettings& s = SdkSettings::Get().social;
    switch (provider) {
        case SocialProvider::PlayGames: return s.playGames;
        case SocialProvider::Facebook: return s.facebook;
        case SocialProvider::VK: return s.vk;
        case SocialProvider::Apple: return s.apple;
    }
    return s.playGames;
}

std::optional<SocialAccount> SocialLogin::DeviceAccount(SocialProvider provider) {
    // An account from the settings is returned as it stands; the check for an empty id below
    // applies only to accounts from the file.
    if (const auto& account = Settings(provider).account) return account;
    auto file = SdkFiles::ReadJson(accountsPath(), kWho, false);
    if (!file) return std::nullopt;
    auto it = file->find(std::string(Key(provider)));
    if (it == file->end() || !it->is_object()) return std::nullopt;
    SocialAccount a;
    a.id = it->value("id", "");
    a.name = it->value("name", "");
    a.email = it->value("email", "");
    if (a.id.empty()) return std::nullopt;
    return a;
}

int SocialLogin::Start(SocialProvider provider, Answer answer) {
    const LoginSettings& settings = Settings(provider);
    if (settings.outcome == Outcome::Hang) return 0;
    // Outcome and error are copied now, so a change of settings during the wait does not alter
    // this login. The account is looked up only when the answer is due, so a change to it does
    // count.
    Outcome outcome = settings.outcome;
    std::string error = settings.error;
    return SdkRuntime::After(settings.seconds, [provider, outcome, error, answer = std::move(answer)] {
        SocialAccount none;
        if (outcome == Outcome::Cancel) return answer(Outcome::Cancel, none, error);
        if (outcome == Outcome::Failure) {
            return answer(Outcome::Failure, none, error.empty() ? "the sign-in service answered with an error" : error);
        }
        auto account = DeviceAccount(provider);
        if (!account) {
            return answer(Outcome::Failure, none, "no " + std::string(Key(provider)) + " account is signed in on this device");
        }
        answer(Outcome::Success, *account, "");
    });
}

std::optional<json> SocialLogin::LoadSession(SocialProvider provider) {
    json sessions = ReadSessions();
    auto it = sessions.find(std::string(Key(provider)));
    if (it == sessions.end() || !it->is_object()) return std::nullopt;
    return *it;
}

// The whole file is read, one entry replaced and everything written back, which keeps the other
// providers' sessions.
void SocialLogin::SaveSession(SocialProvider provider, const json& session) {
    json sessions = ReadSessions();
    sessions[std::string(Key(provider))] = session;
    SdkFiles::WriteJson(sessionsPath(), sessions, kWho);
}

void SocialLogin::ClearSession(SocialProvider provider) {
    json sessions = ReadSessions();
    // Nothing was stored for the provider, so the file need not be written.
    if (sessions.erase(std::string(Key(provider))) == 0) return;
    SdkFiles::WriteJson(sessionsPath(), sessions, kWho);
}

std::string SocialLogin::NewToken() {
    std::array<unsigned char, 32> bytes{};
    RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
    static const char* digits = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xA7 adds "a7", and 32 bytes give 64 digits.
        token += digits[b >> 4];
        token += digits[b & 15];
    }
    return token;
}

std::filesystem::path SocialLogin::accountsPath() { return SdkFiles::Path("social/accounts.json"); }

std::filesystem::path SocialLogin::sessionsPath() { return SdkFiles::Path("social/sessions.json"); }

} // namespace sdk
