/*
 * Turns each event into a JSON line with a UTC time and passes it to SdkFiles for appending. One
 * shared state records whether a start was tried and whether it succeeded; SendEvent makes the
 * first attempt itself and drops events while the keys are incomplete.
 */
#include "sdk/AppsFlyer.h"

#include "sdk/SdkConfig.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"

#include "engine/Debug.h"

namespace sdk {

using nlohmann::json;

namespace {

struct State {
    bool started = false;  // InitSDK was called or the configuration was read
    bool initialized = false;
};

State& S() {
    static State state;
    return state;
}

void EnsureStarted() {
    if (S().started) return;
    AppsFlyer::InitSDK(SdkConfig::Value("appsFlyer", "devKey"), SdkConfig::Value("appsFlyer", "appId"));
}

} // namespace

void AppsFlyer::InitSDK(std::string_view devKey, std::string_view appId) {
    // Set before the keys are judged, so a start with empty keys counts too. EnsureStarted then
    // does not read the configuration again, and the warning below is not repeated for each event.
    S().started = true;
    S().initialized = !devKey.empty() && !appId.empty();
    if (!S().initialized) engine::Debug::LogWarning("[AppsFlyer] no dev key or app id; events are not sent");
}

bool AppsFlyer::isInitialized() { return S().initialized; }

void AppsFlyer::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    EnsureStarted();
    if (!S().initialized) return;
    if (SdkSettings::Get().analytics.appsFlyerFails) {
        engine::Debug::LogWarning("[AppsFlyer] event " + std::string(name) + " was not sent: the service did not answer");
        return;
    }
    json line = {{"time", SdkFiles::TimeText(SdkRuntime::UtcNow())}, {"event", name}, {"values", json::object()}};
    for (const auto& [key, value] : values) line["values"][key] = value;
    SdkFiles::AppendLine(filePath(), line, "AppsFlyer");
}

std::filesystem::path AppsFlyer::filePath() { return SdkFiles::Path("analytics/appsflyer.jsonl"); }

void AppsFlyer::Reset() { S() = State{}; }

} // namespace sdk
