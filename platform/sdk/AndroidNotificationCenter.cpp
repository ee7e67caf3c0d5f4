/*
 * Keeps notification channels, scheduled notifications and a short history of delivered ones in
 * one static State, mirrored in a JSON file. The public calls that read or change these lists go
 * through EnsureLoaded first, and changes are written back with Save. The first load also installs
 * a hook in the Input phase that runs DeliverDue, which shows a banner for whatever has come due.
 */
#include "sdk/AndroidNotificationCenter.h"

#include "sdk/NotificationBanner.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"

#include "engine/Application.h"
#include "engine/Debug.h"

#include <fmt/format.h>

#include <algorithm>

namespace sdk {

using nlohmann::json;

namespace {

constexpr const char* kWho = "Notifications";
constexpr size_t kDeliveredKept = 50;

struct State {
    bool loaded = false;
    int32_t nextId = 1;
    std::vector<AndroidNotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<ScheduledNotification> delivered;
};

State& S() {
    static State state;
    return state;
}

// The delivered form is shorter: it stores the fire time as "time" and leaves out repeat and
// icons. FromJson reads the same two forms, so the keys must change in both places.
json ToJson(const ScheduledNotification& n, bool deliveredForm) {
    json j = {{"id", n.id}, {"channel", n.channel}, {"title", n.notification.title}, {"text", n.notification.text}};
    if (deliveredForm) {
        j["time"] = SdkFiles::TimeText(n.notification.fireTime);
        return j;
    }
    j["fireTime"] = SdkFiles::TimeText(n.notification.fireTime);
    if (n.notification.repeatInterval) j["repeatSeconds"] = n.notification.repeatInterval->TotalSeconds();
    j["smallIcon"] = n.notification.smallIcon;
    j["largeIcon"] = n.notification.largeIcon;
    return j;
}

// An entry without an integer id or a readable time gives nullopt, and ReadList then drops that
// entry with a warning while keeping the others.
std::optional<ScheduledNotification> FromJson(const json& j, bool deliveredForm) {
    if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) return std::nullopt;
    ScheduledNotification n;
    n.id = j["id"].get<int32_t>();
    n.channel = j.value("channel", "");
    n.notification.title = j.value("title", "");
    n.notification.text = j.value("text", "");
    if (!SdkFiles::TryParseTime(j.value(deliveredForm ? "time" : "fireTime", json()), n.notification.fireTime)) {
        return std::nullopt;
    }
    if (deliveredForm) return n;
    // A repeat of zero or less is read as no repeat, because NextFireTime divides by the interval.
    if (auto it = j.find("repeatSeconds"); it != j.end() && it->is_number() && it->get<double>() > 0) {
        n.notification.repeatInterval = base::TimeSpan::FromSeconds(it->get<double>());
    }
    n.notification.smallIcon = j.value("smallIcon", "");
    n.notification.largeIcon = j.value("largeIcon", "");
    return n;
}

template <class T, class Read>
std::vector<T> ReadList(const json& root, const char* key, Read read) {
    std::vector<T> out;
    auto it = root.find(key);
    // A missing list, or a value that is not an array, counts as empty.
    if (it == root.end() || !it->is_array()) return out;
    for (const json& item : *it) {
        if (auto value = read(item)) out.push_back(std::move(*value));
        else engine::Debug::LogWarning(fmt::format("[{}] an entry of \"{}\" is not readable and was left out", kWho, key));
    }
    return out;
}

std::optional<AndroidNotificationChannel> ChannelFromJson(const json& j) {
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string()) return std::nullopt;
    return AndroidNotificationChannel{j["id"].get<std::string>(), j.value("name", ""), j.value("description", ""),
                                      static_cast<Importance>(j.value("importance", 3))};
}

// Writes the whole state each time, so a change to any list costs a full rewrite of the file.
void Save() {
    const State& s = S();
    json root = {{"nextId", s.nextId}, {"channels", json::array()}, {"scheduled", json::array()}, {"delivered", json::array()}};
    for (const auto& c : s.channels) {
        root["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description},
                                    {"importance", static_cast<int32_t>(c.importance)}});
    }
    for (const auto& n : s.scheduled) root["scheduled"].push_back(ToJson(n, false));
    for (const auto& n : s.delivered) root["delivered"].push_back(ToJson(n, true));
    SdkFiles::WriteJson(AndroidNotificationCenter::filePath(), root, kWho);
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before the file is read, so a missing or unreadable file leaves empty lists and is not
    // tried again on each call.
    s.loaded = true;
    // Lives outside State so that it survives Reset; otherwise each reload would add another hook.
    static int hook = 0;
    if (hook == 0) hook = engine::Application::AddPhaseHook(engine::FramePhase::Input, [] {
        // After a Reset the hook stays idle until some call loads the state again; without this
        // test DeliverDue would load it by itself on the next frame.
        if (S().loaded) AndroidNotificationCenter::DeliverDue();
    });
    auto file = SdkFiles::ReadJson(AndroidNotificationCenter::filePath(), kWho, true);
    if (!file) return;
    const json& root = *file;
    s.channels = ReadList<AndroidNotificationChannel>(root, "channels", ChannelFromJson);
    s.scheduled = ReadList<ScheduledNotification>(root, "scheduled", [](const json& j) { return FromJson(j, false); });
    s.delivered = ReadList<ScheduledNotification>(root, "delivered", [](const json& j) { return FromJson(j, true); });
    int32_t highest = 0;
    for (const auto& n : s.scheduled) highest = std::max(highest, n.id);
    for (const auto& n : s.delivered) highest = std::max(highest, n.id);
    // The next id must lie above every id in use, whatever the file says: with a stored nextId of
    // 5 and an entry with id 9, it becomes 10. A repeated id would let one cancel remove two
    // notifications.
    s.nextId = std::max(root.value("nextId", 1), highest + 1);
}

bool HasChannel(const std::string& id) {
    const auto& channels = S().channels;
    return std::any_of(channels.begin(), channels.end(), [&](const AndroidNotificationChannel& c) { return c.id == id; });
}

/// The next fire time of a repeating notification after `now`.
base::DateTime NextFireTime(base::DateTime fire, base::TimeSpan interval, base::DateTime now) {
    int64_t step = interval.Ticks();
    // Not negative, since DeliverDue asks only for notifications that are already due.
    int64_t behind = (now - fire).Ticks();
    // Skips all missed rounds in one step. With a fire time of 08:00, an hourly repeat and now at
    // 10:30, 2 whole steps have passed, so 3 are added, giving 11:00. At exactly 10:00 the result
    // is also 11:00, so it always lies after `now`.
    return fire.AddTicks((behind / step + 1) * step);
}

} // namespace

void AndroidNotificationCenter::Initialize() { EnsureLoaded(); }

void AndroidNotificationCenter::RegisterNotificationChannel(const AndroidNotificationChannel& channel) {
    EnsureLoaded();
    auto& channels = S().channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    // Registering a known id again replaces that channel in place, so ids stay unique.
    if (it != channels.end()) *it = channel;
    else channels.push_back(channel);
    Save();
}

int32_t AndroidNotificationCenter::SendNotification(const AndroidNotification& notification, const std::string& channelId) {
    EnsureLoaded();
    if (!HasChannel(channelId)) {
        engine::Debug::LogError(fmt::format("[{}] no channel \"{}\" is registered; the notification is not scheduled", kWho, channelId));
        // No id is used up by a refused notification.
        return -1;
    }
    State& s = S();
    ScheduledNotification n{s.nextId++, channelId, notification};
    // The same rule as when reading the file: an interval that is not positive makes this a
    // one-time notification.
    if (n.notification.repeatInterval && n.notification.repeatInterval->Ticks() <= 0) n.notification.repeatInterval.reset();
    s.scheduled.push_back(std::move(n));
    Save();
    // The local was moved from, so the id is read back from the list, where it is the last entry.
    return s.scheduled.back().id;
}

void AndroidNotificationCenter::CancelNotification(int32_t id) {
    EnsureLoaded();
    // Touches scheduled entries only; delivered ones stay in the history. An unknown id causes no
    // write.
    if (std::erase_if(S().scheduled, [id](const ScheduledNotification& n) { return n.id == id; }) > 0) Save();
}

void AndroidNotificationCenter::CancelAllNotifications() {
    EnsureLoaded();
    if (S().scheduled.empty()) return;
    S().scheduled.clear();
    Save();
}

std::vector<AndroidNotificationChannel> AndroidNotificationCenter::channels() {
    EnsureLoaded();
    return S().channels;
}

std::vector<ScheduledNotification> AndroidNotificationCenter::scheduled() {
    EnsureLoaded();
    return S().scheduled;
}

std::vector<ScheduledNotification> AndroidNotificationCenter::delivered() {
    EnsureLoaded();
    return S().delivered;
}

// Collects what is due first and shows it afterwards. A repeating notification that missed several
// rounds is delivered once, then moved to its next time; a one-time notification leaves the list.
void AndroidNotificationCenter::DeliverDue() {
    EnsureLoaded();
    State& s = S();
    base::DateTime now = SdkRuntime::Now();
    std::vector<ScheduledNotification> due;
    for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
        if (it->notification.fireTime > now) {
            ++it;
            continue;
        }
        // Copied before the fire time moves on, so the history and the sorting below use the time
        // it was due.
        due.push_back(*it);
        if (it->notification.repeatInterval) {
            it->notification.fireTime = NextFireTime(it->notification.fireTime, *it->notification.repeatInterval, now);
            ++it;
        } else {
            it = s.scheduled.erase(it);
        }
    }
    // This runs every frame, so the file is written only when something was delivered.
    if (due.empty()) return;
    // The list is in the order of scheduling; sorting makes banners and history follow the fire
    // times.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.notification.fireTime < b.notification.fireTime; });
    for (auto& n : due) {
        s.delivered.push_back(n);
        NotificationBanner::Show(n.notification.title, n.notification.text);
    }
    // Drops the oldest from the front: with 53 entries the first 3 go.
    if (s.delivered.size() > kDeliveredKept) s.delivered.erase(s.delivered.begin(), s.delivered.end() - kDeliveredKept);
    Save();
}

std::filesystem::path AndroidNotificationCenter::filePath() { return SdkFiles::Path("notifications.json"); }

// Clears memory only. The file stays, and the next call that needs the state reads it again.
void AndroidNotificationCenter::Reset() { S() = State{}; }

} // namespace sdk
