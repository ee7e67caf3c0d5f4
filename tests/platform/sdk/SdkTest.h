/*
 * Gives the SDK tests a fixture that moves both path roots into temporary folders, writes
 * config/sdk.json there and resets the SDK runtime before and after each test. Tests derive from
 * it, change outcomes through settings() or a written file, and let time pass with Wait.
 */
#pragma once
// A fresh engine and fresh stand-ins per test, over temporary persistent and app data folders; the
// app data folder holds a service configuration with development values.
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"
#include "sdk/SdkSettings.h"

#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

#include <fstream>
#include <string>

namespace sdktest {

// gp.starter has no priceText, so its shown price is put together from the number and the
// currency, "1.49 EUR".
inline const char* kConfig = R"({
  "ads": {"appKey": "1a2b3c4d"},
  "appsFlyer": {"devKey": "devkey-for-tests", "appId": "com.example.game"},
  "devToDev": {"appId": "8f14e45f-ceea-467a-9575-6d7c0d1f2a3b", "secretKey": "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33"},
  "facebook": {"appId": "1234567890"},
  "vk": {"appId": "7654321"},
  "store": {"products": {
    "crystals_100": {"price": 0.99, "currency": "USD", "priceText": "$0.99", "title": "100 crystals"},
    "30days_crystals": {"price": 4.99, "currency": "USD", "priceText": "$4.99"},
    "gp.starter": {"price": 1.49, "currency": "EUR"}
  }}
})";

class SdkTest : public testsupport::EngineTest {
protected:
    // The paths move first, so that the preferences and the runtime start from the temporary
    // folders.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(persistent.path());
        engine::Paths::SetDataPath(data.path());
        std::filesystem::create_directories(data.path() / "config");
        WriteFile(data.path() / "config" / "sdk.json", kConfig);
        engine::PlayerPrefs::Reload();
        sdk::SdkRuntime::Reset();
    }
    // The runtime is reset while the temporary paths still hold; the preferences are reloaded only
    // after the paths are back.
    void TearDown() override {
        sdk::SdkRuntime::Reset();
        EngineTest::TearDown();
        engine::Paths::Reset();
        engine::PlayerPrefs::Reload();
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is written before the
        // caller goes on.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    sdk::SdkSettings& settings() { return sdk::SdkSettings::Get(); }
    /// Steps frames of `seconds` until `seconds * frames` have passed.
    void Wait(double seconds, double frame = 0.1) {
        // Rounds to whole frames and adds one: Wait(1) gives int(10.5) + 1 = 11 frames, so a delay
        // of exactly one second is over.
        int frames = static_cast<int>(seconds / frame + 0.5) + 1;
        Step(frames, frame);
    }

    // Both folders last for the whole test, so files saved before an SdkRuntime::Reset are still
    // there after it.
    testsupport::TempDir persistent;
    testsupport::TempDir data;
};

} // namespace sdktest
