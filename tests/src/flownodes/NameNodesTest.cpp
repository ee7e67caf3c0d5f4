// Character name and look nodes over the real game scene and its HUD, through Step and taps: the name
// entry waiting for the window, names and display names in force by chapter as speaker labels and in
// the name window, the side chosen again, and looks the character lacks.
#include "HudScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace flownodes_test;
using Talewind::BookBlocks::BookBlockItem;
using Talewind::Game::CharacterSide;
using Talewind::Game::SaveBookCharacter;
using Talewind::Game::Characters::Character;
using testsupport::StepUntil;

// One graph holds all the nodes without connections between them; a test calls a node by its id
// and watches what that single node does.
class Names : public HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        // Builds a node record whose settings name a character. The field differs between the
        // classes, hence `field`. `more` lands inside the settings object after the character, so
        // it must begin with a comma.
        auto character = [](const char* id, const char* shortName, const char* field, const char* who,
                            const std::string& more = "") {
            return NodeRecord(id, shortName, std::string(R"(, "settings": {")") + field + R"(": {"id": ")" + who + "\"}" + more + "}");
        };
        // "auto" is the side node with no side given, which stands for Default. "dusk" and "tall"
        // are looks the girl does not have, "night" is one she has.
        graph = Nodes(character("main", "SetBookMainCharacterNameFlowNode", "mainCharacterItem", "anna") + "," +
                      character("name", "SetBookCharacterNameFlowNode", "character", "bea") + "," +
                      character("display", "SetBookCharacterDisplayNameFlowNode", "characterItem", "anna",
                                R"(, "displayName": "names/saved")") +
                      "," + character("right", "SetBookCharacterSideFlowNode", "characterItem", "anna", R"(, "side": 2)") +
                      "," + character("auto", "SetBookCharacterSideFlowNode", "characterItem", "anna") + "," +
                      character("dusk", "SetBookCharacterAppearanceFlowNode", "characterItem", "girl",
                                R"(, "appearanceItem": {"id": "dusk"})") +
                      "," +
                      character("night", "SetBookCharacterAppearanceFlowNode", "characterItem", "girl",
                                R"(, "appearanceItem": {"id": "night"})") +
                      "," +
                      character("tall", "SetBookCharacterVariantFlowNode", "characterItem", "girl",
                                R"(, "variantItem": {"id": "tall"})") +
                      "," + character("label", "GetBookCharacterNameFlowNode", "characterItem", "anna"));
    }

    // The nodes read the chapter from this variable, while direct calls to the game take it as an
    // argument; a test must keep the two in step itself.
    void At(int32_t chapter) { graph->blackboard().SetValue<int32_t>("ChapterIndex", chapter); }
    /// Runs the name-entry node `id` at `chapter`, types `typed` and taps the confirm; returns once the
    /// node went on.
    void EnterName(const char* id, int32_t chapter, const std::string& typed) {
        Probe* next = ProbeOn(graph, id, "Out");
        At(chapter);
        Call(graph, id);
        // Being visible is not enough: the window must also accept input before the text is typed
        // and the confirm tapped.
        ASSERT_TRUE(StepUntil([] { return Shown(NameWindow()) && NameWindow()->CanvasGroup()->interactable; }));
        NameWindow()->input.Get()->SetText(typed);
        Tap(NameWindow());
        ASSERT_TRUE(StepUntil([&] { return next->calls == 1; }));
    }
    // Leaves the graph at `chapter`, so a test that goes on to call a node has to set its own
    // chapter again. "(none)" keeps a missing text apart from an empty one.
    std::string Label(int32_t chapter) {
        At(chapter);
        return Read<flow::Text>(*graph->FindNode("label")).value_or("(none)");
    }
    /// The speaker's bubble of anna's line at `chapter` once it waits for its tap.
    Talewind::Game::UI::UICharacterDialog* SpeakerLine(int32_t chapter) {
        // Chapters 0 and 1 read one table, chapter 2 its own.
        const char* block = chapter == 2 ? "b1" : "line";
        // The empty callback means nothing follows the tap. The result is null if no line came to
        // wait, or if the one waiting is not a character's bubble; callers must check it.
        game->ShowCharacterDialog(0, nb, chapter, BookBlockItem::Of(block), {}, Character::Item::Of("anna"), "smile", [] {});
        if (!StepUntil([] { return Waiting() != nullptr; })) return nullptr;
        return dynamic_cast<Talewind::Game::UI::UICharacterDialog*>(Waiting());
    }
    // A reference into the working progress, so it shows what the nodes wrote without a save.
    SaveBookCharacter& Saved(const char* id) { return Working().Get(nb).characters.Get(Character::Item::Of(id)); }

    flow::Graph* graph = nullptr;
};

TEST_F(Names, TheNameEntryGoesOnAfterTheWindowHidAndStoresTheTextAtTheChapterOfThatMoment) {
    // Puts a dialogue on screen first, so that the name window has something to wait for.
    ShowLine();
    Probe* next = ProbeOn(graph, "main", "Out");
    Call(graph, "main");
    auto* node = graph->FindNode("main");
    EXPECT_EQ(node->status(), flow::Status::Running);
    EXPECT_FALSE(Shown(NameWindow())) << "the dialogue hides first";
    ASSERT_TRUE(StepUntil([] { return Shown(NameWindow()) && NameWindow()->CanvasGroup()->interactable; }));
    EXPECT_FALSE(Shown(Narrator()));
    // Nothing is typed yet; the placeholder offers the name in force.
    EXPECT_EQ(NameWindow()->placeholder.Get()->text(), "Анна");
    NameWindow()->input.Get()->SetText(" <b>Zoë</b> ");
    At(3); // the chapter changed while the window was up
    Tap(NameWindow());
    // Half a second after the tap the window is still on its way out, and the node waits for the
    // end of that.
    StepSeconds(0.5);
    EXPECT_EQ(next->calls, 0) << "not before the window has hidden";
    EXPECT_EQ(node->status(), flow::Status::Running);
    ASSERT_TRUE(StepUntil([&] { return next->calls == 1; }));
    EXPECT_FALSE(Shown(NameWindow()));
    EXPECT_EQ(node->status(), flow::Status::Success);
    // Neither the spaces nor the tags are stripped.
    EXPECT_EQ(Saved("anna").name.Get(3, "?"), " <b>Zoë</b> ") << "as typed";
    // The fallback "?" shows that nothing is in force at chapter 2: a value stored at 3 does not
    // reach back.
    EXPECT_EQ(Saved("anna").name.Get(2, "?"), "?") << "stored at the chapter read on the confirm";

    // An empty name is stored and reads as none.
    EnterName("name", 2, "");
    // One stored entry proves that the empty text was written and not dropped; the lookup below
    // still passes over it to the display name.
    EXPECT_EQ(Saved("bea").name.values.size(), 1u);
    EXPECT_EQ(game->GetCharacterName(nb, 2, Character::Item::Of("bea")), "Анна") << "bea shares anna's display name";
}

TEST_F(Names, ANameSetInAChapterIsTheLabelFromThereOnButNotInAnEarlierOne) {
    // Stored at chapter 2, and chapter 3 takes it over without an entry of its own.
    EnterName("main", 2, "Zed");
    EXPECT_EQ(Label(2), "Zed");
    EXPECT_EQ(Label(3), "Zed");
    EXPECT_EQ(Label(1), "Анна") << "chapter 1 played again";
    auto* bubble = SpeakerLine(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->characterName.Get()->text(), "Zed");
    // The line must be tapped away, or SpeakerLine would find the old bubble still waiting and
    // return it in place of the new one.
    Tap(bubble);
    Working().Get(nb).ClearChapter(1); // the replay of chapter 1
    bubble = SpeakerLine(1);
    ASSERT_NE(bubble, nullptr);
    // Makes sure this is the line of chapter 1 before its speaker is compared.
    EXPECT_EQ(bubble->text.Get()->text(), "Good morning.");
    EXPECT_EQ(bubble->characterName.Get()->text(), "Анна");
}

TEST_F(Names, ADisplayNameChangesThePlaceholderAndTheLabelWhileNoNameIsSet) {
    At(3);
    Call(graph, "display");
    // What is stored is the key of the display name; the label shows the text behind it.
    EXPECT_EQ(Saved("anna").displayName.Get(3, ""), "names/saved");
    EXPECT_EQ(Label(3), "Незнакомец");
    // The change holds from chapter 3 on, so chapter 2 keeps the old display name.
    EXPECT_EQ(Label(2), "Анна");
    Probe* named = ProbeOn(graph, "main", "Out");
    // Label(2) has just moved the graph to chapter 2, where the new display name does not apply.
    At(3);
    Call(graph, "main");
    ASSERT_TRUE(StepUntil([] { return Shown(NameWindow()) && NameWindow()->CanvasGroup()->interactable; }));
    EXPECT_EQ(NameWindow()->placeholder.Get()->text(), "Незнакомец");
    NameWindow()->input.Get()->SetText("Ann");
    Tap(NameWindow());
    ASSERT_TRUE(StepUntil([&] { return named->calls == 1; }));
    EXPECT_EQ(Label(3), "Ann") << "the typed name wins";
    EXPECT_EQ(NameWindow()->input.Get()->text(), "Ann");
}

TEST_F(Names, SideDefaultLetsTheChapterChooseAgain) {
    At(2);
    Call(graph, "right");
    auto* bubble = SpeakerLine(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject()->name, "CharacterRightDialog");
    Tap(bubble);
    Call(graph, "auto");
    // The fallback passed is Right, so Default can only come from a stored entry: the node writes
    // Default over the earlier side and does not merely remove it.
    EXPECT_EQ(Saved("anna").side.Get(2, CharacterSide::Right), CharacterSide::Default);
    bubble = SpeakerLine(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject()->name, "CharacterLeftDialog") << "anna leads chapter 2";
    // The other speaker of the chapter gets the opposite side.
    EXPECT_EQ(game->GetCharacterSide(nb, 2, Character::Item::Of("bea")), CharacterSide::Right);
}

TEST_F(Names, ALookTheCharacterLacksShowsItsDefault) {
    At(2);
    // Shows one line of the girl and returns how many errors it logged, counted as a difference
    // because the log runs through the whole test.
    auto girlLine = [&] {
        const size_t errors = log.Count(engine::LogType::Error);
        game->ShowCharacterDialog(0, nb, 2, BookBlockItem::Of("b1"), {}, Character::Item::Of("girl"), "smile", [] {});
        EXPECT_TRUE(StepUntil([] { return Waiting() != nullptr; }));
        // Gives the view time to be built, so that its errors are in before they are counted.
        StepSeconds(1);
        const size_t logged = log.Count(engine::LogType::Error) - errors;
        // Clears the line away, so that the next call waits for its own.
        if (Waiting()) Tap(Waiting());
        return logged;
    };
    // Neither look is offered by the character, so each falls back to its default when shown,
    // without an error.
    Call(graph, "dusk");
    Call(graph, "tall");
    EXPECT_EQ(girlLine(), 0u) << "the default appearance and variant";
    EXPECT_EQ(Saved("girl").appearance.Get(2).id, "dusk") << "stored as given";
    // An appearance the template offers is worn as it is: this one has no view for the variant.
    ExpectLogged("Girl: variantView night slim not found");
    // "night" exists and is therefore kept, while the stored variant "tall" still falls back to
    // "slim". The character has no view for night with slim, which gives the one error.
    Call(graph, "night");
    EXPECT_EQ(girlLine(), 1u);
}

} // namespace
