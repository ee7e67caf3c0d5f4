// The opening command restoring the real stage from the book profile, and the item and graphic-choice
// commands with the real items atlas and items controller, made by the real factory in the book
// scene's container.
#include "StageContent.h"
#include "StageDoubles.h"

#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationPackage.h"
#include "inkstage/SpineCharacterSetup.h"
#include "ink/BookProfileHelper.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using ::Talewind::Localization::LocalizationPackage;
using Texts = std::vector<std::string>;

// Runs commands made by the scene's factory against the real stage and checks what they change and
// when they complete. Run creates a command, listens for its completion and starts it, returning a
// counter that the tests watch while they step frames. Commands that wait for the reader are
// released by hiding the title card, confirming a popup or hiding the graphic choices. The derived
// fixtures add what each group needs: a fader, chapter texts, or items with an atlas name.
// Localisation terms are global, so the fixtures that set them reset them in TearDown.
class CommandsOnStageTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene->dressingRoom->Setup(*characters, scene->library, *scene->bus, scene->profile, scene->saver, wallet);
        scene->runner.mainCharacter = "Mia";
    }
    /// Runs a command made from the tag; the flag turns true when it completes (counted).
    std::shared_ptr<int> Run(const std::string& name, Texts parameters = {}) {
        // The listener shares ownership of the counter, so it stays valid when the command
        // completes long after Run has returned.
        auto done = std::make_shared<int>(0);
        auto command = scene->Make(name, std::move(parameters));
        // The fixture holds the command for the rest of the test, because Run's own pointer is
        // gone while the command may still be waiting.
        running.push_back(command);
        // Must be added before Run: some commands complete inside it, and a later listener would
        // miss that.
        command->OnComplete().AddListener([done] { ++*done; });
        command->Run();
        return done;
    }
    float Darkness() const { return locations->dark->color.a; }

    testing::WalletDouble wallet;
    std::vector<CommandFactory::CommandPtr> running;
};

// ---- InitBook -----------------------------------------------------------------------------------

class InitBookTest : public CommandsOnStageTest {
protected:
    void SetUp() override {
        CommandsOnStageTest::SetUp();
        fader = engine::GameObject::Create("Fader")->AddComponent<ui::Image>();
        // Starts switched off, so an active fader afterwards shows that the restore faded the
        // screen.
        fader->gameObject()->SetActive(false);
        scene->screenFx->faderImage = fader;
    }
    ui::Image* fader = nullptr;
};

TEST_F(InitBookTest, TheStageComesBackInItsOrderAndTheCommandCompletesWhenItIsRestored) {
    BookProfileData& profile = scene->profile;
    profile.chapter = 1;
    profile.location = "park";
    Equipment outfit;
    outfit.bodyID = 1, outfit.wearID = 2, outfit.accessoryIDs = {3}, outfit.hairID = 1;
    profile.equipment = outfit;
    profile.music = "harbour_theme";
    profile.locationPos = 25;
    profile.darken = 0.6f;
    profile.faded = true;
    profile.fadeColor = "ff0000";
    profile.silhoutteCharacters = {"leo"};

    // What was done when the location was shown: the hero came first, the music after.
    bool heroBeforeLocation = false;
    // 99 is a value the handler can't produce here. If the signal never came it would remain, and
    // the check for 0 would fail.
    size_t musicAtLocation = 99;
    // Declared after the locals the handler refers to, so it is destroyed before them.
    rx::CompositeDisposable watch;
    scene->bus->Subscribe<LocationChangedSignal>([&](const LocationChangedSignal&) {
        // The order can only be seen from inside the signal; once the restore is over, hero and
        // music are both there.
        heroBeforeLocation = characters->MainCharacter.Get() != nullptr;
        musicAtLocation = scene->sound.music.size();
    }).AddTo(watch);

    auto done = Run("InitBook");
    EXPECT_EQ(*done, 0) << "the hero is still loading";
    ASSERT_TRUE(StepUntil([&] { return *done > 0; }));
    EXPECT_TRUE(heroBeforeLocation);
    EXPECT_EQ(musicAtLocation, 0u);
    // The runner names the hero "Mia", while the loaded character is found as "mia".
    EXPECT_EQ(characters->MainCharacter->gameObject(), characters->FindLoaded("mia"));
    EXPECT_EQ(locations->CurrentLocationName(), "park");
    EXPECT_EQ(scene->sound.music, Texts{"harbour_theme"});
    EXPECT_EQ(profile.equipment, outfit) << "the stored outfit is worn, not replaced";
    Step(2);
    EXPECT_NEAR(X(), 1, 1e-4) << "a quarter of the way from maxX to minX, at once";
    EXPECT_NEAR(Darkness(), 0.6f, 1e-4);
    EXPECT_TRUE(fader->gameObject()->activeSelf());
    // The stored "ff0000" is full red, so r is 1, and an alpha of 1 means the fade has already
    // finished.
    EXPECT_NEAR(fader->color.r, 1, 1e-4);
    EXPECT_NEAR(fader->color.a, 1, 1e-4);
    // Waited for separately, as the silhouette may appear after the command has completed.
    ASSERT_TRUE(StepUntil([&] { return HasSilhouette("leo"); }));
    EXPECT_FALSE(HasSilhouette("mia"));
    Step(30);
    EXPECT_EQ(*done, 1) << "completes once";
}

TEST_F(InitBookTest, APanAndDarknessOfZeroAndAnEmptyLocationAndMusicLeaveTheStageAlone) {
    // The stage first gets a location and a darkness that differ from the profile's empty values.
    // Had the restore applied those, the location would change and 0.3 would drop to 0.
    ASSERT_TRUE(Finish(locations->ChangeLocation("hall")));
    locations->BackgroundDark(0.3f, 0);
    Step(2);
    const float x = X();
    auto done = Run("InitBook");
    ASSERT_TRUE(StepUntil([&] { return *done > 0; }));
    Step(2);
    EXPECT_EQ(locations->CurrentLocationName(), "hall");
    // Compared exactly, since the background must not move at all.
    EXPECT_EQ(X(), x);
    EXPECT_NEAR(Darkness(), 0.3f, 1e-4);
    EXPECT_TRUE(scene->sound.music.empty());
    EXPECT_FALSE(fader->gameObject()->activeSelf()) << "not faded: no fade-out";
}

// One starting point of a book and whether the hero ends up with a stored outfit. She is left
// undressed only in chapter 0 without a saved state in the reading language.
struct OutfitCase {
    const char* name;
    int32_t chapter;
    /// The language of a saved state; 0 for none.
    int32_t savedLanguage;
    bool dressed;
};

class InitBookOutfitTest : public InitBookTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(InitBookOutfitTest, WithoutAnOutfitTheDefaultIsStoredAndWornExceptAtTheBooksStart) {
    const OutfitCase& c = GetParam();
    scene->profile.chapter = c.chapter;
    if (c.savedLanguage) BookProfileHelper::SetStateByLanguage(scene->profile, c.savedLanguage, "{\"saved\":1}");
    auto done = Run("InitBook");
    ASSERT_TRUE(StepUntil([&] { return *done > 0; }));
    // ASSERT rather than EXPECT, because the lines below dereference the optional outfit.
    ASSERT_EQ(scene->profile.equipment.has_value(), c.dressed) << c.name;
    if (c.dressed) {
        // The expected ids come from the library's own defaults, so the test holds when the sample
        // wardrobe changes.
        const LibChar* wardrobe = scene->library.GetCharByID(1);
        EXPECT_EQ(scene->profile.equipment->bodyID, wardrobe->GetDefaultWearByType(LibCharDress::DressType::Body));
        EXPECT_EQ(scene->profile.equipment->wearID, wardrobe->GetDefaultWearByType(LibCharDress::DressType::Wear));
    }
}

// The cases are named by index because test names can't contain the spaces and apostrophes of the
// descriptions. In the last two, chapter 0 has a saved state, but only language 10 counts as the
// reading language; 30 is another one.
INSTANTIATE_TEST_SUITE_P(Chapters, InitBookOutfitTest,
                         ::testing::Values(OutfitCase{"the book's start", 0, 0, false},
                                           OutfitCase{"a later chapter", 1, 0, true},
                                           OutfitCase{"the first chapter resumed", 0, 10, true},
                                           OutfitCase{"saved in another language only", 0, 30, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Finding the hero is the first step of the restore. When it fails, the location and the music
// after it are never reached, yet the command still completes, so the chapter isn't left waiting.
TEST_F(InitBookTest, AFailingStepIsLoggedAndEndsTheRestoreButTheCommandCompletes) {
    ExpectLogged("[CmdInitBook] Not found main character 'Nobody'");
    scene->runner.mainCharacter = "Nobody";
    scene->profile.location = "park";
    scene->profile.music = "harbour_theme";
    auto done = Run("InitBook");
    // Already 1 without a frame: the failure completes the command inside Run.
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "[CmdInitBook] Not found main character 'Nobody'"), 1u);
    Step(30);
    EXPECT_EQ(locations->CurrentLocationName(), "");
    EXPECT_TRUE(scene->sound.music.empty());
}

// ---- ShowChapterDescription ---------------------------------------------------------------------

struct DescriptionCase {
    engine::SystemLanguage language;
    const char* title;
};

class ChapterDescriptionTest : public CommandsOnStageTest, public ::testing::WithParamInterface<DescriptionCase> {
protected:
    void SetUp() override {
        CommandsOnStageTest::SetUp();
        // Portuguese texts are stored under the key "Portugal", which differs from the name of the
        // language constant, so the lookup has to map one to the other.
        LocalizationPackage::SetTerms({{"General/ChapNum", {{"English", "Chapter"}}},
                                       {"Books/ch2", {{"English", "The Storm"}, {"Russian", "Шторм"}, {"Portugal", "A Tempestade"}}}});
        // The profile's chapter counts from 0, so index 1 needs two chapters.
        scene->book.chapters.resize(2);
        scene->book.chapters[1].description = "Books/ch2";
        scene->profile.chapter = 1;
    }
    void TearDown() override {
        LocalizationPackage::Reset();
        CommandsOnStageTest::TearDown();
    }
};

TEST_P(ChapterDescriptionTest, TheCardShowsTheNextNumberAndTheDescriptionInTheReadingLanguageUntilItIsGone) {
    scene->language = GetParam().language;
    auto done = Run("ShowChapterDescription");
    UIGameplay* gameplay = scene->gameplay;
    EXPECT_TRUE(gameplay->startTitle->gameObject()->activeSelf());
    // The number is the chapter index plus one, 1 + 1 = 2. The label stays English in every case,
    // as its term has no other language; only the description follows the reading language.
    EXPECT_EQ(gameplay->chapterNum->text(), "Chapter 2");
    EXPECT_EQ(gameplay->chapterTitle->text(), GetParam().title);
    // The card has no time limit of its own: after 120 frames the command still waits for it to be
    // hidden.
    Step(120);
    EXPECT_EQ(*done, 0);
    gameplay->HideStartTitle();
    ASSERT_TRUE(StepUntil([&] { return *done > 0; }));
    EXPECT_FALSE(gameplay->startTitle->gameObject()->activeSelf());
    // A second showing and hiding would raise the counter to 2 if the command still listened to
    // the card.
    gameplay->ShowStartTitle(3, "again");
    gameplay->HideStartTitle();
    Step(60);
    EXPECT_EQ(*done, 1) << "it stopped listening";
}

INSTANTIATE_TEST_SUITE_P(Languages, ChapterDescriptionTest,
                         ::testing::Values(DescriptionCase{engine::SystemLanguage::English, "The Storm"},
                                           DescriptionCase{engine::SystemLanguage::Russian, "Шторм"},
                                           DescriptionCase{engine::SystemLanguage::Portuguese, "A Tempestade"}));

TEST_F(CommandsOnStageTest, AChapterTheBookLacksHasNoCardAndCompletes) {
    ExpectLogged("[CmdShowChapterDescription] No chapter 4 to describe");
    // An index past the book's chapters. The message gives it as stored, not plus one.
    scene->profile.chapter = 4;
    auto done = Run("ShowChapterDescription");
    EXPECT_EQ(*done, 1);
    EXPECT_FALSE(scene->gameplay->startTitle->gameObject()->activeSelf());
}

// ---- Items --------------------------------------------------------------------------------------

class ItemCommandsTest : public CommandsOnStageTest {
protected:
    void SetUp() override {
        CommandsOnStageTest::SetUp();
        LocalizationPackage::SetTerms({{"Items/Ring", {{"English", "Grandmother's ring"}}},
                                       {"Items/RingDesc", {{"English", "Gold, worn thin."}}},
                                       {"Items/Letter", {{"English", "A sealed letter"}}}});
        scene->book.itemsAtlasName = "items";
        scene->book.items = {Item("ring", "ring", "Items/Ring", "Items/RingDesc"), Item("letter", "letter", "Items/Letter", "")};
    }
    void TearDown() override {
        LocalizationPackage::Reset();
        CommandsOnStageTest::TearDown();
    }
    static LibItem Item(const char* name, const char* icon, const char* title, const char* description) {
        LibItem item;
        item.name = name;
        item.icon = icon;
        item.title = title;
        item.description = description;
        return item;
    }
    /// The reader confirms the popup that is open.
    void Ok(bool given) {
        // Giving and showing use separate popups with their own OK signal, so the flag must match
        // the command that ran.
        if (given) scene->giveItemPopup->OkPressed.Execute();
        else scene->showItemPopup->OkPressed.Execute();
    }
};

TEST_F(ItemCommandsTest, GivingAnItemTwiceAddsItTwiceAndEachWaitsForItsPopup) {
    std::vector<std::shared_ptr<int>> dones;
    for (int round = 1; round <= 2; ++round) {
        auto done = Run("GiveItem", {"ring"});
        dones.push_back(done);
        // The expected list holds the name once per round: after round 2 it is "ring", "ring".
        // Duplicates are kept, and the item is in memory before the popup opens.
        EXPECT_EQ(scene->memoryItems.items, Texts(size_t(round), "ring")) << "added at once, also when held";
        EXPECT_EQ(scene->panel.calls.back(), "Hide");
        // The popup doesn't open inside Run, so frames have to pass first.
        ASSERT_TRUE(StepUntil([&] { return scene->itemPopups.size() == size_t(round); }));
        // The recorded text is title, description and sprite name, the first two already
        // translated from their terms.
        EXPECT_EQ(scene->itemPopups.back(), "Give(Grandmother's ring|Gold, worn thin.|ring)");
        Step(10);
        EXPECT_EQ(*done, 0) << "it waits for the reader";
        // Confirming completes the command at once, with no frame in between, and brings the
        // choices panel back.
        Ok(true);
        EXPECT_EQ(*done, 1);
        EXPECT_EQ(scene->panel.calls.back(), "Show");
    }
    // Both commands used the same popup, so a listener left behind would count again and show the
    // panel a third time.
    Ok(true);
    EXPECT_EQ(*dones[0], 1) << "a later OK reaches no finished command";
    EXPECT_EQ(*dones[1], 1);
    EXPECT_EQ(std::count(scene->panel.calls.begin(), scene->panel.calls.end(), "Show"), 2);
}

struct ShowItemCase {
    Texts parameters;
    int32_t seconds;
};

class ShowItemTest : public ItemCommandsTest, public ::testing::WithParamInterface<ShowItemCase> {};

TEST_P(ShowItemTest, ShowsTheItemForItsSecondsWithoutGivingIt) {
    auto done = Run("ShowItem", GetParam().parameters);
    ASSERT_TRUE(StepUntil([&] { return !scene->itemPopups.empty(); }));
    // For the parameters "letter" and "5" this is "Show(A sealed letter||5|letter)".
    EXPECT_EQ(scene->itemPopups.back(), "Show(A sealed letter||" + std::to_string(GetParam().seconds) + "|letter)");
    EXPECT_EQ(scene->panel.calls, Texts{"Hide"});
    EXPECT_TRUE(scene->memoryItems.items.empty());
    EXPECT_EQ(*done, 0);
    Ok(false);
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(scene->panel.calls, (Texts{"Hide", "Show"}));
}

// A missing second parameter means 0 seconds, and spaces around the number are ignored, so " 12 "
// gives 12.
INSTANTIATE_TEST_SUITE_P(Seconds, ShowItemTest,
                         ::testing::Values(ShowItemCase{{"letter", "5"}, 5}, ShowItemCase{{"letter"}, 0},
                                           ShowItemCase{{"letter", " 12 "}, 12}));

// The book has "ring", not "Ring": item names are matched with their case. The panel isn't
// touched, so nothing has to be shown again.
TEST_F(ItemCommandsTest, AnItemTheBookLacksIsLoggedAndCompletesAtOnce) {
    ExpectLogged("Not found memory item");
    for (const char* command : {"GiveItem", "ShowItem"}) {
        // Both commands log the same text, tag included, so the log is cleared to count one
        // message for each.
        log.Clear();
        auto done = Run(command, {"Ring"});
        EXPECT_EQ(*done, 1) << command;
        EXPECT_EQ(log.Count(engine::LogType::Error, "[CmdGiveItem] Not found memory item 'Ring'"), 1u) << command;
    }
    EXPECT_TRUE(scene->memoryItems.items.empty());
    EXPECT_TRUE(scene->panel.calls.empty());
    // Frames pass so that a popup opened late would be noticed.
    Step(10);
    EXPECT_TRUE(scene->itemPopups.empty());
}

TEST_F(ItemCommandsTest, WithoutAnAtlasShowItemIsLoggedAndGiveItemStillGivesWithoutAPicture) {
    ExpectLogged("Can't find SpriteCollection from park");
    ExpectLogged("[CmdGiveItem] Not found atlas for memory item 'letter'");
    // "park" is an asset without a sprite collection, so the load ends with a warning and no
    // atlas.
    scene->book.itemsAtlasName = "park";
    auto shown = Run("ShowItem", {"letter", "3"});
    // Unlike an unknown item, a missing atlas is only known after the load, so completion needs
    // frames.
    ASSERT_TRUE(StepUntil([&] { return *shown > 0; }));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[CmdGiveItem] Not found atlas for memory item 'letter'"), 1u);
    EXPECT_TRUE(scene->panel.calls.empty()) << "the panel was never hidden";
    EXPECT_TRUE(scene->itemPopups.empty());

    auto given = Run("GiveItem", {"ring"});
    ASSERT_TRUE(StepUntil([&] { return !scene->itemPopups.empty(); }));
    // The sprite name at the end is empty: the item is still given and its popup opens without a
    // picture.
    EXPECT_EQ(scene->itemPopups.back(), "Give(Grandmother's ring|Gold, worn thin.|)");
    Ok(true);
    EXPECT_EQ(*given, 1);
    EXPECT_EQ(scene->panel.calls, (Texts{"Hide", "Show"}));
}

// ---- ShowGraphicChoices -------------------------------------------------------------------------

TEST_F(ItemCommandsTest, GraphicChoicesBecomeTheChoiceScreenShowAfterTheAtlasAndAThirdOfASecondAndHandBack) {
    auto done = Run("ShowGraphicChoices", {"card_back"});
    // The swap happens inside Run, before the atlas is loaded, so answers that arrive straight
    // away already reach the cards.
    EXPECT_EQ(scene->container.Resolve<ChoicesFactory::IChoices>(), &scene->tarot) << "the line's answers go to the cards";
    EXPECT_EQ(scene->panel.calls, Texts{"Hide"});
    ASSERT_TRUE(StepUntil([&] { return !scene->tarot.calls.empty(); }));
    EXPECT_EQ(scene->tarot.calls, Texts{"Init(card_back)"}) << "once the atlas is there";
    // After 15 frames only Init has been called; 5 more must bring Show. The delay starts when the
    // atlas is there, not when the command starts.
    Step(15);
    EXPECT_EQ(scene->tarot.calls.size(), 1u);
    Step(5);
    EXPECT_EQ(scene->tarot.calls, (Texts{"Init(card_back)", "Show"}));
    EXPECT_EQ(*done, 0);

    // Hiding the cards completes the command, shows the panel and makes it the receiver of the
    // answers again. A second hide must not count.
    scene->tarot.RaiseOnHide();
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(scene->panel.calls, (Texts{"Hide", "Show"}));
    EXPECT_EQ(scene->container.Resolve<ChoicesFactory::IChoices>(), &scene->panel);
    scene->tarot.RaiseOnHide();
    EXPECT_EQ(*done, 1) << "it stopped listening";
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
