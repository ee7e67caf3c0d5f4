#pragma once
// Keys, secrets and app ids of the phone services, read from <app data>/config/sdk.json (development
// values ship in data/config/; a release is deployed with its own file). Values are never logged:
// messages name the missing member, never a value.
//
// sdk.json:
// {
//   "ads":       {"appKey": "8 hex digits"},
//   "appsFlyer": {"devKey": "...", "appId": "..."},
//   "devToDev":  {"appId": "36-character GUID text", "secretKey": "32 letters and digits"},
//   "facebook":  {"appId": "..."},
//   "vk":        {"appId": "..."},
//   "playGames": {"webClientId": "..."},
//   "store":     {"products": {"<store product id>": {"price": 0.99, "currency": "USD",
//                 "priceText": "$0.99", "title": "...", "description": "..."}}}
// }
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

class SdkConfig {
public:
    /// The text at `section`.`key`, or "" (with a warning naming the member, once per member) when absent.
    static std::string Value(std::string_view section, std::string_view key);
    /// The whole object of a section ({} when absent).
    static const nlohmann::json& Section(std::string_view section);
    /// Forgets the cached file (tests, and after the data folder changed).
    static void Reload();
    static std::filesystem::path filePath();
};

} // namespace sdk
