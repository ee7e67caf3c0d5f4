// The game controller's windows on the real game scene with its own HUD: the alerts over the story,
// the score toasts, and the name entry and chapter description, which wait until the dialogue hid.
#include "content/localisation/LocalizationData.h"
#include "nodeplayer/GameController.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UIChangedCharacteristic.h"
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
    void SetUp() override {
        GameSceneTest::SetUp();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
        testsupport::GameSceneDoubles::InstallWardrobe();
        LoadGameScene();
        game = Find<GameController>("Game");
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        testsupport::GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
    }

    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }
    static UI::UIDialog* Narrator() { return Find<UI::UIDialog>("GameCanvas/Dialogs/AuthorDialog"); }
    /// A narrator's line on screen, waiting for its tap.
    void ShowLine() {
        game->ShowAuthorDialog(0, nb, 0, BookBlockItem::Of("line"), {}, [] {});
        ASSERT_TRUE(StepUntil([] { return Shown(Narrator()) && Narrator()->CanvasGroup()->interactable; }));
    }
    SaveBookCharacter& WorkingCharacter(const std::string& id) {
        return game->Player()->ProgressBooks().Get(nb).characters.Get(Character::Item::Of(id));
    }
    SaveBookInfo& Info() { return game->Player()->Books().GetBookInfo(nb); }

    const Books::Book::Item nb = Books::Book::Item::Of("nb");
    GameController* game = nullptr;
};

TEST_F(Windows, AnAlertShowsOverTheBubbleWithItsTitleNamedAndItsTextALine) {
    struct Case {
        const char* window;
        void (GameController::*show)(const Books::Book::Item&, int32_t, const BookBlockItem&, const BookBlockItem&,
                                     const std::vector<std::string>&);
    };
    const Case cases[] = {{"GameCanvas/Windows/AlertDialog", &GameController::ShowAlertInfo},
                          {"GameCanvas/Windows/AlertSuccessDialog", &GameController::ShowAlertSuccess}};
    ShowLine();
    WorkingCharacter("anna").name.Set(0, "Ann");
    for (const Case& c : cases) {
        auto* alert = Find<UI::UIAlertDialog>(c.window);
        // The title is not formatted ("{0}" stays); the text is, and both get the names.
        (game->*c.show)(nb, 0, BookBlockItem::Of("hello"), BookBlockItem::Of("question"), {"x"});
        EXPECT_TRUE(Shown(alert)) << c.window << ": shown in the call";
        EXPECT_EQ(alert->titleText.Get()->text(), "Привет, {0}!") << c.window;
        EXPECT_EQ(alert->text.Get()->text(), "Where to, Ann?") << c.window;
        (game->*c.show)(nb, 0, BookBlockItem::Of("tags"), BookBlockItem::Of("hello"), {"Bo"});
        EXPECT_EQ(alert->titleText.Get()->text(), "Ann meets Анна and <nobody>.") << c.window;
        EXPECT_EQ(alert->text.Get()->text(), "Привет, Bo!") << c.window;
    }
    EXPECT_TRUE(Shown(Narrator()) && Narrator()->CanvasGroup()->interactable) << "the bubble is not hidden";
    Step(3);
    EXPECT_TRUE(Shown(Narrator()));
}

TEST_F(Windows, AScoreToastShowsTheConfiguredPictureAndTheChangeOnItsSide) {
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
        EXPECT_EQ(toast->countText.Get()->text(), std::to_string(c.value)) << c.key;
        EXPECT_EQ(toast->image.Get()->sprite() != nullptr, c.picture) << c.key;
        toast->gameObject()->SetActive(false);
    }
}

TEST_F(Windows, AToastForAScoreTheBookLacksLogsAndShowsNothing) {
    ExpectLogged("Can't find sprite for nb");
    game->ShowChangeSympathy(nb, Sympathies::Sympathy::Item::Of("ghost"), 4);
    game->ShowChangeCharacteristic(nb, Characteristics::Characteristic::Item::Of("luck"), -4);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find sprite for nb ghost"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find sprite for nb luck"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find book nb sympathy ghost"), 1u);
    for (const char* toast : {"ChangedCharacteristicPositive", "ChangedCharacteristicNegative", "ChangedSympathyPositive",
                              "ChangedSympathyNegative"}) {
        EXPECT_FALSE(Shown(Find<UI::UIChangedValue>(std::string("GameCanvas/Hud/") + toast))) << toast;
    }
}

TEST_F(Windows, TheNameWindowOpensAfterTheDialogueHidWithTheDisplayNameNotTheTypedOne) {
    struct Case {
        const char* displayName;
        std::string placeholder;
    };
    const Case cases[] = {{"names/saved", "Незнакомец"}, {"", "Анна"}};
    auto* window = Find<UI::UISetNameDialog>("GameCanvas/Windows/SetNameDialog");
    for (const Case& c : cases) {
        WorkingCharacter("anna").name.Set(0, "Zed");
        WorkingCharacter("anna").displayName.Set(0, c.displayName);
        ShowLine();
        std::vector<std::string> names;
        game->ShowSetName(nb, 0, Character::Item::Of("anna"), [&](const std::string& name) { names.push_back(name); });
        Info().language = Language::English; // the language read at the call is the one used
        Step(30);
        EXPECT_FALSE(Shown(window)) << "not while the bubble hides";
        ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
        EXPECT_FALSE(Shown(Narrator()));
        EXPECT_EQ(window->placeholder.Get()->text(), c.placeholder);
        window->input.Get()->SetText("Mira");
        window->UI_SetName();
        ASSERT_TRUE(StepUntil([&] { return !names.empty(); }));
        EXPECT_EQ(names, std::vector<std::string>{"Mira"});
        EXPECT_EQ(WorkingCharacter("anna").name.Get(0, ""), "Zed") << "storing the name is the node's";
        Info().language = Language::Russian;
    }
}

TEST_F(Windows, TheDescriptionOpensAfterTheDialogueHidWithPlainTextsInTheCallsLanguage) {
    auto* window = Find<UI::UIChapterDescriptionDialog>("GameCanvas/Windows/ChapterDescriptionDialog");
    auto* hud = Find<UI::UIGame>("GameCanvas/Hud");
    ShowLine();
    int closed = 0;
    Info().language = Language::English;
    game->ShowChapterDescription(nb, 0, BookBlockItem::Of("hello"), BookBlockItem::Of("tags"), [&] { ++closed; });
    Info().language = Language::Russian;
    EXPECT_FALSE(Shown(window));
    ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
    EXPECT_FALSE(Shown(Narrator()));
    EXPECT_EQ(window->label.Get()->text(), "Hello, {0}!");
    EXPECT_EQ(window->description.Get()->text(), "<anna> meets <bea> and <nobody>.");
    EXPECT_FALSE(hud->hidableLayout.front().Get()->activeSelf()) << "the HUD is hidden under it";
    window->UI_Close();
    ASSERT_TRUE(StepUntil([&] { return closed == 1; }));
    EXPECT_TRUE(hud->hidableLayout.front().Get()->activeSelf());

    // A missing block gives an empty text, shown all the same.
    game->ShowChapterDescription(nb, 0, BookBlockItem::Of("nothing"), BookBlockItem::Of(""), [&] { ++closed; });
    ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
    EXPECT_EQ(window->label.Get()->text(), "");
    EXPECT_EQ(window->description.Get()->text(), "");
}

} // namespace
