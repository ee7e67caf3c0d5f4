/*
 * Turns a JSON file into a RootConfig. Load parses the text and hands the tree to FromJson, which
 * starts from default values and overwrites a field only when its member is present and usable, so
 * one bad value costs a log line and not the whole configuration. ApplyEnvironment is a separate
 * step on a finished object: run it after loading, because FromJson builds a new object and knows
 * nothing of the environment.
 */
#include "app/configs/RootConfig.h"

#include "engine/Device.h"

#include "base/JsonWhole.h"

#include "engine/Debug.h"
#include "engine/Paths.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <sstream>

namespace Quorvane::Talewind::Configs {

using nlohmann::json;

bool IsDebugBuild() { return engine::AppInfo::isDebugBuild(); }

// The build type is captured at construction, so each new config starts from the app's own and a
// later change to the field affects that object alone.
DevConfig::DevConfig() : debugBuild(IsDebugBuild()) {}

std::string UrlConfig::StaticDataGeneralUrl(bool debugBuild) const {
    std::string path = StaticDataGeneral;
    const std::string mark = "{0}";
    const std::string type = debugBuild ? "Debug" : "Release";
    // The search resumes after the inserted word, so replaced text is never scanned again. With
    // StaticData "base/" and the path "{0}/a.json", a debug build gives "base/Debug/a.json"; a
    // path without the mark is appended unchanged.
    for (size_t at = path.find(mark); at != std::string::npos; at = path.find(mark, at + type.size()))
        path.replace(at, mark.size(), type);
    return StaticData + path;
}

namespace {

// Reads one member into `out` when present and of the right kind (whole numbers in range).
template <class T>
void Read(const json& object, const char* name, T& out, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) return;
    // Integers take their own route because the JSON library's get<T> would silently cut 3.7 to 3.
    // bool also counts as integral in C++ and is excluded here, so it goes through get<T> below.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        std::string error;
        if (auto value = base::JsonWholeNumber<T>(*it, where + "." + name, error)) {
            out = *value;
        } else {
            engine::Debug::LogError("RootConfig: " + error + ": " + it->dump());
        }
        return;
    }
    try {
        // get<T> throws before the assignment takes place, so a value of the wrong kind leaves the
        // default in the field.
        out = it->template get<T>();
    } catch (const json::exception&) {
        engine::Debug::LogError("RootConfig: " + where + "." + name + " has the wrong kind of value: " + it->dump());
    }
}

// Reads each named member into its field.
template <class T>
void ReadAll(const json& object, const std::string& where, std::initializer_list<std::pair<const char*, T*>> fields) {
    for (const auto& [name, field] : fields) Read(object, name, *field, where);
}

// The returned pointer refers into `root` and is valid only while that tree lives. Null stands for
// both a missing section and a section of the wrong kind; only the second is logged.
const json* Section(const json& root, const char* name) {
    auto it = root.find(name);
    if (it == root.end()) return nullptr;
    if (!it->is_object()) {
        engine::Debug::LogError(std::string("RootConfig: ") + name + " must be an object");
        return nullptr;
    }
    return &*it;
}

// Names match exactly, including case. An unknown name gives nullopt, which keeps it distinct from
// the valid preset called "Undefined".
std::optional<QualityPreset> PresetByName(const std::string& name) {
    if (name == "LQ") return QualityPreset::LQ;
    if (name == "MQ") return QualityPreset::MQ;
    if (name == "HQ") return QualityPreset::HQ;
    if (name == "Undefined") return QualityPreset::Undefined;
    return std::nullopt;
}

std::optional<QualityAction> ActionByName(const std::string& name) {
    if (name == "AnimatedCover") return QualityAction::AnimatedCover;
    if (name == "Blur") return QualityAction::Blur;
    return std::nullopt;
}

QualitySchema ReadSchema(const json& object, const std::string& where) {
    QualitySchema schema;
    Read(object, "MinRam", schema.MinRam, where);
    std::vector<std::string> actions;
    // The list is read as a whole: one element that is not a string makes the read fail and leaves
    // no actions at all. An unknown string is milder, as the loop below skips just that name.
    // Order and repeats are kept.
    Read(object, "PermittedAction", actions, where);
    for (const std::string& name : actions) {
        if (auto action = ActionByName(name)) schema.PermittedAction.push_back(*action);
        else engine::Debug::LogError("RootConfig: " + where + ": unknown quality action '" + name + "'");
    }
    return schema;
}

void ReadQuality(const json& section, QualityConfig& quality) {
    Read(section, "Enabled", quality.Enabled, "Quality");
    auto presets = section.find("Presets");
    if (presets == section.end()) return;
    if (!presets->is_object()) {
        engine::Debug::LogError("RootConfig: Quality.Presets must be an object");
        return;
    }
    for (auto& [name, value] : presets->items()) {
        auto preset = PresetByName(name);
        if (!preset || !value.is_object()) {
            engine::Debug::LogError("RootConfig: Quality.Presets." + name + " is not a quality preset");
            continue;
        }
        // A preset is entered even when members inside it were rejected; those stay at their
        // defaults. For example, "HQ" with MinRam "big" is logged and stored with MinRam 0.
        quality.Presets[*preset] = ReadSchema(value, "Quality.Presets." + name);
    }
}

} // namespace

RootConfig RootConfig::FromJson(const json& root) {
    RootConfig config;
    if (!root.is_object()) {
        engine::Debug::LogError("RootConfig: the configuration must be a JSON object");
        return config;
    }
    if (const json* s = Section(root, "StartupAppearance")) {
        StartupAppearanceConfig& a = config.StartupAppearance;
        // The type is spelled out because it cannot be deduced from the nested braces. The
        // pointers lead straight into `config`, so values land in the object being returned.
        ReadAll<float>(*s, "StartupAppearance",
                       {{"LogoFadeInDuration", &a.LogoFadeInDuration}, {"UIFadeOutDelay", &a.UIFadeOutDelay},
                        {"UIFadeOutDuration", &a.UIFadeOutDuration}});
    }
    if (const json* s = Section(root, "Url")) {
        UrlConfig& u = config.Url;
        ReadAll<std::string>(*s, "Url",
                             {{"TestServerUrl", &u.TestServerUrl}, {"ProdServerUrl", &u.ProdServerUrl},
                              {"CreateProfileRequest", &u.CreateProfileRequest}, {"GetProfileRequest", &u.GetProfileRequest},
                              {"AddSocialIdRequest", &u.AddSocialIdRequest}, {"UpdateProfielRequest", &u.UpdateProfielRequest},
                              {"ReportFromAuthtorizedRequest", &u.ReportFromAuthtorizedRequest},
                              {"ReportFromNonAuthtorizedRequest", &u.ReportFromNonAuthtorizedRequest},
                              {"AndroidMarket", &u.AndroidMarket}, {"iOSMarket", &u.iOSMarket},
                              {"StaticData", &u.StaticData}, {"StaticDataGeneral", &u.StaticDataGeneral}});
    }
    if (const json* s = Section(root, "Dev")) {
        DevConfig& d = config.Dev;
        // debugBuild is not in this list, so a configuration file cannot change the build type by
        // which the switches are judged.
        ReadAll<bool>(*s, "Dev",
                      {{"gotoMenuIfFirstLaunch", &d.gotoMenuIfFirstLaunch},
                       {"skipInterstitialOnChapterLoading", &d.skipInterstitialOnChapterLoading},
                       {"clearCacheOnStart", &d.clearCacheOnStart}, {"compressCache", &d.compressCache},
                       {"isServerTime", &d.isServerTime}});
    }
    if (const json* s = Section(root, "Quality")) ReadQuality(*s, config.Quality);
    return config;
}

RootConfig RootConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("RootConfig: cannot read " + file.string() + "; using defaults");
        return RootConfig{};
    }
    std::stringstream text;
    text << in.rdbuf();
    // The final false turns parse exceptions off; a syntax error comes back as a discarded value,
    // tested next.
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        engine::Debug::LogError("RootConfig: " + file.string() + " is not valid JSON; using defaults");
        return RootConfig{};
    }
    // Text that is valid JSON but not an object, such as "[]", passes the check above and is
    // logged by FromJson, which then returns the defaults.
    return FromJson(parsed);
}

void RootConfig::ApplyEnvironment() {
    const char* url = std::getenv("PROFILE_SERVER_URL");
    // An unset and an empty variable are treated alike: the configured addresses stay.
    if (!url || !*url) return;
    std::string base = url;
    // StaticDataGeneralUrl joins its parts without adding a separator, so the base must end in a
    // slash: "host" becomes "host/", and "host/" is kept.
    if (!base.ends_with('/')) base += '/';
    Url.ProdServerUrl = base;
    Url.StaticData = base;
}

std::filesystem::path RootConfig::DefaultPath() { return engine::Paths::dataPath() / "config" / "root.json"; }

} // namespace Quorvane::Talewind::Configs
