// The chapter-finish screen in the game scene against the local game server: its lines and reward
// offer, the upload when it opens, Next (chapter report, pack actions, lobby), Replay (the cleared copy,
// then the scene again), Home, their failures and retries, and presses while one of them runs.
#include "GameServerScene.h"

#include "content/config/Sprites.h"
#include "foundation/utilities/Json.h"
#include "engine/Application.h"
#include "nodescreens/UIChapterFinish.h"
#include "profile/ServerController.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkSettings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace nodescreenstest {
namespace {

using Talewind::Game::UI::UIChapterFinish;
using Talewind::Game::UI::UIChapterFinishCharacteristicItem;
using Talewind::Game::UI::UIChapterFinishPurposeItem;
using Talewind::Game::UI::UIChapterFinishSympathyItem;
using Talewind::Game::UI::UIChapterFinishValueItem;
using BookItem = Talewind::Game::Books::Book::Item;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Each constant is compared whole with the entries of Sent() and FieldsOf(), so it holds the
// method, one space and the target from "user/" on, without the base address.
const std::string kUpload = "POST user/game/books/nb";
const std::string kFinish = "POST user/books/nb/chapter_finish";
const std::string kActions = "GET user/actions";
const std::string kReplay = "POST user/lobby/books/nb/set_current_chapter";

BookItem Nb() { return BookItem::Of("nb"); }

// Without a sprite the value stays null, which the screen must show as a line whose image is
// disabled.
UIChapterFinish::ChapterCharacteristic Value(int32_t count, int32_t dif, ui::SpritePtr sprite = nullptr) {
    return {count, dif, std::move(sprite)};
}

// Common ground for the tests below: a stored save for one book with values in chapters 0 and 1,
// the game scene loaded on it, and a request record that starts empty. Tests open the screen with
// Open(), press its buttons by calling the UI_ methods, then compare what the server saw with what
// was stored.
class ChapterFinish : public GameServerScene {
protected:
    // The order matters: the ad settings and the stored save are written before the scene loads,
    // and the request record is cleared after it.
    void SetUp() override {
        GameServerScene::SetUp();
        // Rewarded videos load quickly and run two seconds of frames.
        sdk::SdkSettings::Get().ads.loadSeconds = 0.2;
        sdk::SdkSettings::Get().ads.rewardedSeconds = 2;
        auto& books = Talewind::PlayerPreferences::Books.Get();
        auto& info = books.GetBookInfo(Nb());
        // The fraction is deliberate input for the chapter report, where it has to appear as
        // "754.5" with a point and no rounding.
        info.readTime = 754.5f;
        info.showReward = true;
        // A fixed send time lets the upload tests tell a fresh stamp from one left alone.
        info.Send().value = base::DateTime(2026, 3, 1, 0, 0, 0, base::DateTimeKind::Utc);
        auto& save = books.Get(Nb());
        // One value sits in chapter 0 and the others in chapter 1. A replay of chapter 1 must drop
        // "cleared" and the courage value of 3 but keep "kept".
        save.Variables().SetBool("kept", 0, true);
        save.Variables().SetBool("cleared", 1, true);
        save.Characteristics().Set(Talewind::Game::Characteristics::Characteristic::Item::Of("courage"), 1, 3);
        LoadAndWaitForPacks();
        screen = Find<UIChapterFinish>("GameCanvas/ChapterFinish");
        ASSERT_NE(screen, nullptr);
        // Drops the requests made by loading the scene, so that the first entry of Sent() is the
        // upload made when the screen opens.
        ClearSeen();
    }

    /// Opens the screen through the HUD on `chapter`, as the game controller does, and waits for the
    /// upload it starts.
    void Open(int32_t chapter = 0, const std::string& label = "Chapter 1",
              const std::vector<UIChapterFinish::ChapterCharacteristic>& characteristics = {},
              const std::vector<UIChapterFinish::ChapterSympathy>& sympathies = {},
              const std::vector<UIChapterFinish::ChapterPurpose>& purposes = {}) {
        hud->ChapterFinish(Nb(), chapter, label, characteristics, sympathies, purposes);
        // A recorded request alone does not end the wait. The waiting state must be over too, or
        // the test's first press would meet an upload that is still running.
        ASSERT_TRUE(testsupport::StepUntil([&] { return Sent().size() >= 1 && !Waiting(); }));
        Step();
    }
    /// The game-server requests after the base address, leaving out the rewarded-ad widget's.
    std::vector<std::string> Sent() {
        // The widget's request is no part of the flows tested here, and leaving it in would upset
        // both the exact lists and the waits on a number of requests, such as Sent().size() >= 4.
        std::vector<std::string> all = Requests();
        std::erase(all, "GET user/ad_box");
        return all;
    }
    // Removes one upload, and only from the front. An upload made later stays in the list, which
    // is how the tests see the save sent on giving up.
    std::vector<std::string> SentAfterUpload() {
        std::vector<std::string> all = Sent();
        if (!all.empty() && all.front() == kUpload) all.erase(all.begin());
        return all;
    }
    /// The form fields of every request to `request` ("POST user/...").
    std::vector<Fields> FieldsOf(const std::string& request) {
        // Returns one list of fields per matching request, in the order they were seen, so the
        // size of the result is also the number of times the request was sent.
        std::vector<Fields> out;
        for (const auto& r : Seen()) {
            // The base address is cut off at the first "user/". Each recorded target has to
            // contain it, since substr throws std::out_of_range when find returns npos.
            if (r.method + " " + r.target.substr(r.target.find("user/")) == request) out.push_back(r.fields);
        }
        return out;
    }
    bool InLobby() { return lobbyOpened > 0; }
    // Reads the stored preferences and not Player(), so it can still be asked once the lobby has
    // replaced the game scene.
    Talewind::Game::SaveBookInfo& StoredInfo() { return Talewind::PlayerPreferences::Books.Get().GetBookInfo(Nb()); }
    Talewind::Game::SaveBooks& PlayerBooks() { return Player()->Books(); }
    // Collects the Item components on the panel's direct children, in child order. Children
    // without that component are skipped, and inactive ones are included.
    template <class Item>
    static std::vector<Item*> Lines(engine::GameObject* panel) {
        std::vector<Item*> out;
        engine::Transform* t = panel->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            if (auto* line = t->GetChild(i)->gameObject()->GetComponent<Item>()) out.push_back(line);
        }
        return out;
    }
    /// Watches a rewarded video from the reward offer, as the player does, until it closed.
    void WatchVideo() {
        // The video needs its load time first; pressing the reward button before one is available
        // would start nothing to watch.
        ASSERT_TRUE(testsupport::StepUntil([] { return sdk::AdMediation::IsRewardedVideoAvailable(); }));
        screen->UI_Reward();
        ASSERT_TRUE(sdk::AdMediation::isShowing());
        ASSERT_TRUE(testsupport::StepUntil([] { return !sdk::AdMediation::isShowing(); }));
        // Two more frames run after the video closes, before the caller presses anything else.
        Step(2);
    }

    // Found once in SetUp and not owned. When the scene loads again it still holds the earlier
    // screen's address, so after a replay it may be compared but not used.
    UIChapterFinish* screen = nullptr;
};

TEST_F(ChapterFinish, ValueLinesShowTheCountAndARisingOrFallingBadgeOrNoneForNoChange) {
    Talewind::Configs::SpriteReference courageSprite;
    // Looks up the same sprite the first line is given, so that the line's image can be compared
    // by pointer further down.
    ASSERT_TRUE(config->TryGetBookCharacteristicSprite(Nb(), Talewind::Game::Characteristics::Characteristic::Item::Of("courage"),
                                                       courageSprite));
    const ui::SpritePtr courage = Talewind::Configs::LoadSprite(courageSprite);
    ASSERT_NE(courage, nullptr);
    // The sign of the second number picks the badge: 2 rises, -3 falls and 0 shows neither. The
    // sympathy and the two goals cover the other panels in the same call.
    Open(0, "The Pier", {Value(5, 2, courage), Value(1, -3), Value(4, 0)}, {{7, 7, nullptr}},
         {{true, "Find the key"}, {false, "Catch the ferry"}});
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->label.Get()->text(), "The Pier");

    struct Expected {
        const char* count;
        bool rising;
        bool falling;
        const char* risingText;
        const char* fallingText;
    };
    // The text of a hidden badge is listed but not compared. For the line with -3 only "-3" on the
    // falling badge is checked, and "+-3" is skipped because rising is false.
    const std::vector<Expected> expected{{"5", true, false, "+2", "2"},
                                         {"1", false, true, "+-3", "-3"},
                                         {"4", false, false, "+0", "0"}};
    auto lines = Lines<UIChapterFinishCharacteristicItem>(screen->characteristicsPanel.Get());
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->countText.Get()->text(), expected[i].count);
        EXPECT_EQ(lines[i]->positive.Get()->activeSelf(), expected[i].rising);
        EXPECT_EQ(lines[i]->negative.Get()->activeSelf(), expected[i].falling);
        if (expected[i].rising) { EXPECT_EQ(lines[i]->positiveText.Get()->text(), expected[i].risingText); }
        if (expected[i].falling) { EXPECT_EQ(lines[i]->negativeText.Get()->text(), expected[i].fallingText); }
    }
    EXPECT_EQ(lines[0]->image.Get()->sprite(), courage);
    EXPECT_TRUE(lines[0]->image.Get()->enabled());
    EXPECT_EQ(lines[1]->image.Get()->sprite(), nullptr);
    EXPECT_FALSE(lines[1]->image.Get()->enabled()) << "a line without a picture shows none";

    auto sympathies = Lines<UIChapterFinishSympathyItem>(screen->sympathiesPanel.Get());
    ASSERT_EQ(sympathies.size(), 1u);
    EXPECT_EQ(sympathies[0]->countText.Get()->text(), "7");
    EXPECT_EQ(sympathies[0]->positiveText.Get()->text(), "+7");
    auto goals = Lines<UIChapterFinishPurposeItem>(screen->purposesPanel.Get());
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_TRUE(goals[0]->active.Get()->activeSelf());
    EXPECT_FALSE(goals[0]->inActive.Get()->activeSelf());
    EXPECT_EQ(goals[0]->text.Get()->text(), "Find the key");
    EXPECT_FALSE(goals[1]->active.Get()->activeSelf());
    EXPECT_TRUE(goals[1]->inActive.Get()->activeSelf());
}

TEST_F(ChapterFinish, ASecondShowKeepsOnlyItsOwnLines) {
    Open(0, "First", {Value(1, 1), Value(2, 2), Value(3, 3)}, {{1, 1, nullptr}, {2, 2, nullptr}},
         {{true, "One"}, {true, "Two"}});
    // Show is called on the screen itself, going round the HUD, which is what starts an upload.
    // Each list gets shorter, from 3, 2 and 2 lines to 1, 0 and 1, so a line left over from the
    // first call would be counted.
    screen->Show("Second", {Value(9, -1)}, {}, {{false, "Only"}});
    Step();
    EXPECT_EQ(screen->label.Get()->text(), "Second");
    auto lines = Lines<UIChapterFinishCharacteristicItem>(screen->characteristicsPanel.Get());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->countText.Get()->text(), "9");
    EXPECT_TRUE(Lines<UIChapterFinishSympathyItem>(screen->sympathiesPanel.Get()).empty());
    auto goals = Lines<UIChapterFinishPurposeItem>(screen->purposesPanel.Get());
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0]->text.Get()->text(), "Only");
    // The screen's own lists are checked beside the panels' children, because a line could be gone
    // from one and still be held in the other.
    EXPECT_EQ(screen->characteristicItems.size(), 1u);
    EXPECT_EQ(screen->sympathyItems.size(), 0u);
    EXPECT_EQ(screen->purposeItems.size(), 1u);
}

class ChapterFinishReward : public ChapterFinish, public ::testing::WithParamInterface<bool> {};

TEST_P(ChapterFinishReward, TheOfferFollowsTheStoredInfoAndEitherButtonHidesIt) {
    // Set on the player's books after the scene has loaded and before the screen opens, which
    // overrides the true written in SetUp.
    PlayerBooks().GetBookInfo(Nb()).showReward = GetParam();
    Open(0, "Empty");
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->label.Get()->text(), "Empty");
    EXPECT_EQ(screen->characteristicsPanel.Get()->transform()->childCount(), 0);
    EXPECT_EQ(screen->rewardPanel.Get()->activeSelf(), GetParam());
    screen->UI_SkipReward();
    EXPECT_FALSE(screen->rewardPanel.Get()->activeSelf());
    // The panel is switched on again by hand so that the second button has something to hide, also
    // in the run where no reward was offered.
    screen->rewardPanel.Get()->SetActive(true);
    screen->UI_Reward();
    EXPECT_FALSE(screen->rewardPanel.Get()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ShowReward, ChapterFinishReward, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Offered" : "NotOffered"; });

TEST_F(ChapterFinish, NextReportsTheChapterStoresTheNextOneRunsThePackActionsAndOpensTheLobby) {
    Open(0);
    screen->UI_Next();
    // Checked with no frame in between: the press itself must put up the waiting state.
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(SentAfterUpload(), (std::vector<std::string>{kFinish, kActions}));
    // Comparing the whole list proves three things at once: one report was sent, it has exactly
    // these fields in this order, and the chapter is the one the screen was opened on. No video
    // was watched, so ad_shown is "False".
    EXPECT_EQ(FieldsOf(kFinish), (std::vector<Fields>{{{"readtime", "754.5"}, {"ad_shown", "False"}, {"chapter", "0"}}}));
    // The lobby replaced the game scene; the stored values hold the server's next chapter.
    EXPECT_EQ(StoredInfo().currentChapterIndex, 1);
}

/// How the player met the reward offer, and what Next then reports.
struct VideoCase {
    const char* name;
    sdk::AdShowOutcome outcome;
    // When false no video becomes available, and the outcome above then has no effect.
    bool available;
    // The exact text of the ad_shown field, with its capital letter.
    const char* adShown;
};

void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class ChapterFinishVideo : public ChapterFinish, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ChapterFinishVideo, NextReportsWhetherTheVideoWasWatchedToItsEnd) {
    sdk::SdkSettings::Get().ads.rewardedShow = GetParam().outcome;
    sdk::SdkSettings::Get().ads.rewardedAvailable = GetParam().available;
    Open(0);
    if (GetParam().available) {
        WatchVideo();
    } else {
        // There is no video to wait for, so a fixed 60 frames pass instead. The reward button is
        // then pressed all the same and must not start a show.
        Step(60);
        screen->UI_Reward();
        EXPECT_FALSE(sdk::AdMediation::isShowing());
    }
    EXPECT_FALSE(log.Contains("adController not set"));
    screen->UI_Next();
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby(); }));
    const auto sent = FieldsOf(kFinish);
    ASSERT_EQ(sent.size(), 1u);
    // Index 1 is ad_shown, since the report's fields come as readtime, ad_shown, chapter.
    EXPECT_EQ(sent[0][1], (std::pair<std::string, std::string>{"ad_shown", GetParam().adShown}));
}

INSTANTIATE_TEST_SUITE_P(Videos, ChapterFinishVideo,
                         ::testing::Values(VideoCase{"Watched", sdk::AdShowOutcome::Completed, true, "True"},
                                           VideoCase{"ClosedEarly", sdk::AdShowOutcome::ClosedEarly, true, "False"},
                                           VideoCase{"NoVideo", sdk::AdShowOutcome::Completed, false, "False"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A step of Next refused once: the retry repeats that step only.
struct NextFailure {
    // The name SetFault knows the request by, which is not its path. It also names the test case.
    const char* endpoint;
    // The player's chapter index while the retry popup is up. It is still 0 when the report itself
    // was refused, and already 1 when the report went through and the pack actions were refused.
    int chapterWhileRefused;
    std::vector<std::string> requests;
};

void PrintTo(const NextFailure& c, std::ostream* os) { *os << c.endpoint; }

class ChapterFinishNextFailure : public ChapterFinish, public ::testing::WithParamInterface<NextFailure> {};

TEST_P(ChapterFinishNextFailure, RetryRepeatsOnlyTheFailedStepWithTheWatchedVideoStillReported) {
    Open(0);
    WatchVideo();
    // With times set to 1 only the first request is refused, so the retry gets through.
    SetFault(GetParam().endpoint, servers::Fault{.status = 503, .statusText = "busy", .times = 1});
    screen->UI_Next();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(PlayerBooks().GetBookInfo(Nb()).currentChapterIndex, GetParam().chapterWhileRefused);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "503"), 1u);
    EXPECT_GE(log.Count(engine::LogType::Warning, "Authorization - ***"), 1u) << "the token is masked";
    // Both presses must be ignored while the popup is up. If either acted, the list compared below
    // would hold an additional report or a replay request.
    screen->UI_Next(); // behind the popup: the step is still on its way
    screen->UI_Reload();
    Step(10);
    Repeat()->UI_Reconnect();
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(SentAfterUpload(), GetParam().requests);
    // The watched video has to survive the failure: a report sent again must still carry "True".
    for (const Fields& fields : FieldsOf(kFinish)) {
        EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"ad_shown", "True"}));
    }
    EXPECT_EQ(StoredInfo().currentChapterIndex, 1);
}

// Refusing the report gives report, report, actions. Refusing the actions gives report, actions,
// actions, with no second report, because that step was already done.
INSTANTIATE_TEST_SUITE_P(Steps, ChapterFinishNextFailure,
                         ::testing::Values(NextFailure{"BookChapterFinish", 0, {kFinish, kFinish, kActions}},
                                           NextFailure{"PackActions", 1, {kFinish, kActions, kActions}}),
                         [](const auto& info) { return std::string(info.param.endpoint); });

TEST_F(ChapterFinish, AnUnreadableChapterReportIsRefusedLikeAnyOtherFailure) {
    Open(0);
    // The request is answered, but with a body that is not JSON. The screen must offer the retry
    // and leave the chapter index at 0, as it does after a refused status.
    SetFault("BookChapterFinish", servers::Fault{.body = servers::BodyFault::NonJson, .times = 1});
    screen->UI_Next();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't deserialize "), 1u);
    EXPECT_EQ(PlayerBooks().GetBookInfo(Nb()).currentChapterIndex, 0);
}

TEST_F(ChapterFinish, GivingUpAfterAFailedStepSavesAndLeavesAndLetsTheButtonsActAgain) {
    Open(0);
    SetFault("BookChapterFinish", servers::Fault{.status = 503, .times = 1});
    screen->UI_Next();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    // The screen counts as acting for as long as the popup is open, and closing the popup is what
    // releases it, before the lobby has opened.
    EXPECT_TRUE(screen->IsActing());
    Repeat()->UI_Hide();
    EXPECT_FALSE(screen->IsActing());
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby(); }));
    // The second entry is the save sent on the way out. The report never succeeded, so the stored
    // chapter index stays 0.
    EXPECT_EQ(SentAfterUpload(), (std::vector<std::string>{kFinish, kUpload}));
    EXPECT_EQ(StoredInfo().currentChapterIndex, 0);
}

TEST_F(ChapterFinish, ReplaySendsTheSaveWithTheChapterClearedThenStoresItAndLoadsTheSceneAgain) {
    Open(1);
    // Taken before the press, as the lower limit for the new modify time checked at the end.
    const base::DateTime before = base::DateTime::UtcNow();
    screen->UI_Reload();
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(testsupport::StepUntil([&] { return FieldsOf(kReplay).size() == 1 && !Waiting(); }));
    // The game scene loads again and its HUD asks for the chapter's packs.
    ASSERT_TRUE(testsupport::StepUntil([&] {
        auto* again = Find<UIChapterFinish>("GameCanvas/ChapterFinish");
        // A different pointer shows that the scene was built anew. Four requests are the opening
        // upload, the replay and at least two from the scene that loaded again.
        return again && again != screen && Sent().size() >= 4;
    }));
    Step(3);
    EXPECT_EQ(lobbyOpened, 0);
    const std::vector<std::string> sent = SentAfterUpload();
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0], kReplay);
    // The packs are those of chapter 0 although the screen was opened on chapter 1, because a
    // replay leaves the stored chapter index as it was.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "GET user/books/nb/chapters/0/packs"), sent.end());

    const Fields fields = FieldsOf(kReplay)[0];
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"chapter", "1"}));
    EXPECT_EQ(fields[1].first, "data");
    Talewind::Game::SaveBook copy;
    // The data field is the save as JSON, so it is read back into a SaveBook and checked by value,
    // not by searching its text.
    ASSERT_TRUE(Nimbrel::Utilities::Utils::TryDeserializeFromJson(fields[1].second, copy)) << fields[1].second;
    EXPECT_TRUE(copy.Variables().GetBool("kept", 0, false)) << "earlier chapters stay";
    EXPECT_FALSE(copy.Variables().GetBool("cleared", 1, false));
    EXPECT_EQ(copy.Characteristics().Get(Talewind::Game::Characteristics::Characteristic::Item::Of("courage"), 1, 0), 0);
    EXPECT_EQ(fields[2].first, "version");
    EXPECT_EQ(fields[3].first, "client_updated_at");

    Talewind::Game::SaveBooks& stored = PlayerBooks();
    EXPECT_TRUE(stored.Get(Nb()).Variables().GetBool("kept", 0, false));
    EXPECT_FALSE(stored.Get(Nb()).Variables().GetBool("cleared", 1, false));
    EXPECT_EQ(stored.Get(Nb()).Characteristics().Get(
                  Talewind::Game::Characteristics::Characteristic::Item::Of("courage"), 1, 0), 0);
    const base::DateTime modified = stored.GetBookInfo(Nb()).Modify().value;
    EXPECT_GE(modified, before);
    // The time stored locally must be the one sent to the server, not a second reading of the
    // clock.
    EXPECT_EQ(modified.ToString(Talewind::ServerController::DateFormat), fields[3].second);
    EXPECT_EQ(stored.GetBookInfo(Nb()).currentChapterIndex, 0) << "the chapter index is not changed";
}

TEST_F(ChapterFinish, AFailedReplayKeepsTheStoredSaveAndItsRetrySendsTheSameCopyAndStamp) {
    Open(1);
    SetFault("BookSetChapter", servers::Fault{.status = 503, .times = 1});
    screen->UI_Reload();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    EXPECT_TRUE(PlayerBooks().Get(Nb()).Variables().GetBool("cleared", 1, false)) << "the stored save is untouched";
    // The modify time must not move either: this is the same time the opening upload sends as
    // client_updated_at.
    EXPECT_EQ(PlayerBooks().GetBookInfo(Nb()).Modify().value, base::DateTime(2026, 3, 4, 10, 20, 30, base::DateTimeKind::Utc));
    Repeat()->UI_Reconnect();
    ASSERT_TRUE(testsupport::StepUntil([&] { return FieldsOf(kReplay).size() == 2 && Sent().size() >= 4; }));
    const auto sent = FieldsOf(kReplay);
    // Compares all fields, data and time included, so a retry that built the copy again with a new
    // time would fail here.
    EXPECT_EQ(sent[0], sent[1]);
    Step(3);
    // Only after the accepted retry does the player's save lose the chapter's values.
    EXPECT_FALSE(PlayerBooks().Get(Nb()).Variables().GetBool("cleared", 1, false));
}

TEST_F(ChapterFinish, HomeOpensTheLobbyAndSendsNothing) {
    Open(0);
    screen->UI_Home();
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby(); }));
    // Ten more frames give an unwanted request the chance to appear before the list is checked for
    // being empty.
    Step(10);
    EXPECT_TRUE(SentAfterUpload().empty());
    EXPECT_EQ(StoredInfo().currentChapterIndex, 0);
}

/// Presses in one frame: only the first acts.
struct Presses {
    const char* name;
    // Pointers to the screen's button methods, called in this order with no frame between them.
    std::vector<void (UIChapterFinish::*)()> presses;
    // What must follow the upload, compared as the start of the list. An empty list means that
    // neither a report nor a replay may be sent.
    std::vector<std::string> requests;
};

void PrintTo(const Presses& c, std::ostream* os) { *os << c.name; }

class ChapterFinishPresses : public ChapterFinish, public ::testing::WithParamInterface<Presses> {};

TEST_P(ChapterFinishPresses, ASecondPressWhileOneRunsDoesNothing) {
    Open(1);
    for (auto press : GetParam().presses) (screen->*press)();
    // Next and Home end in the lobby. Replay does not, so its run ends when the scene that loaded
    // again has brought the count to four.
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby() || Sent().size() >= 4; }));
    Step(10);
    std::vector<std::string> sent = SentAfterUpload();
    // Replay's new scene sends requests of its own after kReplay, so the list is cut to the
    // expected length before comparing.
    sent.resize(std::min(sent.size(), GetParam().requests.size()));
    EXPECT_EQ(sent, GetParam().requests);
    // Counts over the full record, which catches a repeated report or replay that the cut above
    // would hide. Home followed by Next must give 0, the other cases 1.
    EXPECT_EQ(FieldsOf(kFinish).size() + FieldsOf(kReplay).size(), GetParam().requests.empty() ? 0u : 1u);
    // Replay leaves the count at 0 and the other cases bring it to 1, so a second opening fails in
    // every case.
    EXPECT_LE(lobbyOpened, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Twice, ChapterFinishPresses,
    ::testing::Values(Presses{"NextTwice", {&UIChapterFinish::UI_Next, &UIChapterFinish::UI_Next}, {kFinish, kActions}},
                      Presses{"ReplayTwice", {&UIChapterFinish::UI_Reload, &UIChapterFinish::UI_Reload}, {kReplay}},
                      Presses{"NextReplayHome",
                              {&UIChapterFinish::UI_Next, &UIChapterFinish::UI_Reload, &UIChapterFinish::UI_Home},
                              {kFinish, kActions}},
                      Presses{"HomeTwiceThenNext",
                              {&UIChapterFinish::UI_Home, &UIChapterFinish::UI_Home, &UIChapterFinish::UI_Next},
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

/// The upload the HUD starts when the screen opens.
struct UploadCase {
    const char* name;
    // The status the server answers the first upload with; 0 sets no fault and lets it through.
    int status;
    // Whether the book's send time is renewed by the end of the test, after a retry if there was
    // one.
    bool stamped;
    // Whether the retry popup comes up after the first answer.
    bool offered;
};

void PrintTo(const UploadCase& c, std::ostream* os) { *os << c.name; }

class ChapterFinishUpload : public ChapterFinish, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(ChapterFinishUpload, TheStoredSaveGoesUpWhileTheScreenStaysUsable) {
    const base::DateTime before = base::DateTime::UtcNow();
    const base::DateTime sent = PlayerBooks().GetBookInfo(Nb()).Send().value;
    if (GetParam().status != 0) SetFault("BookSave", servers::Fault{.status = GetParam().status, .times = 1});
    // The working copy moved on past the last checkpoint; the stored save is what goes up.
    Player()->ProgressBooks().Get(Nb()).Variables().SetBool("unsaved", 0, true);
    // Goes to the HUD directly because Open() would wait for the upload, and the next two checks
    // need it still running.
    hud->ChapterFinish(Nb(), 0, "Chapter 1", {}, {}, {});
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "the screen does not wait for the upload";
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(testsupport::StepUntil([&] { return !Waiting(); }));
    Step(2);
    EXPECT_EQ(RepeatShown(), GetParam().offered);
    if (GetParam().offered) Repeat()->UI_Reconnect();
    ASSERT_TRUE(testsupport::StepUntil([&] { return !Waiting() && !RepeatShown(); }));
    Step(2);
    const auto uploads = FieldsOf(kUpload);
    ASSERT_EQ(uploads.size(), GetParam().offered ? 2u : 1u);
    // Field 0 holds the save and field 2 its modify time. "kept" was stored before the scene
    // loaded, while "unsaved" exists only in the progress copy.
    EXPECT_NE(uploads[0][0].second.find("kept"), std::string::npos);
    EXPECT_EQ(uploads[0][0].second.find("unsaved"), std::string::npos) << "not the working copy";
    EXPECT_EQ(uploads[0][2], (std::pair<std::string, std::string>{"client_updated_at", "2026-03-04 10:20:30"}));
    const base::DateTime now = PlayerBooks().GetBookInfo(Nb()).Send().value;
    if (GetParam().stamped) {
        EXPECT_GE(now, before);
    } else {
        // A refused upload must leave the old send time in place.
        EXPECT_EQ(now, sent);
    }
    EXPECT_EQ(lobbyOpened, 0);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

// A 500 ends after one upload with no popup and the old send time. A 503 offers the retry, which
// makes two uploads and renews the time.
INSTANTIATE_TEST_SUITE_P(Answers, ChapterFinishUpload,
                         ::testing::Values(UploadCase{"Stored", 0, true, false}, UploadCase{"Refused500", 500, false, false},
                                           UploadCase{"Busy503ThenRetried", 503, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChapterFinish, GivingUpOnTheOpeningUploadSavesAndLeaves) {
    SetFault("BookSave", servers::Fault{.status = 503, .times = 1});
    hud->ChapterFinish(Nb(), 0, "Chapter 1", {}, {}, {});
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    Repeat()->UI_Hide();
    ASSERT_TRUE(testsupport::StepUntil([&] { return InLobby(); }));
    // Two uploads: the refused one from opening the screen and the save made on leaving. Sent() is
    // used here because the first one counts as well.
    EXPECT_EQ(Sent(), (std::vector<std::string>{kUpload, kUpload}));
}

/// The finish screen at the phone's full size.
class ChapterFinishPicture : public ChapterFinish {
protected:
    void SetUp() override {
        ChapterFinish::SetUp();
        // The display is opened after the base SetUp, so the scene and the screen already exist.
        OpenPhoneSizeDisplay();
    }
};

// Beyond finding the two sprites and opening the screen, this test compares nothing: its result is
// the saved picture.
TEST_F(ChapterFinishPicture, TheSummaryDrawsAtFullSize) {
    Talewind::Configs::SpriteReference courage;
    Talewind::Configs::SpriteReference max;
    ASSERT_TRUE(config->TryGetBookCharacteristicSprite(Nb(), Talewind::Game::Characteristics::Characteristic::Item::Of("courage"), courage));
    ASSERT_TRUE(config->TryGetBookSympathySprite(Nb(), Talewind::Game::Sympathies::Sympathy::Item::Of("max"), max));
    Open(0, "Chapter 1: The Pier",
         {Value(5, 2, Talewind::Configs::LoadSprite(courage)), Value(1, -3), Value(4, 0)},
         {{3, 3, Talewind::Configs::LoadSprite(max)}}, {{true, "Find the lighthouse key"}, {false, "Catch the last ferry"}});
    // Hides the HUD's game controls, then lets 30 frames pass before the picture is taken.
    hud->HideGameUIs();
    Step(30);
    SaveScreen("game-chapter-finish.png");
}

} // namespace
} // namespace nodescreenstest
