/*
 * Checks how RootConfig is read from JSON and how its parts derive values from what was read. The
 * shipped file has to fill the main parts, while bad values, a missing file or broken JSON are
 * logged and leave defaults in place instead of failing the load. DevConfig and UrlConfig are also
 * tested alone, with their fields set by hand.
 */
#include "app/configs/RootConfig.h"

#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Quorvane::Talewind;
using namespace Quorvane::Talewind::Configs;

namespace {

class RootConfigTest : public testsupport::EngineTest {};

TEST_F(RootConfigTest, ShippedConfigurationReadsEveryPart) {
    RootConfig config = RootConfig::Load(std::string(HOUSE_SOURCE_DIR) + "/data/config/root.json");
    EXPECT_GT(config.StartupAppearance.UIFadeOutDuration, 0.1f);
    EXPECT_FALSE(config.Url.ProdServerUrl.empty());
    EXPECT_EQ(config.Url.ServerUrl(), config.Url.ProdServerUrl);
    EXPECT_FALSE(config.Url.AndroidMarket.empty());
    EXPECT_EQ(config.Quality.Presets.size(), 3u);
    EXPECT_EQ(config.Url.StaticDataGeneralUrl(false), config.Url.StaticData + "static/general/Release");
}

TEST_F(RootConfigTest, DeveloperSwitchesCountOnlyInDebugBuilds) {
    DevConfig dev;
    // Every switch is set away from its expected release result, so the differences below come
    // from `debugBuild` alone.
    dev.gotoMenuIfFirstLaunch = dev.skipInterstitialOnChapterLoading = dev.clearCacheOnStart = true;
    dev.compressCache = true;
    dev.isServerTime = false;

    dev.debugBuild = false;
    EXPECT_FALSE(dev.GotoMenuIfFirstLaunch());
    EXPECT_FALSE(dev.SkipInterstitialOnChapterLoading());
    EXPECT_FALSE(dev.ClearCacheOnStart());
    // Cache compression follows its field in both kinds of build, unlike the other switches.
    EXPECT_TRUE(dev.CompressCache());
    // Outside debug builds server time is used even though the field is false.
    EXPECT_TRUE(dev.IsServerTime());

    dev.debugBuild = true;
    EXPECT_TRUE(dev.GotoMenuIfFirstLaunch());
    EXPECT_TRUE(dev.SkipInterstitialOnChapterLoading());
    EXPECT_TRUE(dev.ClearCacheOnStart());
    EXPECT_FALSE(dev.IsServerTime());
    dev.isServerTime = true;
    EXPECT_TRUE(dev.IsServerTime());
    dev.compressCache = false;
    EXPECT_FALSE(dev.CompressCache());
}

TEST_F(RootConfigTest, StaticDataPathFollowsTheBuildType) {
    UrlConfig url;
    url.StaticData = "https://h/";
    // The build type replaces {0}, wherever it stands in the path: here "static/{0}/general"
    // becomes "static/Debug/general".
    url.StaticDataGeneral = "static/{0}/general";
    EXPECT_EQ(url.StaticDataGeneralUrl(true), "https://h/static/Debug/general");
    EXPECT_EQ(url.StaticDataGeneralUrl(false), "https://h/static/Release/general");
}

TEST_F(RootConfigTest, BadValuesAreLoggedAndKeepDefaults) {
    // Each mistake sits beside a valid value: a string for a number, a number for an object, an
    // unknown preset and an unknown action. Each one costs only itself, so UIFadeOutDelay,
    // compressCache and Blur still get through.
    auto json = nlohmann::json::parse(R"({
        "StartupAppearance": {"LogoFadeInDuration": "slow", "UIFadeOutDelay": 0.5},
        "Url": 7,
        "Dev": {"compressCache": true},
        "Quality": {"Presets": {"XQ": {"MinRam": 1}, "HQ": {"MinRam": 10, "PermittedAction": ["Blur", "Sparkle"]}}}
    })");
    RootConfig config = RootConfig::FromJson(json);
    ExpectLogged("StartupAppearance.LogoFadeInDuration has the wrong kind of value");
    ExpectLogged("Url must be an object");
    ExpectLogged("Quality.Presets.XQ is not a quality preset");
    ExpectLogged("unknown quality action 'Sparkle'");
    EXPECT_EQ(config.StartupAppearance.LogoFadeInDuration, 0.0f);
    EXPECT_EQ(config.StartupAppearance.UIFadeOutDelay, 0.5f);
    EXPECT_TRUE(config.Dev.compressCache);
    // XQ is dropped entirely, which leaves HQ as the only entry.
    ASSERT_EQ(config.Quality.Presets.size(), 1u);
    EXPECT_EQ(config.Quality.Presets[QualityPreset::HQ].MinRam, 10);
    EXPECT_EQ(config.Quality.Presets[QualityPreset::HQ].PermittedAction, std::vector<QualityAction>{QualityAction::Blur});
}

TEST_F(RootConfigTest, WholeNumbersOutOfRangeAreRefusedByNameAndKeepDefaults) {
    // 2147483648 is one more than a 32-bit signed integer holds, and 18446744073709551615 is the
    // largest unsigned 64-bit value, which would become -1 if simply narrowed. The others are far
    // out of range, fractional or not a number at all.
    for (const char* minRam : {"1e38", "-1e38", "2147483648", "18446744073709551615", "1.5", "\"lots\""}) {
        // The value is pasted in as raw JSON text, so "1e38" arrives as a floating-point number
        // and only the quoted "lots" as a string. The four closing braces match the four opened
        // before it.
        auto json = nlohmann::json::parse(std::string(R"({"Quality": {"Presets": {"HQ": {"MinRam": )") + minRam + "}}}}");
        // A new capture for each value keeps the count of one below from including earlier rounds.
        testsupport::LogCapture entries;
        RootConfig config = RootConfig::FromJson(json);
        EXPECT_EQ(config.Quality.Presets[QualityPreset::HQ].MinRam, 0) << minRam;
        EXPECT_EQ(entries.Count(engine::LogType::Error, "Quality.Presets.HQ.MinRam is not a"), 1u) << minRam;
    }
    ExpectLogged("Quality.Presets.HQ.MinRam is not a");
    // The largest 32-bit value is still accepted, so the limit itself is in range.
    RootConfig config = RootConfig::FromJson(nlohmann::json::parse(R"({"Quality": {"Presets": {"HQ": {"MinRam": 2147483647}}}})"));
    EXPECT_EQ(config.Quality.Presets[QualityPreset::HQ].MinRam, 2147483647);
}

TEST_F(RootConfigTest, MissingOrBrokenFileGivesDefaults) {
    testsupport::TempDir dir;
    RootConfig missing = RootConfig::Load(dir.path() / "none.json");
    ExpectLogged("cannot read");
    EXPECT_TRUE(missing.Url.ProdServerUrl.empty());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load reads it.
    std::ofstream(dir.path() / "bad.json") << "{ not json";
    RootConfig broken = RootConfig::Load(dir.path() / "bad.json");
    ExpectLogged("is not valid JSON");
    EXPECT_TRUE(broken.Quality.Presets.empty());
}

} // namespace
