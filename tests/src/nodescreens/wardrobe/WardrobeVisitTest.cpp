// A wardrobe visit through the controller, on the game scene's own wardrobe and try-on character:
// what it records and shows, fittings, going back, applying, and the HUD's wardrobe button.
#include "WardrobeScene.h"

#include "nodeplayer/characters/Character.h"

namespace nodescreenstest {
namespace {

// Adds nothing to WardrobeScene; it only gives these tests a suite name of their own.
class WardrobeVisit : public WardrobeScene {};

TEST_F(WardrobeVisit, OfferedDressesAreRecordedOnceBeforeTheLoadAndStayWhenItFails) {
    ExpectLogged("nb-character-lost");
    Open();
    // The repeated w_red is recorded once and the order of first appearance is kept, so three
    // offered ids leave two. The record outlives the failed load.
    EXPECT_FALSE(Visit(Items({"w_red", "w_red", "w_blue"}), "lost"));
    ASSERT_EQ(errors.size(), 1u) << "the failure is reported once";
    EXPECT_EQ(Saved("lost").wardrobeDresses.Items(), Items({"w_red", "w_blue"}));
    EXPECT_FALSE(wardrobe->IsOpen()) << "a failed opening holds no callback";
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    EXPECT_FALSE(Visit(Items({"w_red"}), "nobody"));
    // The whole list is compared, so the error of the first visit must be gone by now and this
    // visit must report exactly one.
    EXPECT_EQ(errors, (std::vector<std::string>{"Can't find book nb character nobody"}));
    EXPECT_TRUE(Saved("nobody").wardrobeDresses.Items().empty()) << "nothing recorded for a character the book lacks";
}

TEST_F(WardrobeVisit, TheLookTakesTheSavedKeysOrTheDefaultsAndTheWardrobeEmotion) {
    Open();
    auto& saved = Saved();
    // The entries below sit at keys 0, 1 and 2 and all count for this visit: a value holds from
    // its key on until a later key replaces it. An appearance or variant the girl lacks must not
    // make the visit fail.
    saved.appearance.Set(1, Talewind::Game::Characters::CharacterAppearance::Item::Of("dusk")); // the girl has none
    saved.variant.Set(1, Talewind::Game::Characters::CharacterVariant::Item::Of("plump")); // the girl has none
    saved.race.Set(2, RaceItem::Of("tan"));
    saved.side.Set(0, Talewind::Game::CharacterSide::Right);
    // The hat takes only the head layer, which leaves wear and hair free for the defaults checked
    // below.
    saved.dresses.Get(1).Set(Dress("hat", "head"));
    ASSERT_TRUE(Visit({}));
    auto* girl = TryOn();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->gameObject()->activeSelf());
    EXPECT_LT(girl->transform()->localScale.x, 0) << "Right mirrors the character";
    EXPECT_EQ(girl->CurrentEmotionName(), "smile");
    EXPECT_EQ(wardrobe->currentRaceItem, RaceItem::Of("tan"));
    EXPECT_EQ(wardrobe->currentDressItems,
              (std::vector<CharacterDressItem>{Dress("hat", "head"), Dress("blue", "wear"), Dress("long_black", "hair")}))
        << "the saved list, then the defaults of the free layers";
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->characterItem.id, "girl");

    // Left keeps the scale's size and drops the mirror.
    saved.side.Set(2, Talewind::Game::CharacterSide::Left);
    bool tried = false;
    // A fitting with two empty lists makes the controller build the look again. That the mirror
    // goes shows that the side is read from the save at each of the two moments, with key 2 now
    // hiding the Right stored at key 0.
    wardrobe->TryItems({}, {}, [&] { tried = true; }, nullptr);
    EXPECT_TRUE(tried);
    EXPECT_GT(girl->transform()->localScale.x, 0);
}

TEST_F(WardrobeVisit, TryingOnAndThenApplyingHandsOverTheOutfitLastWorn) {
    Open();
    ASSERT_TRUE(Visit({}));
    bool done = false;
    // WearItems sets the outfit that Apply hands over, while the TryItems call after it changes
    // only what is shown. So tan and the hat are visible on the character but missing from the
    // applied result.
    wardrobe->WearItems({}, {Dress("red", "wear")}, [&] { done = true; }, nullptr);
    ASSERT_TRUE(done);
    wardrobe->TryItems({RaceItem::Of("tan")}, {Dress("hat", "head")}, [] {}, nullptr);
    EXPECT_EQ(TryOn()->CurrentItems().front(), Dress("hat", "head")) << "the tried outfit is shown";
    wardrobe->Apply();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].race, RaceItem::Of("light")) << "the saved race (none: the default) of the outfit worn";
    // Red takes the wear layer from the default blue; long_black stays because nothing worn uses
    // the hair layer.
    EXPECT_EQ(applied[0].dresses, (std::vector<CharacterDressItem>{Dress("red", "wear"), Dress("long_black", "hair")}));
    EXPECT_EQ(TryOn(), nullptr) << "applying unloads the character";

    // The first apply used up the callback, so a second one has nothing to call: it logs an error
    // and hands over no outfit.
    wardrobe->Apply();
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set"), 1u);
    // Here the entry is announced as expected after it was logged and counted; other tests
    // announce it beforehand.
    ExpectLogged("complete action not set");
    EXPECT_EQ(applied.size(), 1u) << "a visit applies once";
}

TEST_F(WardrobeVisit, ClearThenApplyGivesTheSavedRaceAndList) {
    Open();
    Saved().race.Set(0, RaceItem::Of("tan"));
    Saved().dresses.Get(0).Set(Dress("pendant", "neck"));
    ASSERT_TRUE(Visit({}));
    // Puts on something that differs from the save in both race and dress, so that Clear has
    // something to drop. Without the clearing, Apply would hand over light and an outfit with red
    // in it.
    wardrobe->WearItems({RaceItem::Of("light")}, {Dress("red", "wear")}, [] {}, nullptr);
    bool cleared = false;
    wardrobe->Clear([&] { cleared = true; }, nullptr);
    ASSERT_TRUE(cleared);
    wardrobe->Apply();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].race, RaceItem::Of("tan"));
    EXPECT_EQ(applied[0].dresses, (std::vector<CharacterDressItem>{Dress("pendant", "neck")}))
        << "the list in force itself, without the defaults";
}

TEST_F(WardrobeVisit, RacesOfAFittingTableOfCases) {
    struct Case {
        std::vector<RaceItem> races;
        const char* worn;
        size_t warnings;
    };
    // Of several races the first is worn, with one warning. The cases share one visit and their
    // order matters: the empty list comes after tan was worn, so it also shows that the race of an
    // earlier fitting is not carried over.
    const std::vector<Case> cases = {
        {{RaceItem::Of("tan"), RaceItem::Of("light")}, "tan", 1},
        {{}, "light", 0},                      // none given: the saved race (none: the default)
        {{RaceItem::Of("green")}, "light", 0}, // one the character lacks: the default
    };
    Open();
    ASSERT_TRUE(Visit({}));
    for (const auto& c : cases) {
        // Emptied for each case, otherwise the warning of the first one would be counted again in
        // the next two.
        log.Clear();
        wardrobe->WearItems(c.races, {}, [] {}, nullptr);
        EXPECT_EQ(wardrobe->currentRaceItem.id, c.worn);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "To much races for girl"), c.warnings);
    }
}

TEST_F(WardrobeVisit, TheHudButtonDressesTheMainCharacterAndWritesTheSecondApplyOverTheFirst) {
    Open(2);
    // ShowUserWardrobe takes no list of dresses, unlike Visit, so an offered dress is put into the
    // save beforehand.
    Saved("anna").wardrobeDresses.Add(WardrobeDress::Of("w_coat"));
    auto* hudGame = hud;
    hudGame->ShowUserWardrobe();
    ASSERT_TRUE(testsupport::StepUntil([&] { return screen->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Find("GameCanvas/Hud/TopBar")->activeSelf()) << "the HUD hides while the wardrobe is up";
    EXPECT_EQ(wardrobe->characterItem.id, "anna");
    wardrobe->WearItems({RaceItem::Of("human")}, {Dress("coat", "top")}, [] {}, nullptr);
    wardrobe->Apply();
    EXPECT_TRUE(Find("GameCanvas/Hud/TopBar")->activeSelf());
    hudGame->ShowUserWardrobe();
    // The first apply unloaded the character, so the wait asks for an open visit and a loaded
    // character before anything is worn.
    ASSERT_TRUE(testsupport::StepUntil([&] { return wardrobe->IsOpen() && TryOn(); }));
    // Coat and shirt share the layer top, so the second apply must leave only the shirt there,
    // while the boots in the shoes layer stay. The empty race list falls back on human, which the
    // first apply saved.
    wardrobe->WearItems({}, {Dress("shirt", "top")}, [] {}, nullptr);
    wardrobe->Apply();
    auto& anna = Saved("anna");
    EXPECT_EQ(anna.race.Get(2).id, "human") << "an empty race list wears the saved race";
    EXPECT_EQ(anna.dresses.Get(2).Items(), (std::vector<CharacterDressItem>{Dress("boots", "shoes"), Dress("shirt", "top")}))
        << "the saved list with the new shirt worn over its coat";
    // A value stored at key 1 would also be in force at 2 and pass the checks above, so the lower
    // key is looked at separately.
    EXPECT_FALSE(anna.dresses.values.InForce(1)) << "nothing stored below the chapter";
}

TEST_F(WardrobeVisit, TheHudButtonDoesNothingInAChapterWithoutAMainCharacter) {
    ExpectLogged("subGraph not set"); // the start graph finds no chapter graph either
    Open(7);                          // the book has no such chapter
    ClearSeen();
    hud->ShowUserWardrobe();
    // A few frames pass so that an opening started by mistake would have time to show.
    Step(3);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(Find("GameCanvas/Hud/TopBar")->activeSelf());
    EXPECT_FALSE(wardrobe->IsOpen());
}

TEST_F(WardrobeVisit, AHudWardrobeThatCannotOpenWarnsAndShowsTheHudAgain) {
    const Talewind::Configs::BookData* book = nullptr;
    ASSERT_TRUE(config->TryGetBook(nb, book));
    // The book is const but its chapters are reached through pointers, so the main character can
    // still be replaced. It is done before Open, so that the scene starts with a character that
    // cannot be loaded.
    book->chapters[2]->mainCharacterItem = Talewind::Game::Characters::CharacterItem::Of("lost");
    Open(2);
    hud->ShowUserWardrobe();
    // ShowUserWardrobe offers no callback, so the logged warning is what tells the test that the
    // opening has failed.
    ASSERT_TRUE(testsupport::StepUntil([&] { return log.Count(engine::LogType::Warning, "nb-character-lost") > 0; }));
    EXPECT_TRUE(Find("GameCanvas/Hud/TopBar")->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(wardrobe->IsOpen());
}

} // namespace
} // namespace nodescreenstest
