/*
 * Fires menu and book signals on a signal bus and checks what the Dispatcher turns them into. The
 * fixture sets up a Dispatcher on that bus, then subscribes to its two outputs and to the
 * analytics signal. All three subscribers write to one `events` list, so a test can compare the
 * order between them, while the analytics payloads are kept apart in `sent`.
 */
#include "app/Dispatcher.h"

#include "app/GlobalSignals.h"
#include "menus/SettingsController.h"
#include "ShellDoubles.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;
using Analytics::MAnalytics;
using Params = std::vector<std::pair<std::string, std::string>>;

namespace {

class FakeSettings : public SettingsController {
public:
    Talewind::Localization::Language LanguageSystemEnum() const override { return Talewind::Localization::Language::Polish; }
    void ScheduleCacheClear() override {}
};

class DispatcherTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The whole global list is declared before the dispatcher is made, so the bus already
        // knows the signals that it and the tests use.
        GlobalSignals::ForEach([&]<class T>() { bus.Declare<T>(); });
        dispatcher = std::make_unique<Dispatcher>(bus);
        dispatcher->Setup(bus, nullptr, nullptr, &settings);
        dispatcher->GoToGame.Subscribe([this](const rx::Unit&) { events.push_back("GoToGame"); });
        dispatcher->ReturnToMenu.Subscribe([this](const rx::Unit&) { events.push_back("ReturnToMenu"); });
        bus.Subscribe<MAnalytics::SendEventSignal>([this](const MAnalytics::SendEventSignal& s) {
            events.push_back("analytics");
            sent.push_back(s);
        });
    }
    // Members are destroyed in reverse order, so the dispatcher goes while the bus and settings it
    // was given still exist.
    di::SignalBus bus;
    FakeSettings settings;
    std::unique_ptr<Dispatcher> dispatcher;
    std::vector<std::string> events;
    std::vector<MAnalytics::SendEventSignal> sent;
};

TEST_F(DispatcherTest, EveryBookRequestGoesToTheGameAndReportsPushPlay) {
    bus.Fire(UIMemoryWindow::StartBookButtonPressedSignal{shelltest::BookAt(7, 0)});
    bus.Fire(UIMemoryWindow::StartMemoryButtonPressedSignal{shelltest::BookAt(8, 2)});
    bus.Fire(MainMenuController::GoToGamePressedSignal{shelltest::BookAt(9, 4)});
    EXPECT_EQ(events, (std::vector<std::string>{"GoToGame", "analytics", "GoToGame", "analytics", "GoToGame", "analytics"}));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].type, MAnalytics::EventType::PushPlay);
    // The profile counts chapters from 0 and the report from 1: BookAt(7, 0) is sent as ChapterID
    // "1", BookAt(8, 2) as "3".
    EXPECT_EQ(*sent[0].parameters, (Params{{"BookID", "7"}, {"ChapterID", "1"}, {"Language", "Polish"}}));
    EXPECT_EQ(*sent[1].parameters, (Params{{"BookID", "8"}, {"ChapterID", "3"}, {"Language", "Polish"}}));
    EXPECT_EQ(*sent[2].parameters, (Params{{"BookID", "9"}, {"ChapterID", "5"}, {"Language", "Polish"}}));
}

TEST_F(DispatcherTest, EachWayOutOfABookReturnsToTheMenuOnce) {
    bus.Fire(BookController::ChapterEndedSignal{});
    bus.Fire(UIGameplay::ExitButtonPressedSignal{});
    bus.Fire(PlayerProfileController::ProfileReloadedSignal{});
    EXPECT_EQ(events, (std::vector<std::string>(3, "ReturnToMenu")));
}

TEST_F(DispatcherTest, DisposedDispatcherIgnoresSignals) {
    dispatcher->Dispose();
    bus.Fire(BookController::ChapterEndedSignal{});
    bus.Fire(MainMenuController::GoToGamePressedSignal{shelltest::BookAt(1, 0)});
    // Analytics share this list, so an empty list also shows that no PushPlay was reported.
    EXPECT_TRUE(events.empty());
}

} // namespace
