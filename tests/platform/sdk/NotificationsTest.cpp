/*
 * Tests the scheduling, storing and delivery of notifications, and the banner that shows a due
 * one. Channels are registered first, because sending to an unknown channel is refused. Time is
 * moved by shifting the SDK clock, and a following Step delivers what has become due.
 * SdkRuntime::Reset stands for a restart of the process, so what can be read after it came from
 * the stored file. The last two tests write that file by hand to see how damaged content is
 * handled.
 */
#include "SdkTest.h"

#include "sdk/AndroidNotificationCenter.h"
#include "sdk/NotificationBanner.h"

#include <gtest/gtest.h>

namespace {

using sdk::AndroidNotificationCenter;

class NotificationsTest : public sdktest::SdkTest {
protected:
    void RegisterChannels() {
        for (const char* id : {"n1", "n2", "n3"}) {
            // The id is appended without a space, which is why a later test expects the name
            // "Mirrabel newsn2".
            AndroidNotificationCenter::RegisterNotificationChannel(
                {id, std::string("Mirrabel news") + id, std::string("Mirrabel notifications") + id, sdk::Importance::High});
        }
    }
    // The hours serve twice: as the delay from the current SDK time and, for a cyclic reminder, as
    // the repeat interval. With 24 and true it is first due in a day and then daily.
    sdk::AndroidNotification Reminder(const char* title, double hours, bool cyclic) {
        sdk::AndroidNotification n;
        n.title = title;
        n.text = "Come back";
        n.fireTime = sdk::SdkRuntime::Now().AddHours(hours);
        if (cyclic) n.repeatInterval = base::TimeSpan::FromHours(hours);
        n.smallIcon = "small_1";
        n.largeIcon = "large_1";
        return n;
    }
    std::vector<int32_t> ScheduledIds() {
        std::vector<int32_t> ids;
        for (const auto& n : AndroidNotificationCenter::scheduled()) ids.push_back(n.id);
        return ids;
    }
};

TEST_F(NotificationsTest, ScheduledNotificationsAreListedAndCancelledAcrossARestart) {
    RegisterChannels();
    int32_t daily = AndroidNotificationCenter::SendNotification(Reminder("Daily", 24, true), "n1");
    int32_t crystals = AndroidNotificationCenter::SendNotification(Reminder("Crystals", 4, false), "n2");
    int32_t keys = AndroidNotificationCenter::SendNotification(Reminder("Keys", 2, false), "n3");
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(crystals, 2);
    EXPECT_EQ(keys, 3);

    sdk::SdkRuntime::Reset();  // the process ends and starts again
    ASSERT_EQ(ScheduledIds(), (std::vector<int32_t>{1, 2, 3}));
    auto first = AndroidNotificationCenter::scheduled()[0];
    EXPECT_EQ(first.channel, "n1");
    EXPECT_EQ(first.notification.title, "Daily");
    EXPECT_EQ(first.notification.repeatInterval, base::TimeSpan::FromHours(24));
    EXPECT_EQ(first.notification.smallIcon, "small_1");
    EXPECT_EQ(first.notification.largeIcon, "large_1");
    auto channels = AndroidNotificationCenter::channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[1].name, "Mirrabel newsn2");
    EXPECT_EQ(channels[1].importance, sdk::Importance::High);

    AndroidNotificationCenter::CancelNotification(crystals);
    // No notification has this id, and cancelling it leaves the others alone.
    AndroidNotificationCenter::CancelNotification(99);
    // Restarting again shows that the cancellation itself was stored.
    sdk::SdkRuntime::Reset();
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{1, 3}));
    // Id 2 is free again, yet the new notification gets 4, so the counter also survives a restart.
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Reminder("Crystals", 4, false), "n2"), 4) << "ids are not reused";

    AndroidNotificationCenter::CancelAllNotifications();
    sdk::SdkRuntime::Reset();
    EXPECT_TRUE(AndroidNotificationCenter::scheduled().empty());
    EXPECT_EQ(AndroidNotificationCenter::channels().size(), 3u) << "cancelling keeps the channels";
}

TEST_F(NotificationsTest, ANotificationOnAnUnknownChannelIsRefused) {
    ExpectLogged("no channel \"n9\" is registered");
    // A refused notification returns -1 instead of an id, and nothing is scheduled.
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Reminder("Lost", 1, false), "n9"), -1);
    EXPECT_TRUE(AndroidNotificationCenter::scheduled().empty());
}

TEST_F(NotificationsTest, ADueNotificationIsDeliveredAndShownByTheBanner) {
    RegisterChannels();
    AndroidNotificationCenter::SendNotification(Reminder("Crystals", 4, false), "n2");
    AndroidNotificationCenter::SendNotification(Reminder("Daily", 24, true), "n1");
    Step();
    EXPECT_EQ(sdk::NotificationBanner::current(), nullptr);

    // Five hours on, the 4 hour reminder is due and the 24 hour one is not. The delivered one does
    // not repeat, so it leaves the schedule and only id 2 remains.
    sdk::SdkRuntime::SetClockOffset(base::TimeSpan::FromHours(5));
    Step();
    ASSERT_NE(sdk::NotificationBanner::current(), nullptr);
    EXPECT_EQ(sdk::NotificationBanner::current()->title(), "Crystals");
    ASSERT_EQ(AndroidNotificationCenter::delivered().size(), 1u);
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{2}));
    Wait(4.2);
    EXPECT_EQ(sdk::NotificationBanner::current(), nullptr) << "the banner goes after its time";
}

TEST_F(NotificationsTest, ARepeatingNotificationMovesToItsNextTimeAfterNow) {
    RegisterChannels();
    base::DateTime start = sdk::SdkRuntime::Now();
    auto daily = Reminder("Daily", 24, true);
    AndroidNotificationCenter::SendNotification(daily, "n1");
    // The clock now stands 73 hours after the start, with the times at 24, 48 and 72 hours missed.
    // One delivery stands for the three, and the next time is 96 hours: the first fire time plus
    // 72.
    sdk::SdkRuntime::SetClockOffset(base::TimeSpan::FromHours(24 * 3 + 1));
    Step();
    ASSERT_EQ(AndroidNotificationCenter::delivered().size(), 1u) << "missed repeats are not all shown";
    auto next = AndroidNotificationCenter::scheduled().at(0).notification.fireTime;
    EXPECT_EQ(next, daily.fireTime + base::TimeSpan::FromHours(72));
    EXPECT_GT(next, start + base::TimeSpan::FromHours(73));
}

TEST_F(NotificationsTest, NotificationsDueFromAnEarlierRunAreShownAtStart) {
    RegisterChannels();
    AndroidNotificationCenter::SendNotification(Reminder("Keys", 2, false), "n3");
    sdk::SdkRuntime::Reset();
    sdk::SdkRuntime::SetClockOffset(base::TimeSpan::FromHours(3));
    // After the reset, Initialize brings the stored schedule back without any new notification
    // being sent. The step then delivers what fell due in the meantime.
    AndroidNotificationCenter::Initialize();
    Step();
    ASSERT_NE(sdk::NotificationBanner::current(), nullptr);
    EXPECT_EQ(sdk::NotificationBanner::current()->title(), "Keys");
}

TEST_F(NotificationsTest, ADamagedScheduleIsKeptAsideAndTheCenterStartsEmpty) {
    // The broken file has to be in place before the first call to the center, which is when it
    // gets read.
    WriteFile(AndroidNotificationCenter::filePath(), "[1, 2");
    ExpectLogged("notifications.json");
    EXPECT_TRUE(AndroidNotificationCenter::scheduled().empty());
    RegisterChannels();
    // Nothing is taken over from the damaged file, so ids begin at 1 again and the channels have
    // to be registered anew.
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Reminder("Daily", 24, true), "n1"), 1);
    int aside = 0;
    for (auto& f : std::filesystem::directory_iterator(AndroidNotificationCenter::filePath().parent_path())) {
        // The old file is kept under a name with this prefix, so its content is not lost when a
        // new schedule is written.
        if (f.path().filename().string().starts_with("notifications.json.damaged-")) ++aside;
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(NotificationsTest, UnreadableEntriesAreLeftOutWithAWarning) {
    WriteFile(AndroidNotificationCenter::filePath(), R"({"nextId": 1,
        "channels": [{"id": "n1", "name": "a", "description": "b", "importance": 4}],
        "scheduled": [{"id": 5, "channel": "n1", "title": "ok", "text": "", "fireTime": "2099-01-01T00:00:00.0000000"},
                      {"id": "x"}, {"id": 6, "fireTime": "tomorrow"}]})");
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{5}));
    // Two entries are unreadable: one has text as its id, the other a fire time that is no date.
    // Each is skipped with its own warning, and the good entry stays.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "an entry of \"scheduled\" is not readable"), 2u);
    // The stored nextId of 1 is too low beside the entry with id 5, so numbering goes on at 6. The
    // skipped entry that carried id 6 does not count.
    EXPECT_EQ(AndroidNotificationCenter::SendNotification(Reminder("Daily", 24, true), "n1"), 6);
}

} // namespace
