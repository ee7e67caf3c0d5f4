// The book-flow and graphic-choice tags through the real chapter runner on a compiled chapter
// (tests/fixtures/inkstage/flow.en.ink), driven by the reader's taps and Step.
#include "StageContent.h"

#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationPackage.h"
#include "inkstage/SpineCharacterSetup.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using ::Talewind::Localization::LocalizationPackage;
using Texts = std::vector<std::string>;

class BookFlowChapterTest : public ChapterTest {
protected:
    BookFlowChapterTest() : ChapterTest("flow") {}
    void SetUp() override {
        ChapterTest::SetUp();
        LocalizationPackage::SetTerms({{"General/ChapNum", {{"English", "Chapter"}, {"Russian", "Глава"}}},
                                       {"Books/flow/ch1", {{"English", "The Harbour"}, {"Russian", "Гавань"}}}});
        LocalizationPackage::SetCurrentLanguage("Russian"); // the app's language is not the reading language
        LibBook& book = scene->book;
        book.chapters[0].description = "Books/flow/ch1";
        book.itemsAtlasName = "items";
        for (const char* name : {"ring", "letter", "card_back"}) {
            LibItem item;
            item.name = name;
            item.icon = std::string(name) == "card_back" ? "ring" : name;
            book.items.push_back(item);
        }
    }
    void TearDown() override {
        LocalizationPackage::Reset();
        ChapterTest::TearDown();
    }
    bool Shows(const std::string& words) const { return LastText().find(words) != std::string::npos; }
    /// The graphic choices' calls that start with `prefix`.
    Texts Cards(const std::string& prefix) const {
        Texts out;
        for (const auto& call : scene->tarot.calls) {
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        }
        return out;
    }
};

TEST_F(BookFlowChapterTest, AChapterRestoresItsStageShowsItsTitleCardWaitsMarksActsAndEnds) {
    scene->profile.location = "park";
    scene->profile.music = "harbour_theme";
    size_t musicAtLocation = 99;
    rx::CompositeDisposable watch;
    scene->bus->Subscribe<LocationChangedSignal>([&](const LocationChangedSignal&) {
        musicAtLocation = scene->sound.music.size();
    }).AddTo(watch);

    runnerScene->Start();
    UIGameplay* gameplay = scene->gameplay;
    ASSERT_TRUE(StepUntil([&] { return gameplay->startTitle->gameObject()->activeSelf(); }));
    // InitBook ran first: the hero, then the location, then the music.
    EXPECT_NE(characters->MainCharacter.Get(), nullptr);
    EXPECT_EQ(locations->CurrentLocationName(), "park");
    EXPECT_EQ(musicAtLocation, 0u);
    EXPECT_EQ(scene->sound.music, Texts{"harbour_theme"});
    EXPECT_EQ(scene->profile.equipment, std::nullopt) << "the book's start without an outfit: no dressing";

    // The title card of chapter 0 + 1, its description in the reading language; the line waits for it.
    EXPECT_EQ(gameplay->chapterNum->text(), "Глава 1");
    EXPECT_EQ(gameplay->chapterTitle->text(), "The Harbour");
    Step(120);
    EXPECT_EQ(LastText(), "");
    gameplay->HideStartTitle();
    ASSERT_TRUE(StepUntil([&] { return Shows("Here we are."); }));

    Step(30);
    runnerScene->Tap();
    EXPECT_NEAR(SecondsUntilText("Wait for it."), 1.5, 0.1) << "WaitTime(1.5)";
    Step(30);
    runnerScene->Tap();
    EXPECT_LT(SecondsUntilText("The second act."), 0.1) << "SetAct(2) completes at once";
}

TEST_F(BookFlowChapterTest, ATimedGraphicChoiceGetsItsLinesCardsAnUntimedOneDoesNot) {
    runnerScene->Start();
    ASSERT_TRUE(StepUntil([&] { return scene->gameplay->startTitle->gameObject()->activeSelf(); }));
    scene->gameplay->HideStartTitle();
    ASSERT_TRUE(StepUntil([&] { return Shows("Here we are."); }));
    for (const char* words : {"Wait for it.", "The second act.", "Three cards, three roads."}) {
        Step(30);
        runnerScene->Tap();
        ASSERT_GE(SecondsUntilText(words), 0) << words;
    }
    // "ShowGraphicChoices(card_back)@0": the runner goes on to the line's answers at once.
    ASSERT_TRUE(StepUntil([&] { return !Cards("Show").empty() && !Cards("AddChoice").empty(); }));
    EXPECT_EQ(Cards("AddChoice"), (Texts{"AddChoice(ring,0,0)", "AddChoice(letter,1,0)", "AddChoice(nothing,2,0)"}));
    EXPECT_EQ(Cards("Init"), Texts{"Init(card_back)"});
    EXPECT_TRUE(runnerScene->PanelCalls("AddChoice").empty());
    // The cards hand back the reader's pick as the screen does.
    runnerScene->Answer(1);
    scene->tarot.RaiseOnHide();
    ASSERT_TRUE(StepUntil([&] { return Shows("The letter it is."); }));
    EXPECT_EQ(scene->container.Resolve<ChoicesFactory::IChoices>(), &scene->panel);

    // Without a time the answers wait behind the command: the cards are shown without any.
    Step(30);
    runnerScene->Tap();
    ASSERT_TRUE(StepUntil([&] { return Cards("Show").size() == 2; }));
    Step(60);
    EXPECT_EQ(Cards("AddChoice").size(), 3u);
    scene->tarot.RaiseOnHide();
    ASSERT_TRUE(StepUntil([&] { return !runnerScene->PanelCalls("AddChoice").empty(); }));
    EXPECT_EQ(runnerScene->PanelCalls("AddChoice"), (Texts{"AddChoice(letter,0,0)", "AddChoice(ring,1,0)"}))
        << "they reach the ordinary choices once the cards are gone";

    // CompleteChapter runs before the line it stands on.
    runnerScene->Answer(0);
    ASSERT_TRUE(StepUntil([&] { return !runnerScene->resumeMenu->opened.empty(); }));
    EXPECT_FALSE(Shows("That was all.")) << "the summary opened before the line was shown";
    ASSERT_TRUE(StepUntil([&] { return Shows("That was all."); }));
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
