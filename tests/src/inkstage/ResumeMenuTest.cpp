// The chapter-end summary from its registered layout on the 1080x1920 canvas, over a compiled chapter:
// the book's and the chapter's lines with their values and changes, the stars, the rate request, and
// the one continue that grants the reward and moves on.
#include "RunnerScene.h"
#include "content/localisation/LocalizationPackage.h"
#include "di/DiContainer.h"
#include "engine/Device.h"
#include "foundation/ui/DialogueProviders.h"
#include "ink/ChapterStory.h"
#include "inkrt/Story.h"
#include "inkstage/InkStageViews.h"
#include "menus/MAnalytics.h"
#include "menus/UiResumeMenu.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind::testing {
namespace {

using Analytics::MAnalytics;
using ::Talewind::Localization::LocalizationPackage;

// Records only show and hide, in the order they come, because the summary's opening and closing
// are checked by that sequence. The three layout setters do nothing and leave no trace in `calls`.
class InfoPanelDouble : public IInfoPanel {
public:
    void ShowLayout() override { calls.push_back("show"); }
    void HideLayout() override { calls.push_back("hide"); }
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}
    std::vector<std::string> calls;
};

// Stands in for the popup: it keeps the text and the yes callback of the short `ShowDialog` so
// that a test can answer later. The no callback is dropped, and the longer overload records
// nothing, so a dialog opened through that one would leave `texts` empty.
class DialogDouble : public IDialogueUIProvider {
public:
    void ShowDialog(const std::string& text, std::function<void()> onYes, std::function<void()>) override {
        texts.push_back(text);
        // Only the latest callback is kept. `yes` is empty until a dialog has been shown, and
        // calling an empty std::function throws, so check `texts` first.
        yes = std::move(onYes);
    }
    void ShowDialog(const std::string&, const std::string&, const std::string&, std::function<void()>,
                    std::function<void()>, PopupButtonsLayout) override {}
    void Hide(bool) override {}
    std::vector<std::string> texts;
    std::function<void()> yes;
};

// Counts the grants instead of giving anything. The next-chapter listener in `SetUp` reads the
// count, which makes the order of reward and move visible.
class RewardDouble : public GoodsDouble {
public:
    void DoRewardOnFinishChapter() override { ++rewards; }
    int rewards = 0;
};

// The description key is built from the parameter, so `trust` looks up the term `Resume/trust` and
// shows as "Trust". An additional line takes its words from the keys in `descriptions` instead.
LibChapterResume Resume(const std::string& parameter, LibChapterResume::ResumeType type = LibChapterResume::ResumeType::BASE,
                        std::vector<ChapterResumeDesc> descriptions = {}) {
    LibChapterResume resume;
    resume.parameter = parameter;
    resume.desc = "Resume/" + parameter;
    resume.type = type;
    resume.descriptions = std::move(descriptions);
    return resume;
}

// Builds the menu from its registered layout with doubles for the panel, the dialog and the goods,
// and fills a book of two chapters. The first chapter has no lines of its own, so tests that look
// at lines open the second one.
class ResumeMenuTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunnerScene::UseFixtureResources();
        LocalizationPackage::SetTerms({{"Resume/trust", {{"English", "Trust"}}},
                                       {"Resume/carried", {{"English", "Carried"}}},
                                       {"Resume/Asked", {{"English", "You asked"}}},
                                       {"Resume/Quiet", {{"English", "You kept quiet"}}},
                                       {"RateApp/Title", {{"English", "Rate us?"}}}});
        bus = &container.InstallSignalBus();
        container.DeclareSignal<BackButtonPressedSignal>();
        container.DeclareSignal<MAnalytics::SendEventSignal>();
        // Events are copied into `events` as they are sent. The handler captures the fixture, so
        // the subscription is kept in `subscriptions` for `TearDown` to end.
        bus->Subscribe<MAnalytics::SendEventSignal>([this](const auto& e) { events.push_back(e); }).AddTo(subscriptions);
        // The casts make the container see the interface type that is bound, not the double's own
        // class. The doubles are members of the fixture, which owns them; only their addresses are
        // handed over.
        container.Bind<IInfoPanel>().FromInstance(static_cast<IInfoPanel*>(&infoPanel));
        container.Bind<IDialogueUIProvider>().FromInstance(static_cast<IDialogueUIProvider*>(&dialog));
        container.Bind<IGoodsProvider>().FromInstance(static_cast<IGoodsProvider*>(&goods));
        std::string failure;
        story = ChapterStory::Load("Books/runner/ch1.en.json", failure);
        ASSERT_NE(story, nullptr) << failure;

        book.id = 7;
        LibChapter first, second;
        first.name = "ch1";
        second.name = "ch2";
        // The second entry names a parameter the story does not have. It must give no line, so the
        // four entries of book and chapter show as three lines.
        second.resumes = {Resume("carried"), Resume("notInTheStory")};
        book.chapters = {first, second};
        // The two numbers bound the values a description covers. Both ranges touch 1, and the
        // expected lines settle who owns it: `asked` 0 shows "You kept quiet" off, while `asked` 1
        // already shows "You asked" on.
        const std::vector<ChapterResumeDesc> asked = {{0, 1, "Resume/Quiet", false}, {1, 2, "Resume/Asked", true}};
        book.resumes = {Resume("trust"), Resume("asked", LibChapterResume::ResumeType::ADDITIONAL, asked)};

        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        engine::GameObject* root = InkStageViews::Build("UiResumeMenu", canvas->transform());
        menu = root->GetComponent<UiResumeMenu>();
        // Injection comes before the object is switched on, so the menu has its providers by the
        // time it becomes active.
        container.InjectGameObject(root);
        root->SetActive(true);
        // The reward count is written down at the moment of the call. "reward 1" therefore proves
        // that the grant came first; moving on before it would record "reward 0".
        menu->OnGoToNextChapter.AddListener([this] { order.push_back("next chapter, reward " + std::to_string(goods.rewards)); });
    }
    void TearDown() override {
        // The subscription ends first, while the fixture members its handler writes to are still
        // alive.
        subscriptions.Dispose();
        story.reset();
        // The terms are set through a static call and would otherwise stay for the next test.
        LocalizationPackage::Reset();
        EngineTest::TearDown();
    }
    void Set(const char* name, int64_t value) { story->variablesState().set(name, inkrt::Value::makeInt(value)); }
    /// The lines as "title value change" or "text on|off", in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& ref : menu->Items()) {
            UiResumeItem* item = ref.Get();
            // The active base panel tells a valued line from an additional one; an additional line
            // has only its text and its on or off mark to report.
            if (item->basePanel->activeSelf()) {
                out.push_back(item->baseTitle->text() + " " + item->baseDesc->text() + " " + item->baseDescPlus->text());
            } else {
                out.push_back(item->additionalDesc->text() + (item->additionalEnabled->activeSelf() ? " on" : " off"));
            }
        }
        return out;
    }
    // Calls the button's handler directly, without any hit test, so a click reaches a button even
    // when its panel is hidden. The second click on continue depends on this.
    static void Click(ui::Button* button) {
        ui::PointerEventData e;
        button->OnPointerClick(e);
    }

    di::DiContainer container;
    di::SignalBus* bus = nullptr;
    InfoPanelDouble infoPanel;
    DialogDouble dialog;
    RewardDouble goods;
    std::unique_ptr<inkrt::Story> story;
    LibBook book;
    UiResumeMenu* menu = nullptr;
    std::vector<std::string> order;
    std::vector<MAnalytics::SendEventSignal> events;
    rx::CompositeDisposable subscriptions;
};

TEST_F(ResumeMenuTest, LinesShowTheBooksThenTheChaptersValuesWithTheirChanges) {
    struct Case {
        const char* what;
        int64_t trust, carried, asked;
        std::optional<ChapterResumeProfileData> previous;
        std::vector<std::string> lines;
    };
    // This profile knows `trust` but not `carried`. With 4 now against 7 before, trust shows (-3),
    // while carried 2 has nothing to be compared with and shows (+2).
    ChapterResumeProfileData fell;
    fell.inkVariables["trust"] = int64_t{7};
    const std::vector<Case> cases = {
        {"a first chapter counts from 0", 5, 0, 1, std::nullopt,
         {"Trust 5 (+5)", "You asked on", "Carried 0 (0)"}},
        {"a fall since the previous chapter; a value it lacks counts whole", 4, 2, 0, fell,
         {"Trust 4 (-3)", "You kept quiet off", "Carried 2 (+2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set("trust", c.trust);
        Set("carried", c.carried);
        Set("asked", c.asked);
        menu->Open(book, book.chapters[1], *story, c.previous ? &*c.previous : nullptr);
        EXPECT_TRUE(menu->body->activeSelf());
        EXPECT_EQ(menu->state(), Common::UI::UIBase::State::Open);
        EXPECT_EQ(Lines(), c.lines);
        // The menu has to be closed before the next case, because opening it while open changes
        // nothing.
        Click(menu->continueBtn.Get());
        Step();
        EXPECT_EQ(menu->Items().size(), c.lines.size());
    }
    // `trust` and `carried` make two base lines. If the second opening had added to the first
    // there would be four here, and two additional lines instead of one.
    EXPECT_EQ(menu->baseContainer->childCount(), 2) << "each opening replaces the lines";
    EXPECT_EQ(menu->additionalContainer->childCount(), 1);
}

TEST_F(ResumeMenuTest, ContinueClosesOnceGrantsTheRewardMovesOnAndReportsTheChaptersPosition) {
    menu->Open(book, book.chapters[1], *story, nullptr);
    // Changes the story under an open menu. The line still reads 5 afterwards, so the values are
    // taken when the menu opens, not while it is shown.
    Set("trust", 9);
    menu->Open(book, book.chapters[1], *story, nullptr);
    EXPECT_EQ(Lines().front(), "Trust 5 (+5)") << "a second opening while open changes nothing";
    EXPECT_EQ(infoPanel.calls, std::vector<std::string>{"hide"});

    Click(menu->continueBtn.Get());
    // The second click must find the menu already closed. Otherwise the checks below would see
    // another "show", another move with reward 2 and a second event.
    Click(menu->continueBtn.Get());
    EXPECT_FALSE(menu->isOpened());
    EXPECT_FALSE(menu->body->activeSelf());
    EXPECT_EQ(menu->state(), Common::UI::UIBase::State::Closed);
    EXPECT_EQ(infoPanel.calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(order, std::vector<std::string>{"next chapter, reward 1"});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, MAnalytics::EventType::ChapterFinished);
    // The chapter is reported by its place in the book counted from one: `ch2` has index 1 and is
    // sent as "2". The book goes out by its id.
    EXPECT_EQ(events[0].parameters, (std::vector<std::pair<std::string, std::string>>{{"book", "7"}, {"chapter", "2"}}));
}

TEST_F(ResumeMenuTest, TheLastTappedStarLightsItselfAndThoseBeforeIt) {
    ASSERT_EQ(menu->stars.size(), 5u);
    EXPECT_EQ(menu->StarsCount(), 0);
    auto lit = [this] {
        std::string out;
        // Draws the stars as a row, one character for each, so a gap in the lit run would show as
        // well as a wrong count.
        for (const auto& star : menu->enabledStars) out += star->activeSelf() ? '*' : '.';
        return out;
    };
    menu->Open(book, book.chapters[0], *story, nullptr);
    // Index 2 is the third star, so three are lit. Tapping index 0 afterwards has to switch two of
    // them off again.
    Click(menu->stars[2].Get());
    EXPECT_EQ(lit(), "***..");
    EXPECT_EQ(menu->StarsCount(), 3);
    Click(menu->stars[0].Get());
    EXPECT_EQ(lit(), "*....");
    EXPECT_EQ(menu->StarsCount(), 1);
    Click(menu->continueBtn.Get());
    menu->Open(book, book.chapters[1], *story, nullptr);
    EXPECT_EQ(lit(), "*....");
    EXPECT_EQ(menu->StarsCount(), 1) << "the stars keep their state into the next summary";
}

TEST_F(ResumeMenuTest, AChapterMarkedForFeedbackAsksToRateTheAppAndYesOpensTheStorePage) {
    menu->Open(book, book.chapters[0], *story, nullptr);
    // The first round runs with the mark off and is closed again, so that the later opening is not
    // ignored.
    Click(menu->continueBtn.Get());
    EXPECT_TRUE(dialog.texts.empty());
    book.chapters[0].showFeedbackAfterComplete = true;
    menu->Open(book, book.chapters[0], *story, nullptr);
    // The question comes with the opening itself; continue has not been clicked in this second
    // round.
    ASSERT_EQ(dialog.texts, std::vector<std::string>{"Rate us?"});
    // The list of opened addresses is reached through a static call and may hold earlier entries,
    // so only its growth by one is checked.
    const size_t before = engine::AppInfo::openedURLs().size();
    dialog.yes();
    ASSERT_EQ(engine::AppInfo::openedURLs().size(), before + 1);
    EXPECT_EQ(engine::AppInfo::openedURLs().back(), UiResumeMenu::kDefaultStoreUrl);
}

} // namespace
} // namespace Quorvane::Talewind::testing
