#pragma once
// Stand-in for the phone's local notifications with channels.
//
// Channels and scheduled notifications are kept in <persistent data>/sdk/notifications.json, so the
// schedule outlives the process as it would on a phone:
//   {"nextId": 3,
//    "channels": [{"id": "n1", "name": "...", "description": "...", "importance": 4}],
//    "scheduled": [{"id": 1, "channel": "n1", "title": "...", "text": "...", "fireTime": "<local, round trip>",
//                   "repeatSeconds": 86400, "smallIcon": "small_1", "largeIcon": "large_1"}],
//    "delivered": [{"id": 1, "channel": "n1", "title": "...", "text": "...", "time": "<local>"}]}
// Once per frame (Input phase) the center delivers what has fallen due on the device clock
// (SdkRuntime::Now): the notification is added to "delivered" (the last 50 are kept), shown by the
// game window's NotificationBanner, and either removed or, when it repeats, moved to its next fire
// time after now. Notifications of a channel that was never registered are refused (id -1, error).
#include "base/DateTime.h"
#include "base/TimeSpan.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class Importance : int32_t { None = 0, Low = 2, Default = 3, High = 4 };

struct AndroidNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct AndroidNotification {
    std::string title;
    std::string text;
    /// Device-local time at which it fires.
    base::DateTime fireTime;
    /// Set for a notification that repeats at this interval.
    std::optional<base::TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
};

struct ScheduledNotification {
    int32_t id = 0;
    std::string channel;
    AndroidNotification notification;
};

class AndroidNotificationCenter {
public:
    /// Reads the stored schedule and starts delivering due notifications; every other call does this
    /// on first use. The app calls it at start so notifications due from an earlier run are shown.
    static void Initialize();
    static void RegisterNotificationChannel(const AndroidNotificationChannel& channel);
    /// Schedules on a registered channel; the id (from 1) cancels it later. -1 for an unknown channel.
    static int32_t SendNotification(const AndroidNotification& notification, const std::string& channelId);
    /// Cancels a scheduled notification; an unknown id does nothing.
    static void CancelNotification(int32_t id);
    static void CancelAllNotifications();

    static std::vector<AndroidNotificationChannel> channels();
    static std::vector<ScheduledNotification> scheduled();
    /// Delivered notifications, oldest first.
    static std::vector<ScheduledNotification> delivered();
    /// Delivers what is due now (the frame loop calls this every frame).
    static void DeliverDue();

    static std::filesystem::path filePath();
    /// Forgets the in-memory copy (a restart of the process); the file stays.
    static void Reset();
};

} // namespace sdk
