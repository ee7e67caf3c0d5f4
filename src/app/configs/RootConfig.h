#pragma once
// The shell's configuration: splash timings, server addresses and paths, developer switches and
// quality presets. Read from a JSON file of the app's data (config/root.json); every value there is a
// deployment setting.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Quorvane::Talewind::Configs {

/// Seconds.
struct StartupAppearanceConfig {
    float LogoFadeInDuration = 0;
    float UIFadeOutDelay = 0;
    float UIFadeOutDuration = 0;
};

struct UrlConfig {
    std::string TestServerUrl;
    std::string ProdServerUrl;
    std::string CreateProfileRequest;
    /// {0} = user id, likewise for the next two.
    std::string GetProfileRequest;
    std::string AddSocialIdRequest;
    std::string UpdateProfielRequest;
    std::string ReportFromAuthtorizedRequest;
    std::string ReportFromNonAuthtorizedRequest;
    std::string AndroidMarket;
    std::string iOSMarket;
    std::string StaticData;
    /// {0} = "Debug" in debug builds, "Release" otherwise.
    std::string StaticDataGeneral;

    const std::string& ServerUrl() const { return ProdServerUrl; }
    /// StaticData followed by StaticDataGeneral formatted with the build type.
    std::string StaticDataGeneralUrl(bool debugBuild) const;
};

/// Developer switches; all but CompressCache take effect only in debug builds.
struct DevConfig {
    bool gotoMenuIfFirstLaunch = false;
    bool skipInterstitialOnChapterLoading = false;
    bool clearCacheOnStart = false;
    bool compressCache = false;
    bool isServerTime = false;
    /// The build type the switches are judged by; the app's build type unless a test sets it.
    bool debugBuild;

    DevConfig();
    bool GotoMenuIfFirstLaunch() const { return gotoMenuIfFirstLaunch && debugBuild; }
    bool SkipInterstitialOnChapterLoading() const { return skipInterstitialOnChapterLoading && debugBuild; }
    bool ClearCacheOnStart() const { return clearCacheOnStart && debugBuild; }
    bool CompressCache() const { return compressCache; }
    bool IsServerTime() const { return isServerTime || !debugBuild; }
};

enum class QualityPreset : int32_t { Undefined = 0, LQ = 1, MQ = 2, HQ = 3 };
enum class QualityAction : int32_t { AnimatedCover = 0, Blur = 1 };

struct QualitySchema {
    /// Megabytes.
    int32_t MinRam = 0;
    std::vector<QualityAction> PermittedAction;
};

using QualityDictionary = std::map<QualityPreset, QualitySchema>;

struct QualityConfig {
    bool Enabled = false;
    QualityDictionary Presets;
};

struct RootConfig {
    StartupAppearanceConfig StartupAppearance;
    UrlConfig Url;
    DevConfig Dev;
    QualityConfig Quality;

    /// Reads the JSON form; missing members keep their defaults, a member of the wrong kind is
    /// logged and keeps its default.
    static RootConfig FromJson(const nlohmann::json& json);
    /// Reads a file; a missing or unreadable file is logged and gives the defaults.
    static RootConfig Load(const std::filesystem::path& file);
    /// The development server addresses replaced from the environment: PROFILE_SERVER_URL (the local
    /// profile server's base address) becomes ProdServerUrl and StaticData.
    void ApplyEnvironment();
    /// <app data>/config/root.json.
    static std::filesystem::path DefaultPath();
};

/// Whether this is a debug build of the app: the build type's (a Debug build, without NDEBUG), the same
/// that decides whether the developer tools exist.
bool IsDebugBuild();

} // namespace Quorvane::Talewind::Configs

namespace Quorvane::Talewind {
using Configs::RootConfig;
}
