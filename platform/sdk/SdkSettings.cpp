/*
 * Turns settings.json into an SdkSettings object that starts from the defaults and is overwritten
 * member by member. Load wraps each part of the document in a Section, whose readers leave a field
 * alone when its member is absent or of the wrong kind. The result is held in one static object,
 * which Get loads on first use and hands out for reading and changing.
 */
#include "sdk/SdkSettings.h"

#include "sdk/SdkFiles.h"

#include "engine/Debug.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

namespace sdk {

using nlohmann::json;

namespace {

constexpr const char* kWho = "SdkSettings";

/// Reads the members of one object of settings.json into fields, warning about members of the wrong kind.
class Section {
public:
    // Looks up only the last part of the path in the parent; the full path is for warnings. If the
    // member is absent or not an object, the value stays null and every read below keeps its
    // default.
    Section(const json& parent, std::string path) : _path(std::move(path)) {
        auto it = parent.find(Last());
        if (it != parent.end() && it->is_object()) _value = &*it;
    }
    // Wraps a value already found, or null for a missing section. Placement names need this form,
    // as one with a dot in it would be cut by Last().
    Section(const json* value, std::string path) : _value(value), _path(std::move(path)) {}

    const json* value() const { return _value; }
    Section Child(const std::string& name) const {
        // A child of a missing section is missing too, so callers can chain without checks.
        if (!_value) return Section(nullptr, _path + "." + name);
        return Section(*_value, _path + "." + name);
    }

    void Bool(const char* key, bool& out) const {
        if (const json* v = Find(key, [](const json& j) { return j.is_boolean(); })) out = v->get<bool>();
    }
    void Number(const char* key, double& out) const {
        // Whole numbers pass as well, so 2 is read as 2.0.
        if (const json* v = Find(key, [](const json& j) { return j.is_number(); })) out = v->get<double>();
    }
    void Int(const char* key, int32_t& out) const {
        // Stricter than Number: 3.0 is stored as a floating value and is refused with a warning.
        if (const json* v = Find(key, [](const json& j) { return j.is_number_integer(); })) out = v->get<int32_t>();
    }
    void String(const char* key, std::string& out) const {
        if (const json* v = Find(key, [](const json& j) { return j.is_string(); })) out = v->get<std::string>();
    }
    template <class E>
    void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) const {
        std::string text;
        String(key, text);
        // Empty when the member is absent or was refused; String has already warned about a wrong
        // kind.
        if (text.empty()) return;
        for (const auto& [name, value] : names) {
            // Case counts: "Success" does not match "success", so it warns and the field keeps its
            // default.
            if (text == name) {
                out = value;
                return;
            }
        }
        Warn(key, "is not one of the known names");
    }
    void Strings(const char* key, std::vector<std::string>& out) const {
        const json* v = Find(key, [](const json& j) { return j.is_array(); });
        if (!v) return;
        // The file's list replaces the default instead of adding to it, so [] empties it. Entries
        // that are not texts are dropped and the others kept.
        out.clear();
        for (const json& item : *v) {
            if (item.is_string()) out.push_back(item.get<std::string>());
            else Warn(key, "holds an entry that is not a text");
        }
    }
    void Warn(const char* key, const char* what) const {
        // A wrong kind for loadSeconds reads "[SdkSettings] ads.loadSeconds has the wrong kind of
        // value; its default is kept".
        engine::Debug::LogWarning(fmt::format("[{}] {}.{} {}; its default is kept", kWho, _path, key, what));
    }

private:
    template <class Check>
    const json* Find(const char* key, Check check) const {
        // An absent member is normal and gives null in silence; only a present one that fails the
        // check is warned about. JSON null counts as present.
        if (!_value) return nullptr;
        auto it = _value->find(key);
        if (it == _value->end()) return nullptr;
        if (!check(*it)) {
            Warn(key, "has the wrong kind of value");
            return nullptr;
        }
        return &*it;
    }
    std::string Last() const {
        // "social.facebook" gives "facebook"; "ads" has no dot and is returned whole.
        auto dot = _path.rfind('.');
        return dot == std::string::npos ? _path : _path.substr(dot + 1);
    }

    // Points into the parsed document and does not own it, so a Section must not outlive that
    // document.
    const json* _value = nullptr;
    std::string _path;
};

// Shared by ad loading, logins and store initialisation, so a name added here is accepted by all
// of them.
const std::initializer_list<std::pair<const char*, Outcome>> kOutcomes = {
    {"success", Outcome::Success}, {"failure", Outcome::Failure}, {"cancel", Outcome::Cancel}, {"hang", Outcome::Hang}};

const std::initializer_list<std::pair<const char*, AdShowOutcome>> kShowOutcomes = {
    {"completed", AdShowOutcome::Completed},
    {"closedEarly", AdShowOutcome::ClosedEarly},
    {"showFailed", AdShowOutcome::ShowFailed},
    {"hang", AdShowOutcome::Hang}};

void ReadAds(const Section& s, AdsSettings& a) {
    s.Number("loadSeconds", a.loadSeconds);
    s.Enum("interstitialLoad", a.interstitialLoad, kOutcomes);
    s.Enum("interstitialShow", a.interstitialShow, kShowOutcomes);
    s.Number("interstitialSeconds", a.interstitialSeconds);
    s.Bool("interstitialSkippable", a.interstitialSkippable);
    s.Bool("rewardedAvailable", a.rewardedAvailable);
    s.Enum("rewardedShow", a.rewardedShow, kShowOutcomes);
    s.Number("rewardedSeconds", a.rewardedSeconds);
    s.Bool("rewardedSkippable", a.rewardedSkippable);
    s.Strings("cappedPlacements", a.cappedPlacements);
    Section caps = s.Child("placementCaps");
    if (!caps.value()) return;
    for (const auto& [name, value] : caps.value()->items()) {
        // Carries the placement's name, so a bad limit is reported under that placement.
        Section cap(&value, "ads.placementCaps." + name);
        if (!value.is_object()) {
            s.Warn("placementCaps", "holds an entry that is not an object");
            // One bad entry does not stop the others from being read.
            continue;
        }
        // Starts fresh for each placement: a cap that gives only "limit" takes "hours" from
        // PlacementCap's own default.
        PlacementCap c;
        cap.Int("limit", c.limit);
        cap.Number("hours", c.hours);
        a.placementCaps[name] = c;
    }
}

void ReadLogin(const Section& s, LoginSettings& l) {
    s.Enum("outcome", l.outcome, kOutcomes);
    s.Number("seconds", l.seconds);
    s.String("error", l.error);
    Section account = s.Child("account");
    if (!account.value()) return;
    // A given account replaces the default one as a whole. With only "name" present, id and email
    // come from a new SocialAccount and not from the former account, so two identities never mix.
    SocialAccount a;
    account.String("id", a.id);
    account.String("name", a.name);
    account.String("email", a.email);
    l.account = a;
}

void ReadStore(const Section& s, StoreSettings& st) {
    s.Enum("init", st.init, kOutcomes);
    s.Number("initSeconds", st.initSeconds);
    s.Number("purchaseSeconds", st.purchaseSeconds);
    std::string purchase;
    s.String("purchase", purchase);
    // Both cases leave the purchase fields at their defaults.
    if (purchase.empty() || purchase == "success") return;
    if (purchase == "hang") {
        st.purchaseHangs = true;
    } else if (auto reason = ParsePurchaseFailureReason(purchase)) {
        // One text sets one of two fields: "hang" sets the flag above, and a known reason name is
        // stored here.
        st.purchaseFailure = reason;
    } else {
        s.Warn("purchase", "is neither success, hang nor a failure reason name");
    }
}

SdkSettings Load() {
    SdkSettings settings;
    // A damaged file is left in place under its own name, and the defaults are used for this run.
    auto file = SdkFiles::ReadJson(SdkSettings::filePath(), kWho, false);
    if (!file) return settings;
    // The sections below point into this object, which lives until the function returns.
    const json& root = *file;
    Section(root, "network").Enum("reachability", settings.reachability,
                                  {{"NotReachable", NetworkReachability::NotReachable},
                                   {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
                                   {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}});
    ReadAds(Section(root, "ads"), settings.ads);
    Section analytics(root, "analytics");
    analytics.Bool("appsFlyerFails", settings.analytics.appsFlyerFails);
    analytics.Bool("devToDevFails", settings.analytics.devToDevFails);
    analytics.Bool("facebookFails", settings.analytics.facebookFails);
    analytics.Int("devToDevBufferSize", settings.analytics.devToDevBufferSize);
    Section social(root, "social");
    ReadLogin(social.Child("playGames"), settings.social.playGames);
    ReadLogin(social.Child("facebook"), settings.social.facebook);
    ReadLogin(social.Child("vk"), settings.social.vk);
    ReadLogin(social.Child("apple"), settings.social.apple);
    ReadStore(Section(root, "store"), settings.store);
    Section(root, "notifications").Number("bannerSeconds", settings.notifications.bannerSeconds);
    return settings;
}

// Empty until the first Get or Reload, so the file is not read at program start.
std::optional<SdkSettings>& Live() {
    static std::optional<SdkSettings> live;
    return live;
}

} // namespace

// Changes made through the reference act on the live settings at once. They are not written to the
// file, and Reload overwrites them.
SdkSettings& SdkSettings::Get() {
    if (!Live()) Live() = Load();
    return *Live();
}

// Once loaded, the settings are assigned in place, so references from Get stay valid and show the
// new values.
void SdkSettings::Reload() { Live() = Load(); }

std::filesystem::path SdkSettings::filePath() { return SdkFiles::Path("settings.json"); }

} // namespace sdk
