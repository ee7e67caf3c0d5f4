// The game controller's windows on the real game scene with its own HUD: the alerts over the story,
// the score toasts, and the name entry, chapter description and chapter-finish screen with its
// summary, which wait until the dialogue hid.
#include "content/localisation/LocalizationData.h"
#include "nodeplayer/GameController.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UIChangedCharacteristic.h"
#include "nodescreens/UIChapterFinish.h"
#include "nodescreens/UIGame.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"
#include "ui/Image.h"

#include "support/GameSceneDoubles.h"
#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Characters::Character;
using Talewind::BookBlocks::BookBlockItem;
using Talewind::Localization::Language;
using testsupport::StepUntil;

class Windows : public testsupport::GameSceneTest {
protected:
    // The wardrobe doubles are installed and the localisation instance is cleared before the scene
    // loads, so nothing in the scene starts on data left by an earlier test. The assertion is
    // fatal, and a fatal failure in SetUp makes gtest skip the test body, so the tests may use
    // `game` without a check.
    void SetUp() override {
        GameSceneTest::SetUp();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
        testsupport::GameSceneDoubles::InstallWardrobe();
        LoadGameScene();
        game = Find<GameController>("Game");
        ASSERT_NE(game, nullptr);
    }
    // Clears the localisation instance once more after the base teardown, because it is
    // process-wide state and would otherwise reach the next test.
    void TearDown() override {
        testsupport::GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
    }

    // Reads the object's own flag, not its parents': a window under an inactive parent would still
    // count as shown.
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }
    static UI::UIDialog* Narrator() { return Find<UI::UIDialog>("GameCanvas/Dialogs/AuthorDialog"); }
    /// A narrator's line on screen, waiting for its tap.
    void ShowLine() {
        // The completion is an empty callback because these tests never tap the line; they need a
        // dialogue on screen that the next call has to hide, or leave alone.
        game->ShowAuthorDialog(0, nb, 0, BookBlockItem::Of("line"), {}, [] {});
        // Being active is not enough: the bubble must also be interactable, so the wait covers its
        // appearing too. A fatal failure here leaves this helper alone, and the calling test goes
        // on.
        ASSERT_TRUE(StepUntil([] { return Shown(Narrator()) && Narrator()->CanvasGroup()->interactable; }));
    }
    // Returns a reference into the player's progress books, so a Set through it changes what the
    // controller reads on its next call.
    SaveBookCharacter& WorkingCharacter(const std::string& id) {
        return game->Player()->ProgressBooks().Get(nb).characters.Get(Character::Item::Of(id));
    }
    // Unlike WorkingCharacter this goes through Books(), not ProgressBooks(); the tests use it to
    // switch the language around a call.
    SaveBookInfo& Info() { return game->Player()->Books().GetBookInfo(nb); }

    const Books::Book::Item nb = Books::Book::Item::Of("nb");
    GameController* game = nullptr;
};

TEST_F(Windows, AnAlertShowsOverTheBubbleWithItsTitleNamedAndItsTextALine) {
    // The member pointer lets one loop body check both alert kinds, which take the same arguments
    // and must treat title and text alike.
    struct Case {
        const char* window;
        void (GameController::*show)(const Books::Book::Item&, int32_t, const BookBlockItem&, const BookBlockItem&,
                                     const std::vector<std::string>&);
    };
    const Case cases[] = {{"GameCanvas/Windows/AlertDialog", &GameController::ShowAlertInfo},
                          {"GameCanvas/Windows/AlertSuccessDialog", &GameController::ShowAlertSuccess}};
    ShowLine();
    // The typed name is stored for chapter 0, the same index the calls below pass, so the name
    // tags can resolve to it.
    WorkingCharacter("anna").name.Set(0, "Ann");
    for (const Case& c : cases) {
        auto* alert = Find<UI::UIAlertDialog>(c.window);
        // The title is not formatted ("{0}" stays); the text is, and both get the names.
        (game->*c.show)(nb, 0, BookBlockItem::Of("hello"), BookBlockItem::Of("question"), {"x"});
        // No frame is stepped between the call and this check, so an alert that waited for the
        // dialogue, as the other windows do, would fail here.
        EXPECT_TRUE(Shown(alert)) << c.window << ": shown in the call";
        EXPECT_EQ(alert->titleText.Get()->text(), "Привет, {0}!") << c.window;
        EXPECT_EQ(alert->text.Get()->text(), "Where to, Ann?") << c.window;
        (game->*c.show)(nb, 0, BookBlockItem::Of("tags"), BookBlockItem::Of("hello"), {"Bo"});
        // The raw block is "<anna> meets <bea> and <nobody>.": the first tag takes the typed name,
        // the second the character's own name, and a tag that matches no character stays as
        // written.
        EXPECT_EQ(alert->titleText.Get()->text(), "Ann meets Анна and <nobody>.") << c.window;
        // The blocks have changed places: "hello" is now the text, so its "{0}" is filled with
        // "Bo", while the same block kept its "{0}" as a title above.
        EXPECT_EQ(alert->text.Get()->text(), "Привет, Bo!") << c.window;
    }
    EXPECT_TRUE(Shown(Narrator()) && Narrator()->CanvasGroup()->interactable) << "the bubble is not hidden";
    // A few more frames would reveal a hide that was started by the alert but takes effect later.
    Step(3);
    EXPECT_TRUE(Shown(Narrator()));
}

TEST_F(Windows, AScoreToastShowsTheConfiguredPictureAndTheChangeOnItsSide) {
    // `picture` tells whether the toast must carry a sprite, and `toast` names the HUD object that
    // the sign of `value` selects. Zero belongs to the positive side, as the rows for "wit" and
    // "max" show.
    struct Case {
        bool sympathy;
        const char* key;
        int32_t value;
        const char* toast;
        bool picture;
    };
    const Case cases[] = {
        {false, "courage", 2, "ChangedCharacteristicPositive", true},
        {false, "courage", -3, "ChangedCharacteristicNegative", true},
        {false, "wit", 0, "ChangedCharacteristicPositive", false}, // configured without a picture
        {true, "max", 0, "ChangedSympathyPositive", true},
        {true, "max", -1, "ChangedSympathyNegative", true},
    };
    for (const Case& c : cases) {
        if (c.sympathy) {
            game->ShowChangeSympathy(nb, Sympathies::Sympathy::Item::Of(c.key), c.value);
        } else {
            game->ShowChangeCharacteristic(nb, Characteristics::Characteristic::Item::Of(c.key), c.value);
        }
        auto* toast = Find<UI::UIChangedValue>(std::string("GameCanvas/Hud/") + c.toast);
        EXPECT_TRUE(Shown(toast)) << c.key << " " << c.value;
        // The count is the plain signed number: -3 reads "-3", and 2 reads "2" without a plus
        // sign.
        EXPECT_EQ(toast->countText.Get()->text(), std::to_string(c.value)) << c.key;
        EXPECT_EQ(toast->image.Get()->sprite() != nullptr, c.picture) << c.key;
        // Hidden by hand because cases share toasts: "courage" 2 and "wit" 0 both use the positive
        // one, and a toast left active would make the later Shown check pass by itself.
        toast->gameObject()->SetActive(false);
    }
}

TEST_F(Windows, AToastForAScoreTheBookLacksLogsAndShowsNothing) {
    ExpectLogged("Can't find sprite for nb");
    game->ShowChangeSympathy(nb, Sympathies::Sympathy::Item::Of("ghost"), 4);
    game->ShowChangeCharacteristic(nb, Characteristics::Characteristic::Item::Of("luck"), -4);
    // Each failed call logs its own error with book and key, exactly once. The sympathy lookup
    // adds a warning, checked two lines below.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find sprite for nb ghost"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find sprite for nb luck"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find book nb sympathy ghost"), 1u);
    // Checks all four toasts, so a value shown on the wrong side or in the wrong kind is caught as
    // well as one shown in its usual place.
    for (const char* toast : {"ChangedCharacteristicPositive", "ChangedCharacteristicNegative", "ChangedSympathyPositive",
                              "ChangedSympathyNegative"}) {
        EXPECT_FALSE(Shown(Find<UI::UIChangedValue>(std::string("GameCanvas/Hud/") + toast))) << toast;
    }
}

TEST_F(Windows, TheNameWindowOpensAfterTheDialogueHidWithTheDisplayNameNotTheTypedOne) {
    // A display name that is a text key gives that key's text as the placeholder; an empty one
    // falls back to the character's own name.
    struct Case {
        const char* displayName;
        std::string placeholder;
    };
    const Case cases[] = {{"names/saved", "Незнакомец"}, {"", "Анна"}};
    auto* window = Find<UI::UISetNameDialog>("GameCanvas/Windows/SetNameDialog");
    for (const Case& c : cases) {
        // "Zed" is the typed name and must appear in neither placeholder; it is checked again at
        // the end to show that the window stores nothing.
        WorkingCharacter("anna").name.Set(0, "Zed");
        WorkingCharacter("anna").displayName.Set(0, c.displayName);
        ShowLine();
        std::vector<std::string> names;
        game->ShowSetName(nb, 0, Character::Item::Of("anna"), [&](const std::string& name) { names.push_back(name); });
        Info().language = Language::English; // the language read at the call is the one used
        // Thirty frames are still inside the bubble's hiding, so a window opened at the call or
        // soon after it would be seen here.
        Step(30);
        EXPECT_FALSE(Shown(window)) << "not while the bubble hides";
        ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
        EXPECT_FALSE(Shown(Narrator()));
        EXPECT_EQ(window->placeholder.Get()->text(), c.placeholder);
        window->input.Get()->SetText("Mira");
        window->UI_SetName();
        // The callback may come some frames after the button, hence the wait. Comparing the whole
        // vector then also proves that it ran once, not twice.
        ASSERT_TRUE(StepUntil([&] { return !names.empty(); }));
        EXPECT_EQ(names, std::vector<std::string>{"Mira"});
        EXPECT_EQ(WorkingCharacter("anna").name.Get(0, ""), "Zed") << "storing the name is the node's";
        // Puts the language back for the next case, whose expected placeholder is Russian and
        // whose language is read at its own call.
        Info().language = Language::Russian;
    }
}

TEST_F(Windows, TheDescriptionOpensAfterTheDialogueHidWithPlainTextsInTheCallsLanguage) {
    auto* window = Find<UI::UIChapterDescriptionDialog>("GameCanvas/Windows/ChapterDescriptionDialog");
    auto* hud = Find<UI::UIGame>("GameCanvas/Hud");
    ShowLine();
    int closed = 0;
    // English is set just for the duration of the call and Russian straight after, so the English
    // label below can come only from a language captured at the call, not when the window opens.
    Info().language = Language::English;
    game->ShowChapterDescription(nb, 0, BookBlockItem::Of("hello"), BookBlockItem::Of("tags"), [&] { ++closed; });
    Info().language = Language::Russian;
    EXPECT_FALSE(Shown(window));
    ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
    EXPECT_FALSE(Shown(Narrator()));
    // "{0}" and the angle-bracket tags survive: this window neither formats its texts nor puts in
    // names, unlike the alert's text.
    EXPECT_EQ(window->label.Get()->text(), "Hello, {0}!");
    EXPECT_EQ(window->description.Get()->text(), "<anna> meets <bea> and <nobody>.");
    EXPECT_FALSE(hud->hidableLayout.front().Get()->activeSelf()) << "the HUD is hidden under it";
    window->UI_Close();
    // The completion is awaited rather than expected inside UI_Close, and the HUD must be back by
    // the time it has run.
    ASSERT_TRUE(StepUntil([&] { return closed == 1; }));
    EXPECT_TRUE(hud->hidableLayout.front().Get()->activeSelf());

    // A missing block gives an empty text, shown all the same.
    game->ShowChapterDescription(nb, 0, BookBlockItem::Of("nothing"), BookBlockItem::Of(""), [&] { ++closed; });
    // No dialogue is on screen this time, yet the test still waits, as it makes no claim that the
    // window opens within the call.
    ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
    EXPECT_EQ(window->label.Get()->text(), "");
    EXPECT_EQ(window->description.Get()->text(), "");
}

// Adds readers that turn the finish screen's lists into short strings, so that a test compares
// order, numbers, badges and pictures in a single expectation.
class Finish : public Windows {
protected:
    static UI::UIChapterFinish* Screen() { return Find<UI::UIChapterFinish>("GameCanvas/ChapterFinish"); }
    /// "count badge" of a value line ("3 +3", "0", "-2 -2"), with "*" when it has a picture.
    static std::string Line(UI::UIChapterFinishValueItem* line) {
        // The count is the total and the badge the change. For example, a total of 5 with no
        // change in the chapter reads "5", while -1 reached in this chapter reads "-1 -1". Showing
        // both badges at once would give two suffixes and fail the comparison.
        std::string text = line->countText.Get()->text();
        if (line->positive.Get()->activeSelf()) text += " " + line->positiveText.Get()->text();
        if (line->negative.Get()->activeSelf()) text += " " + line->negativeText.Get()->text();
        if (line->image.Get()->sprite()) text += "*";
        return text;
    }
    // A template because the characteristic and sympathy lists may hold different item types; each
    // must convert to UIChapterFinishValueItem for Line.
    template <class Item>
    static std::vector<std::string> Lines(const std::vector<engine::ObjectRef<Item>>& items) {
        std::vector<std::string> lines;
        for (const auto& item : items) lines.push_back(Line(item.Get()));
        return lines;
    }
    static std::vector<std::string> Goals() {
        std::vector<std::string> goals;
        for (const auto& item : Screen()->purposeItems) {
            // Whether a goal was passed is read from its `active` object, so the prefix reflects
            // what the player sees and not the flag that was handed in.
            goals.push_back(std::string(item.Get()->active.Get()->activeSelf() ? "passed: " : "missed: ") +
                            item.Get()->text.Get()->text());
        }
        return goals;
    }
    // The title is "hello" in every call, so the tests can tell the language from the label. The
    // order of `sympathies` is kept, since the screen must list them in that order.
    void FinishChapter(int32_t chapter, std::vector<std::string> sympathies, std::vector<GameController::ChapterPurpose> goals) {
        std::vector<Sympathies::Sympathy::Item> keys;
        for (const auto& id : sympathies) keys.push_back(Sympathies::Sympathy::Item::Of(id));
        game->ChapterFinish(nb, chapter, BookBlockItem::Of("hello"), keys, goals);
    }
    // The working save that the finish screen reads its scores from; the tests fill it before
    // calling FinishChapter.
    SaveBook& Working() { return game->Player()->ProgressBooks().Get(nb); }
};

TEST_F(Finish, AtChapterZeroEachValueIsItsOwnChangeInConfigurationThenNodeOrder) {
    using Characteristics::Characteristic;
    // With no earlier chapter to subtract, the total equals the change: 3 gives "3 +3" and -2
    // gives "-2 -2".
    Working().Characteristics().Add(Characteristic::Item::Of("courage"), 0, 3);
    Working().Sympathies().Add(Sympathies::Sympathy::Item::Of("max"), 0, -2);
    Working().Characteristics().Add(Characteristic::Item::Of("courage"), 1, 50); // a later chapter: not counted
    // "ghost" is unknown to the book and comes first on purpose: it must neither be dropped nor
    // moved behind "max". The block "nowhere" does not exist, so its goal is listed with an empty
    // text.
    FinishChapter(0, {"ghost", "max"},
            {{true, BookBlockItem::Of("line")}, {false, BookBlockItem::Of("tags")}, {false, BookBlockItem::Of("nowhere")}});
    ASSERT_TRUE(StepUntil([] { return Shown(Screen()); }));
    EXPECT_EQ(Screen()->label.Get()->text(), "Привет, {0}!") << "the title as written";
    EXPECT_EQ(Lines(Screen()->characteristicItems), (std::vector<std::string>{"3 +3*", "0"}))
        << "courage, then wit (configured without a picture)";
    EXPECT_EQ(Lines(Screen()->sympathyItems), (std::vector<std::string>{"0", "-2 -2*"}))
        << "as the node lists them; a sympathy the book lacks has no picture";
    EXPECT_EQ(Goals(), (std::vector<std::string>{"passed: Good morning.", "missed: <anna> meets <bea> and <nobody>.",
                                                 "missed: "}));
    // Unlike the score toasts, which log an error for a missing sprite, the summary accepts one
    // silently, although "wit" and "ghost" both lack a picture.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find sprite"), 0u) << "the summary logs no missing picture";
    EXPECT_EQ(Working().Characteristics().Get(Characteristic::Item::Of("courage"), 0, 0), 3) << "nothing saved";
}

TEST_F(Finish, ALaterChapterShowsTheChangeSinceTheChapterBefore) {
    using Characteristics::Characteristic;
    // Despite its name this is the store of all characteristics; "wit" is set through it as well.
    auto& courage = Working().Characteristics();
    // Add builds on the value carried from the chapter before: 2 in chapter 0 plus 3 in chapter 1
    // make 5. Chapter 2 changes nothing, so the line is "5*" without a badge. "wit" is set to -1
    // in chapter 2 itself, from 0, hence "-1 -1".
    courage.Add(Characteristic::Item::Of("courage"), 0, 2);
    courage.Add(Characteristic::Item::Of("courage"), 1, 3);
    courage.Set(Characteristic::Item::Of("wit"), 2, -1);
    Working().Sympathies().Add(Sympathies::Sympathy::Item::Of("max"), 1, 4);
    FinishChapter(2, {"max"}, {});
    ASSERT_TRUE(StepUntil([] { return Shown(Screen()); }));
    EXPECT_EQ(Lines(Screen()->characteristicItems), (std::vector<std::string>{"5*", "-1 -1"}));
    EXPECT_EQ(Lines(Screen()->sympathyItems), (std::vector<std::string>{"4*"})) << "no change in chapter 2";
    EXPECT_TRUE(Goals().empty());
}

TEST_F(Finish, TheScreenOpensOnceTheDialogueHidOverAHiddenHudInTheCallsLanguage) {
    auto* hud = Find<UI::UIGame>("GameCanvas/Hud");
    ShowLine();
    Info().language = Language::English;
    FinishChapter(0, {}, {{true, BookBlockItem::Of("hello")}});
    Info().language = Language::Russian;
    Step(30);
    EXPECT_FALSE(Shown(Screen())) << "not while the bubble hides";
    // The HUD stays until the screen opens; hiding it already at the call would leave the player
    // with neither during the bubble's hiding.
    EXPECT_TRUE(hud->hidableLayout.front().Get()->activeSelf());
    ASSERT_TRUE(StepUntil([] { return Shown(Screen()); }));
    EXPECT_FALSE(Shown(Narrator()));
    // Checks every hidable part, where the description test looks at the first one alone.
    for (const auto& part : hud->hidableLayout) EXPECT_FALSE(part.Get()->activeSelf());
    EXPECT_EQ(Screen()->label.Get()->text(), "Hello, {0}!");
    EXPECT_EQ(Goals(), (std::vector<std::string>{"passed: Hello, {0}!"}));
    // The screen must also be told which book and chapter it stands for, not just receive the
    // texts.
    EXPECT_EQ(Screen()->bookItem, nb);
    EXPECT_EQ(Screen()->chapterIndex, 0);
}

} // namespace
