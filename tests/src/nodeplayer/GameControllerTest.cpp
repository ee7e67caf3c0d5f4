/*
 * Exercises the game controller of a loaded game scene from outside: a test asks it for a text,
 * dialog, choice, vibration, location or sound, then looks at what reached the save, the bubbles,
 * the device or the log. Names and sides depend on the working save, so tests write to it before
 * the call. Dialogs and some loads take several frames, hence the waits with StepUntil before
 * reading or tapping. Choice windows are ChoiceProbe doubles that keep what they were given and
 * let the test choose. The last test chains requests through their completions, as a running scene
 * would.
 */
#include "nodeplayer/GameController.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodescreens/UITextBubble.h"
#include "ui/RichText.h"

#include "GameControllerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Audios::Audio;
using Characters::Character;
using Locations::Location;
using Talewind::BookBlocks::BookBlockItem;
using Talewind::Localization::Language;
using testsupport::ChoiceProbe;
using testsupport::StepUntil;

// Shorthands over the scene the fixture has loaded. They look objects up at each call and keep no
// state of their own, so they follow whatever the controller currently shows.
class Game : public testsupport::GameControllerTest {
protected:
    // The chapter matters even for a plain text, because character tags take the names in force at
    // that chapter.
    std::string Text(const char* block, std::vector<std::string> values = {}, int32_t chapter = 0) {
        return game->GetBlockText(nb, chapter, BookBlockItem::Of(block), values);
    }
    // W selects which component of the same object to return: the default for its text and taps,
    // UICharacterDialog for the speaker's name label.
    template <class W = UI::UITextBubble>
    static W* Bubble(const char* name) {
        return Find<W>(std::string("GameCanvas/Dialogs/") + name);
    }
    // Looks at the object's own flag alone; an inactive parent would not show here.
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }
    // The label's raw text may carry markup, so comparisons are made on what is left once the tags
    // are stripped.
    static std::string Visible(UI::UITextBubble* bubble) { return ui::RichText::StripTags(bubble->text.Get()->text()); }
    DialogCharacterController* Speaker() { return game->dialog.Get()->character.Get(); }
    // The parent tells which side the character stands on, as it is compared with the controller's
    // pivots. Null when the current character is not among the loaded ones.
    engine::Transform* SpeakerParent() {
        auto it = Speaker()->characters().find(Speaker()->CurrentCharacterItem());
        return it == Speaker()->characters().end() ? nullptr : it->second.obj.Get()->transform()->parent();
    }
};

TEST_F(Game, BlockTextsAreFormattedWithTheValuesOrShownAsWritten) {
    struct Case {
        const char* block;
        std::vector<std::string> values;
        std::string shown;
    };
    // A template that cannot be filled is shown whole, not filled in part. In the braces row "ab"
    // is padded to four places, first on its left and then on its right.
    const Case cases[] = {
        {"hello", {"Ann"}, "Привет, Ann!"},
        {"hello", {}, "Привет, {0}!"},        // no values: the template as written
        {"second", {"x"}, "Only {1}"},        // an item past the values
        {"braces", {"ab"}, "{ab} [  ab] [ab  ]"},
        {"formatted", {"7", "b"}, "[7] [  b]"}, // a text value takes no format part
        {"malformed", {"x"}, "Half {0"},
        {"missing", {"x"}, ""},
    };
    // A line logs what its name lookups log (characters without a display name), the formatting nothing.
    size_t logged = log.entries().size();
    // This well-formed line sets the baseline: whatever one call logs for its name lookups. A case
    // that logs more or less than this would owe the difference to its formatting.
    Text("hello", {"x"});
    const size_t perLine = log.entries().size() - logged;
    for (const Case& c : cases) {
        logged = log.entries().size();
        EXPECT_EQ(Text(c.block, c.values), c.shown) << c.block;
        // A block that does not exist gives an empty text, and what it logs is not held to the
        // baseline.
        if (std::string(c.block) != "missing") {
            EXPECT_EQ(log.entries().size() - logged, perLine) << c.block;
        }
    }
    // The language is changed in the stored books, while names and sides are set in the working
    // ones.
    SetLanguage(Language::English);
    EXPECT_EQ(Text("hello", {"Ann"}), "Hello, Ann!") << "the book's language, read at each call";
}

TEST_F(Game, TagsBecomeTheNamesInForceAtTheChapter) {
    // A name holds from the chapter it is set at. Anna has hers from the start, bea only from
    // chapter 1, so at chapter 0 bea still goes by her configured name.
    WorkingCharacter("anna").name.Set(0, "Ann");
    WorkingCharacter("bea").name.Set(1, "Bee");
    struct Case {
        int32_t chapter;
        Language language;
        std::string shown;
    };
    // A tag that matches no character, like <nobody>, stays in the text as it is.
    const Case cases[] = {
        {0, Language::Russian, "Ann meets Анна and <nobody>."}, // bea's configured name, localised
        {0, Language::English, "Ann meets Anna and <nobody>."},
        {1, Language::Russian, "Ann meets Bee and <nobody>."},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(Text("tags", {}, c.chapter), c.shown) << c.chapter;
    }
    // Nothing was set at chapter 5, so the name set at chapter 1 still applies.
    EXPECT_EQ(game->ReplaceCharacterName(nb, 5, "<bea>"), "Bee") << "in force from the chapter it was set at";
    EXPECT_EQ(game->ReplaceCharacterName(nb, 0, "<anna><anna>, <Anna>"), "AnnAnn, <Anna>") << "every one, case-sensitive";
}

TEST_F(Game, EveryCharacterOfTheBookGetsASaveWhenTagsAreReplaced) {
    EXPECT_TRUE(Working().Get(nb).characters.characters.empty());
    // Even a text without tags has this effect: the call leaves a save entry for each character of
    // the book that has data.
    game->ReplaceCharacterName(nb, 0, "no tags");
    std::vector<std::string> saved;
    for (const auto& [item, character] : Working().Get(nb).characters.characters) saved.push_back(item.id);
    // Sorted so that the comparison does not depend on the order in which the container yields its
    // entries.
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"anna", "bea", "girl", "girl2", "lost", "meg", "plain"})) << "not ghost, which has no data";
}

TEST_F(Game, ATypedNameIsShownAsWrittenCutTo32CharactersAndKeptWhole) {
    const std::string typed = "<b>x</b> and " + std::string(40, 'y');
    WorkingCharacter("anna").name.Set(0, typed);
    // The prefix with its tags is 13 characters long, so 19 of the 40 y's fit within 32. The limit
    // counts the typed tags like any other characters.
    const std::string shown = "<b>x</b> and " + std::string(32 - 13, 'y');
    // Stripping removes real markup, so typed tags that survive it have been turned into plain
    // text.
    EXPECT_EQ(ui::RichText::StripTags(game->GetCharacterName(nb, 0, Character::Item::Of("anna"))), shown);
    const std::string line = Text("tags");
    EXPECT_EQ(ui::RichText::StripTags(line), shown + " meets Анна and <nobody>.");
    EXPECT_FALSE(ui::RichText::Parse(line).front().bold) << "the markup is not applied";
    EXPECT_EQ(WorkingCharacter("anna").name.Get(0, ""), typed) << "the save keeps it as typed";

    // The same text once more through a real bubble, to show that the cut name and its literal
    // tags also survive being displayed.
    game->ShowAuthorDialog(0, nb, 0, BookBlockItem::Of("tags"), {}, nullptr);
    Step(2);
    EXPECT_EQ(Visible(Bubble("AuthorDialog")), shown + " meets Анна and <nobody>.");
}

TEST_F(Game, TheSpeakersNameIsTheSetNameElseTheSavedKeyElseTheConfiguredOne) {
    struct Case {
        const char* name;
        const char* displayName;
        std::string shown;
    };
    // Each row takes away one source, so the next in line shows: the name as typed, then the saved
    // key localised, then the configured name localised.
    const Case cases[] = {
        {"Zed", "names/saved", "Zed"},     // not localised
        {"", "names/saved", "Незнакомец"},
        {"", "", "Анна"},
    };
    for (const Case& c : cases) {
        // Both values are written again at chapter 0 in each round, so no row sees those of the
        // row before.
        SaveBookCharacter& anna = WorkingCharacter("anna");
        anna.name.Set(0, c.name);
        anna.displayName.Set(0, c.displayName);
        EXPECT_EQ(game->GetCharacterName(nb, 0, Character::Item::Of("anna")), c.shown) << c.name << c.displayName;
    }
}

TEST_F(Game, TheMainCharacterSpeaksOnTheLeftAndTheOthersOnTheRight) {
    struct Case {
        const char* who;
        int32_t chapter;
        CharacterSide saved;
        const char* bubble;
    };
    // Default leaves the side to the chapter's lead: anna leads chapter 0, so bea is on the right
    // there and on the left in chapter 1. A saved side wins over this, which is why the last row
    // puts the lead on the right.
    const Case cases[] = {
        {"anna", 0, CharacterSide::Default, "CharacterLeftDialog"},
        {"bea", 0, CharacterSide::Default, "CharacterRightDialog"},
        {"bea", 1, CharacterSide::Default, "CharacterLeftDialog"}, // bea leads chapter 1
        {"anna", 0, CharacterSide::Right, "CharacterRightDialog"},
    };
    for (const Case& c : cases) {
        WorkingCharacter(c.who).side.Set(c.chapter, c.saved);
        int taps = 0;
        game->ShowCharacterDialog(0, nb, c.chapter, BookBlockItem::Of("line"), {}, Character::Item::Of(c.who), "smile",
                                  [&] { ++taps; });
        ASSERT_TRUE(StepUntil([&] { return Shown(Bubble(c.bubble)); })) << c.who << " " << c.chapter;
        EXPECT_EQ(Visible(Bubble(c.bubble)), "Good morning.");
        Tap(Bubble(c.bubble));
        EXPECT_EQ(taps, 1) << c.who << " " << c.chapter;
        // Without this a side saved for one row could still be in force in a later one, as anna
        // and bea both come up twice.
        WorkingCharacter(c.who).side.Clear(c.chapter);
        bool hidden = false;
        // The hiding has to finish before the next row, or its wait could be satisfied by a bubble
        // still on screen from this one.
        game->HideDialog([&] { hidden = true; });
        ASSERT_TRUE(StepUntil([&] { return hidden; }));
    }
    // With no side saved and no chapter to name a lead, the answer is left.
    EXPECT_EQ(game->GetCharacterSide(nb, 7, Character::Item::Of("bea")), CharacterSide::Left) << "no such chapter";
}

TEST_F(Game, AThoughtGoesToTheThoughtBubbleOfTheSpeakersSide) {
    // Bea does not lead chapter 0, so her thought belongs on the right.
    game->ShowThoughtsDialog(0, nb, 0, BookBlockItem::Of("hello"), {"me"}, Character::Item::Of("bea"), "smile", nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(Bubble("RightThoughtDialog")); }));
    EXPECT_EQ(Visible(Bubble("RightThoughtDialog")), "Привет, me!");
    // Bea's configured name localises to the same word as anna's, so this label alone would not
    // tell the two apart.
    EXPECT_EQ(Bubble<UI::UICharacterDialog>("RightThoughtDialog")->characterName.Get()->text(), "Анна");
}

TEST_F(Game, ChoicesAskOnTheLeftWithOptionTextsAsWrittenAndTheIndexOverAllOptions) {
    // The unavailable option sits in the middle on purpose: an index counted over the available
    // ones alone would differ for the last option.
    const std::vector<GameController::Choice> choices{
        {BookBlockItem::Of("opt_go"), true, {}},
        {BookBlockItem::Of("opt_stay"), false, {}},
        {BookBlockItem::Of("opt_run"), true, {Talewind::Packs::Pack::Item::Of("nb_run")}},
    };
    // The question and the first option both mention anna, so a set name shows which of them has
    // its tags replaced.
    WorkingCharacter("anna").name.Set(0, "Ann");
    int chosen = -1;
    game->ShowCharacterChoice(0, nb, 0, BookBlockItem::Of("question"), {}, Character::Item::Of("bea"), "smile", choices,
                              [&](int index) { chosen = index; });
    auto* window = Find<ChoiceProbe>("GameCanvas/Dialogs/CharacterChoiceDialog");
    ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
    EXPECT_EQ(window->text, "Анна: Where to, Ann?") << "the question is built, the name is bea's";
    ASSERT_EQ(window->choices.size(), 3u);
    EXPECT_EQ(window->choices[0].text, "Go {0} with <anna>") << "options are neither formatted nor renamed";
    EXPECT_FALSE(window->choices[1].isAvailable) << "unavailable options are passed on";
    EXPECT_EQ(window->choices[2].packItems, choices[2].packItems);
    // Gives the character time to load and take her place before her parent is read.
    Step(40);
    EXPECT_EQ(SpeakerParent(), Speaker()->leftPivot.Get()) << "bea asks on the left though she is not the lead";
    // Index 2 counts the unavailable option; among the available ones this would be 1.
    window->Choose(2);
    EXPECT_EQ(chosen, 2);

    int authored = -1;
    // Asked while the character's window has not been hidden by the test. The narrator's question
    // is formatted too, but carries no speaker's name.
    game->ShowAuthorChoice(0, nb, 0, BookBlockItem::Of("hello"), {"all"}, choices, [&](int index) { authored = index; });
    auto* author = Find<ChoiceProbe>("GameCanvas/Dialogs/AuthorChoiceDialog");
    ASSERT_TRUE(StepUntil([&] { return Shown(author); }));
    EXPECT_EQ(author->text, "Привет, all!");
    author->Choose(0);
    EXPECT_EQ(authored, 0);
}

TEST_F(Game, APhoneLineIsReadInTheInformationBubbleAndAPhoneQuestionInTheNarratorsWindow) {
    // Anna is put on stage first, so that there is a speaking character for the phone line to
    // leave alone.
    game->ShowCharacterDialog(0, nb, 0, BookBlockItem::Of("line"), {}, Character::Item::Of("anna"), "smile", nullptr);
    // Long enough for her entrance to end; otherwise the position noted below could still change
    // by itself.
    Step(60);
    ASSERT_TRUE(Shown(Bubble("CharacterLeftDialog")));
    engine::GameObject* anna = Speaker()->characters().at(Character::Item::Of("anna")).obj.Get()->gameObject();
    const engine::Vector3 at = anna->transform()->localPosition;

    int read = 0;
    game->ShowPhoneDialog(nb, 0, BookBlockItem::Of("phone"), {"Bea"}, Character::Item::Of("bea"), [&] { ++read; });
    ASSERT_TRUE(StepUntil([&] { return Shown(Bubble("InfoDialog")); }));
    EXPECT_EQ(Visible(Bubble("InfoDialog")), "Are you there, Bea?");
    EXPECT_EQ(Speaker()->CurrentCharacterItem(), Character::Item::Of("anna")) << "the speaking character is untouched";
    EXPECT_TRUE(anna->activeSelf());
    EXPECT_EQ(anna->transform()->localPosition.x, at.x);
    Tap(Bubble("InfoDialog"));
    EXPECT_EQ(read, 1);

    int chosen = -1;
    // A phone question has no window of its own: it appears in the one used for the narrator's
    // choices.
    game->ShowPhoneChoice(nb, 0, BookBlockItem::Of("phone"), {"Max"}, {{BookBlockItem::Of("opt_stay"), true, {}}},
                          [&](int index) { chosen = index; });
    auto* author = Find<ChoiceProbe>("GameCanvas/Dialogs/AuthorChoiceDialog");
    ASSERT_TRUE(StepUntil([&] { return Shown(author); }));
    EXPECT_EQ(author->text, "Are you there, Max?");
    author->Choose(0);
    EXPECT_EQ(chosen, 0);
}

TEST_F(Game, VibrationsAskTheDeviceForTheTimeOrThePreset) {
    using engine::Vibration;
    using engine::VibrationKind;
    struct Case {
        GameController::VibrationType type;
        int32_t time;
        Vibration asked;
    };
    // The time counts for Time, where 0 is passed on like any other value, and for a type outside
    // the enum, where 9 with 120 asks for 120 ms. Weak, Strong and Three ignore the 300 and ask
    // for their own preset.
    const Case cases[] = {
        {GameController::VibrationType::Time, 300, {VibrationKind::Milliseconds, 300, {}, -1}},
        {GameController::VibrationType::Time, 0, {VibrationKind::Milliseconds, 0, {}, -1}},
        {GameController::VibrationType::Weak, 300, {VibrationKind::Milliseconds, 15, {}, -1}},
        {GameController::VibrationType::Strong, 300, {VibrationKind::Milliseconds, 25, {}, -1}},
        {GameController::VibrationType::Three, 300, {VibrationKind::Pattern, 0, {0, 40, 60, 40, 60, 40}, -1}},
        {static_cast<GameController::VibrationType>(9), 120, {VibrationKind::Milliseconds, 120, {}, -1}},
    };
    for (const Case& c : cases) {
        const size_t before = engine::Handheld::vibrations().size();
        game->Vibrate(c.type, c.time);
        // Checked before back() is read: with no new request it would return that of an earlier
        // case, and on an empty list it would be undefined.
        ASSERT_EQ(engine::Handheld::vibrations().size(), before + 1);
        EXPECT_EQ(engine::Handheld::vibrations().back(), c.asked) << static_cast<int>(c.type);
    }
}

TEST_F(Game, ALoadErrorIsLoggedAndTheRequestCompletesWithNone) {
    ExpectLogged("Can't find assetName nb nowhere");
    ExpectLogged("Can't find asset name nb silence");
    ExpectLogged("Can't find asset name nb hush");
    ExpectLogged("Can't find Location component in nb-sound-bell [broken]");
    int located = 0, played = 0, sounded = 0;
    // The completions count only null results, so a request that did deliver something would leave
    // the sum short.
    game->ChangeLocation(nb, Location::Item::Of("nowhere"), [&](Location* l) { located += l == nullptr; });
    game->PlayMusic(nb, Audio::Item::Of("silence"), 0, 0, false, true, [&](Audio* a) { played += a == nullptr; });
    game->PlaySound(nb, Audio::Item::Of("hush"), [&](Audio* a) { sounded += a == nullptr; });
    // These three names lead to no asset, so they fail at once and complete before the call
    // returns, without a frame passing.
    EXPECT_EQ(located + played + sounded, 3) << "each in the call";
    // This one does have an asset, and only after loading does it prove to lack the component. Its
    // completion therefore comes frames later and has to be waited for.
    game->ChangeLocation(nb, Location::Item::Of("broken"), [&](Location* l) { located += l == nullptr; });
    ASSERT_TRUE(StepUntil([&] { return located == 2; }));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find Location component"), 1u);
}

TEST_F(Game, ReleasingACharacterUnloadsIt) {
    game->ShowCharacterDialog(0, nb, 0, BookBlockItem::Of("line"), {}, Character::Item::Of("anna"), "smile", nullptr);
    // She must have finished loading, or the release would have nothing to remove.
    Step(60);
    ASSERT_EQ(Speaker()->characters().count(Character::Item::Of("anna")), 1u);
    game->ReleaseCharacter(Character::Item::Of("anna"));
    // No step in between: the character is gone from the map by the time the release returns.
    EXPECT_EQ(Speaker()->characters().count(Character::Item::Of("anna")), 0u);
}

TEST_F(Game, TheControllerChecksItsReferencesWhenItWakes) {
    engine::GameObject* go = engine::GameObject::Create("Game2");
    // The check runs on waking, so the object stays inactive until the references are assigned and
    // the message is expected.
    go->SetActive(false);
    auto* second = go->AddComponent<GameController>();
    // The references are borrowed from the working controller with `game` left out, so that the
    // message can only be about that one.
    second->config = game->config;
    second->player = game->player;
    second->location = game->location;
    second->cutscene = game->cutscene;
    second->sound = game->sound;
    second->music = game->music;
    second->fade = game->fade;
    second->dialog = game->dialog;
    second->wardrobe = game->wardrobe;
    ExpectLogged("Game2:  game not set");
    go->SetActive(true);
}

/// One staged step of a scripted scene: it runs and calls `next` from its completion.
using Cue = std::function<void(std::function<void()> next)>;

// Runs the cue at `at` and hands it a `next` that plays the rest; past the last cue it simply
// returns. The list travels inside `next`, because a completion may come many frames after this
// call has ended. What the cues capture by reference must outlive the whole scene.
void Play(std::vector<Cue> cues, size_t at = 0) {
    if (at == cues.size()) return;
    // Copied out first, since the list is moved into the closure on the next line and must not be
    // read after that.
    Cue cue = cues[at];
    cue([cues = std::move(cues), at] { Play(cues, at + 1); });
}

TEST_F(Game, AStagedSceneRunsThroughTheRealControllersAndGoesOnPastAMissingTemplate) {
    ExpectLogged("Can't find Location component in nb-sound-bell [broken]");
    // Each completion adds its mark here, so the order and the number of marks show how far the
    // scene has got.
    std::vector<std::string> road;
    auto* left = Bubble("CharacterLeftDialog");
    // Returns while the scene is still under way; the steps below carry it on. Each cue captures
    // `next` by value, as the completion outlives the cue's own call.
    Play({
        [&](auto next) { game->ChangeLocation(nb, Location::Item::Of("park"), [&, next](Location* l) { road.push_back(l ? "park" : "-"); next(); }); },
        [&](auto next) { game->PanLocation({1, 0}, 0.5f, std::nullopt, [&, next] { road.push_back("pan"); next(); }); },
        [&](auto next) {
            game->PlayMusic(nb, Audio::Item::Of("a"), 0, 0.5f, true, true, [&, next](Audio* a) { road.push_back(a ? "music" : "-"); next(); });
        },
        [&](auto next) {
            game->ShowCharacterDialog(0.2f, nb, 0, BookBlockItem::Of("hello"), {"Bea"}, Character::Item::Of("anna"), "smile",
                                      [&, next] { road.push_back("line"); next(); });
        },
        [&](auto next) { game->ChangeLocation(nb, Location::Item::Of("broken"), [&, next](Location* l) { road.push_back(l ? "broken" : "none"); next(); }); },
        [&](auto next) { game->FadeLocations({0, 0, 0, 1}, 0.5f, std::nullopt, [&, next] { road.push_back("dark"); next(); }); },
        [&](auto next) { game->HideDialog([&, next] { road.push_back("hidden"); next(); }); },
    });
    // The first three cues need nothing but time. The fourth shows a line, whose mark comes only
    // with the tap.
    ASSERT_TRUE(StepUntil([&] { return road.size() == 3; }));
    EXPECT_EQ(road, (std::vector<std::string>{"park", "pan", "music"}));
    ASSERT_TRUE(StepUntil([&] { return Shown(left); }));
    EXPECT_EQ(Visible(left), "Привет, Bea!");
    EXPECT_EQ(Bubble<UI::UICharacterDialog>("CharacterLeftDialog")->characterName.Get()->text(), "Анна");
    // A second or so more lets the music's half-second fade reach full volume, and shows that the
    // line does not move on by itself.
    Step(60);
    EXPECT_NEAR(GetVolume(game->music.Get()->mixer, "InMusicVolume"), 1, 1e-4f);
    EXPECT_EQ(road.size(), 3u) << "the line waits for its tap";
    Tap(left);
    // From the tap on, four more marks follow unaided. The failed location adds "none" and still
    // calls `next`, so the fade and the hiding take place.
    ASSERT_TRUE(StepUntil([&] { return road.size() == 7; }));
    EXPECT_EQ(road, (std::vector<std::string>{"park", "pan", "music", "line", "none", "dark", "hidden"}));
    EXPECT_FALSE(Shown(left));
    // The failed change does not bring the park back: no location is current afterwards.
    EXPECT_EQ(game->location.Get()->currentObj.Get(), nullptr);
    // The pan to x = 1 is still in force, untouched by the failed change.
    EXPECT_FLOAT_EQ(game->location.Get()->pivot.Get()->localPosition.x, 1);
    EXPECT_FLOAT_EQ(game->fade.Get()->locationsFader.Get()->Color().a, 1);
}

} // namespace
