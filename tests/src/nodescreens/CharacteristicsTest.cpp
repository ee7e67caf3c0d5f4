/*
 * Drives the HUD panel that lists a book's characteristics, and the timed toasts for changed
 * values, inside the loaded game scene. The first fixture looks the panel, its lines and their
 * popups up afresh on each call, so its helpers work only after LoadGameScene. The second loads
 * the scene in its SetUp and steps chosen frame times to find the frame on which a toast hides.
 * Where an error or exception is expected, ExpectLogged comes before the action that logs it, and
 * the entry is then counted.
 */
#include "content/config/Sprites.h"
#include "content/localisation/TextLocalizer.h"
#include "engine/GameObject.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/UIChangedCharacteristic.h"
#include "nodescreens/UICharacteristics.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game::UI;
using Talewind::Game::PlayerController;
using Talewind::Game::Books::Book;
using Talewind::Game::Characteristics::Characteristic;

constexpr const char* kPanel = "GameCanvas/Hud/Characteristics";

class Characteristics : public testsupport::GameSceneTest {
protected:
    static UICharacteristics* Panel() { return Find<UICharacteristics>(kPanel); }
    static PlayerController* Player() { return Find<PlayerController>("Player"); }
    // The index is the position in the panel's own list; in the fixture book 0 is courage and 1 is
    // wit.
    static UIBookCharacteristicItem* Line(size_t index) { return Panel()->characteristicItems.at(index).Get(); }
    static std::string Count(size_t index) { return Line(index)->count.Get()->text(); }
    static bool PopupOpen(size_t index) { return Line(index)->characteristicPopup.Get()->IsOpen(); }
    static bool CloseZoneShown() { return Panel()->closeZone.Get()->activeSelf(); }
    // Reads the localization key and not the shown text, so the checks hold whatever the
    // language's translation says.
    static std::string PopupKey(size_t index, bool title) {
        UIBookCharacteristicPopup* popup = Line(index)->characteristicPopup.Get();
        return (title ? popup->title : popup->description).Get()->localizationKey;
    }
};

TEST_F(Characteristics, ThePanelHasALineForEachCharacteristicOfTheCurrentBook) {
    LoadGameScene();
    // Must stop the test on a mismatch, since the checks below index both lines.
    ASSERT_EQ(Panel()->characteristicItems.size(), 2u);
    EXPECT_EQ(Line(0)->characteristicItem, Characteristic::Item::Of("courage"));
    EXPECT_EQ(Line(1)->characteristicItem, Characteristic::Item::Of("wit"));
    EXPECT_EQ(Line(0)->bookItem, Book::Item::Of("nb"));
    EXPECT_EQ(Line(0)->gameObject()->transform()->parent(), Panel()->characteristicContainer.Get()->transform());
    ui::SpritePtr courage = Line(0)->image.Get()->sprite();
    ASSERT_NE(courage, nullptr);
    EXPECT_EQ(courage->texture->width(), 8);
    EXPECT_EQ(Line(1)->image.Get()->sprite(), nullptr) << "the template's picture stays";
    // The longer text proves the warning names wit; the shorter one would also match a warning for
    // courage, so a count of 1 for both leaves wit as the only line without a sprite.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find sprite for wit"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find sprite for"), 1u);
    EXPECT_EQ(Count(1), "0") << "a line without picture still shows its value";
}

TEST_F(Characteristics, TheCurrentBookMissingFromTheCatalogueLeavesThePanelEmpty) {
    struct Case {
        const char* book;
        const char* error;
    };
    for (const Case& c : {Case{"nb_lost", "Can't find book nb_lost"}, Case{"nb_unset", "nb_unset Book not set"},
                          Case{"nb_plain", nullptr}}) {
        SCOPED_TRACE(c.book);
        // The framework has already run SetUp once, so each round first ends the previous scene
        // and log and then starts fresh ones. The last SetUp is paired with the framework's own
        // TearDown.
        TearDown();
        SetUp();
        if (c.error) ExpectLogged(c.error);
        LoadGameScene(c.book);
        EXPECT_TRUE(Panel()->characteristicItems.empty());
        // The plain book has no error text, so for it the panel must be empty without logging an
        // error; the other two must log exactly their own.
        EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1u);
        }
    }
}

TEST_F(Characteristics, ALineShowsTheWorkingCopyAtTheStoredCurrentChapter) {
    LoadGameScene();
    PlayerController* player = Player();
    const Book::Item nb = Book::Item::Of("nb");
    const Characteristic::Item courage = Characteristic::Item::Of("courage");
    // The chapter index comes from the stored books while the values come from the working copy,
    // so the test has to write to both.
    player->Books().GetBookInfo(nb).currentChapterIndex = 2;
    auto& working = player->ProgressBooks().Get(nb).Characteristics();
    working.Add(courage, 1, 3);
    working.Add(courage, 3, 10); // a later chapter: not counted
    player->Books().Get(nb).Characteristics().Add(courage, 0, 100); // the stored saves: not shown
    // No refresh is asked for: a frame is enough for the line to show new values. With index 2 it
    // sums chapters 0 to 2, here 3; the 10 of chapter 3 is left out, and counting the stored 100
    // would give 103.
    Step();
    EXPECT_EQ(Count(0), "3");
    working.Add(courage, 2, -5);
    Step();
    EXPECT_EQ(Count(0), "-2");
    // Raising the index brings chapter 3 in: 3 - 5 + 10 = 8.
    player->Books().GetBookInfo(nb).currentChapterIndex = 3;
    Step();
    EXPECT_EQ(Count(0), "8");
}

TEST_F(Characteristics, TappingLinesSwapsTheirPopupsAndTheOpenOneClosesThemAll) {
    LoadGameScene();
    Step(2); // the column lays its lines out
    Tap(Line(0));
    EXPECT_TRUE(PopupOpen(0));
    EXPECT_TRUE(CloseZoneShown());
    EXPECT_EQ(PopupKey(0, true), "nb/courage");
    EXPECT_EQ(PopupKey(0, false), "nb/courage/about");

    Tap(Line(1));
    EXPECT_FALSE(PopupOpen(0));
    EXPECT_TRUE(PopupOpen(1));
    EXPECT_TRUE(CloseZoneShown());
    EXPECT_EQ(PopupKey(1, true), "nb/wit");

    // Tapping the line whose popup is already open closes it and takes the close zone away as
    // well, unlike the popup's own close below.
    Tap(Line(1));
    EXPECT_FALSE(PopupOpen(1));
    EXPECT_FALSE(CloseZoneShown());

    Tap(Line(0));
    Tap(Line(0)->characteristicPopup.Get()); // the popup's own close
    EXPECT_FALSE(PopupOpen(0));
    EXPECT_TRUE(CloseZoneShown()) << "the close zone waits for its own tap";
    Tap(Panel()->closeZone.Get()->transform());
    EXPECT_FALSE(CloseZoneShown());
}

TEST_F(Characteristics, APopupForACharacteristicTheBookLacksStaysClosed) {
    LoadGameScene();
    // Opens the first popup beforehand, so the checks below show that a failed request also closes
    // what was open.
    Tap(Line(0));
    ExpectLogged("Can't find book characteristic luck");
    Panel()->ShowPopup(Characteristic::Item::Of("luck"), Line(1)->characteristicPopup.Get());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find book characteristic luck"), 1u);
    EXPECT_FALSE(PopupOpen(0));
    EXPECT_FALSE(PopupOpen(1));
    EXPECT_FALSE(CloseZoneShown());
}

TEST_F(Characteristics, APanelWhoseLineIsNoTemplateStopsWhenItWakes) {
    LoadGameScene();
    engine::GameObject* go = engine::GameObject::Create("OtherPanel");
    // The object must be inactive before the component is added; otherwise it would wake before
    // its fields are set, and a different check could fail first.
    go->SetActive(false);
    auto* panel = go->AddComponent<UICharacteristics>();
    panel->config = config;
    panel->player = Player();
    // A line living in the scene, not a prefab; the other fields are valid, so this one alone
    // causes the exception.
    panel->characteristicItemPrefab = Line(0);
    panel->characteristicContainer = Panel()->characteristicContainer;
    panel->closeZone = Panel()->closeZone;
    ExpectLogged("OtherPanel:  characteristicItemPrefab must be a prefab");
    go->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "OtherPanel:  characteristicItemPrefab must be a prefab"), 1u);
}

class Toasts : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGameScene();
        icon = Talewind::Configs::LoadSprite({"icons/max"});
    }
    template <class T>
    static T* Toast(const char* name) {
        return Find<T>(std::string("GameCanvas/Hud/") + name);
    }
    static bool Shown(engine::Component* toast) { return toast->gameObject()->activeSelf(); }
    ui::SpritePtr icon;
};

TEST_F(Toasts, AShowDuringTheToastRestartsItsFullTime) {
    auto* toast = Toast<UIChangedSympathy>("ChangedSympathyPositive");
    toast->Show(nullptr, 2);
    EXPECT_TRUE(Shown(toast));
    EXPECT_EQ(toast->countText.Get()->text(), "2");
    // Without a restart the toast would have 1 s left here and would hide during the next 12
    // steps. Steps of 0.25 add up exactly in binary floating point, so the 3 s limit is hit
    // without rounding.
    Step(8, 0.25); // 2 s
    toast->Show(icon, -1);
    EXPECT_EQ(toast->countText.Get()->text(), "-1");
    EXPECT_EQ(toast->image.Get()->sprite(), icon);
    Step(12, 0.25); // exactly 3 s after the second show
    EXPECT_TRUE(Shown(toast));
    // The toast is still up at exactly 3 s and goes on the step that passes it.
    Step(1, 0.25);
    EXPECT_FALSE(Shown(toast));
}

TEST_F(Toasts, AToastWithoutTimeGoesOnTheFirstFrameThatTakesTime) {
    // Both rounds use the same toast, so the second also shows that a hidden toast can be shown
    // again.
    for (float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        auto* toast = Toast<UIChangedCharacteristic>("ChangedCharacteristicNegative");
        toast->time = time;
        toast->Show(icon, -3);
        EXPECT_TRUE(Shown(toast));
        Step(1, 1.0 / 60);
        EXPECT_FALSE(Shown(toast));
    }
}

TEST_F(Toasts, AToastWithoutItsLabelStopsWhenItWakes) {
    auto* toast = Toast<UIChangedCharacteristic>("ChangedCharacteristicPositive");
    // Cleared before the first Show, because it is Show that wakes the toast and thereby runs the
    // check.
    toast->countText = nullptr;
    ExpectLogged("ChangedCharacteristicPositive:  countText not set");
    toast->Show(icon, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "ChangedCharacteristicPositive:  countText not set"), 1u);
}

} // namespace
