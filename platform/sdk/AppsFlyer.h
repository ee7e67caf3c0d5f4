#pragma once
// Stand-in for the attribution service: named events with a value map. Each event that would reach the
// service is appended as one JSON line to <persistent data>/sdk/analytics/appsflyer.jsonl:
//   {"time": "<UTC round trip>", "event": "<name>", "values": {"<key>": "<value>", ...}}
// The SDK starts itself from the configuration ("appsFlyer.devKey" and "appsFlyer.appId") on the first
// event unless InitSDK was called. Nothing here throws: a send that fails (settings
// analytics.appsFlyerFails, or a file that cannot be written) logs a warning and drops the event.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sdk {

class AppsFlyer {
public:
    /// Starts the SDK with the app's keys; empty keys leave it stopped (with a warning).
    static void InitSDK(std::string_view devKey, std::string_view appId);
    static bool isInitialized();
    /// Sends one event; `values` is read during the call only.
    static void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);
    static std::filesystem::path filePath();
    static void Reset();
};

} // namespace sdk
