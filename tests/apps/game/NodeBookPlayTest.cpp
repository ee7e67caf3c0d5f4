// The sample node book b1 played headless as a player would, through the developer entry against the
// local game server: both chapters in English and in Russian (the name typed, a paid answer and a
// dress bought, the phone line, the cutscene, the redressed stranger, toasts, the summary, music
// cross-fades, no unexpected warning); leaving after a checkpoint of chapter 2 and opening the game
// again; Replay from the finish screen; three frames probed by hiding what they must show.
#include "NodeBookCheck.h"
#include "NodeBookPlayer.h"
#include "NodeBookScene.h"

#include "content/config/ConfigLoader.h"
#include "engine/Application.h"
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/FadeController.h"
#include "nodeplayer/LocationController.h"
#include "nodeplayer/MusicController.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "nodeplayer/DialogCharacterController.h"
#include "ui/Graphic.h"
#include "ui/Input.h"
#include "ui/Renderer.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "ui/render/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using nodebooks::NodeBookPlayer;
using nodebooks::Seen;
using Talewind::Game::UI::GameScene;
using Talewind::Localization::Language;
using BookItem = Talewind::Game::Books::Book::Item;

// Warnings every development run of the entry gives: the development preferences key, the first read
// of values never stored, and the ad integration that each game scene load starts again.
const char* const kKnownWarnings[] = {
    "holds the development \"preferencesKey\"",
    "Wrong decrypt data",
    "[Ads] Init called again; ignored",
    "Found another Singleton Talewind::Advertisement::AdManager",
};

// The texts of the book's lines of one dialogue mode, from its graphs and tables, in `language`, each
// cut before its first markup or format field so that what the game fills in does not matter.
std::vector<std::string> LinesOfMode(int mode, Language language) {
    auto config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
    const fs::path folder = fs::path(HOUSE_GAME_DATA_DIR) / "resources" / "flows";
    // The check supplies, for each graph, the chapters it is played in. The same block id is then
    // looked up once per chapter, since the text depends on the chapter.
    const nodebooks::BookCheck book = nodebooks::CheckNodeBook("b1", fs::path(HOUSE_GAME_DATA_DIR) / "bundles" / "b1" / "catalogue.json");
    std::vector<std::string> texts;
    for (const auto& [name, chapters] : book.chapters) {
        const nlohmann::json graph = nlohmann::json::parse(std::ifstream(folder / (name + ".json")));
        for (const auto& node : graph["nodes"]) {
            // The leading dot matters: CutsceneTextBlockFlowNode also ends in TextBlockFlowNode,
            // and without the dot cutscene lines would be taken in.
            if (!node["class"].get<std::string>().ends_with(".TextBlockFlowNode")) continue;
            // A node without settings, or without a mode in them, counts as mode 0.
            if (node.value("settings", nlohmann::json::object()).value("mode", 0) != mode) continue;
            const std::string id = node.value("inputs", nlohmann::json::object()).value("Block Id", "");
            for (int chapter : chapters) {
                std::string text =
                    config->GetBookBlockText(BookItem::Of("b1"), chapter, Talewind::BookBlocks::BookBlockItem::Of(id), language);
                // "Call me, {name}!" becomes "Call me, ", and a text without either sign stays
                // whole because the search then gives npos. A text that starts with a sign becomes
                // empty and is dropped, since an empty string would be found in any line shown.
                text = text.substr(0, text.find_first_of("<{"));
                if (!text.empty()) texts.push_back(text);
            }
        }
    }
    return texts;
}

// The text of the cutscene line that the race branch of b1's cutscene graph reaches for `race`.
std::string RaceLine(const std::string& race, Language language) {
    const nlohmann::json graph =
        nlohmann::json::parse(std::ifstream(fs::path(HOUSE_GAME_DATA_DIR) / "resources" / "flows" / "b1" / "cutscene_beacon.json"));
    std::map<std::string, nlohmann::json> nodes;
    std::string at;
    // One pass indexes the nodes by id and finds the start of the walk, the race choice node. If
    // there is none, `at` stays empty and the result is an empty string.
    for (const auto& node : graph["nodes"]) {
        nodes[node["id"]] = node;
        if (node["class"].get<std::string>().ends_with(".CutsceneChoiceRaceFlowNode")) at = node["id"];
    }
    // The first hop must leave by the output named after the race. After that `output` is cleared,
    // and an empty value lets a connection from any output match.
    std::string output = race;
    // The limit of ten hops ends the walk even if the connections form a circle. A node with no
    // way on leaves `at` empty, which ends it too.
    for (int hops = 0; hops < 10 && !at.empty(); ++hops) {
        std::string next;
        for (const auto& c : graph["connections"]) {
            if (c["from"] == at && (output.empty() || c["output"] == output)) next = c["to"];
        }
        at = next;
        output.clear();
        if (!at.empty() && nodes[at]["class"].get<std::string>().ends_with(".CutsceneTextBlockFlowNode")) {
            const std::string id = nodes[at]["inputs"]["Block Id"];
            // Chapter indexes start at 0, so 1 is the second chapter, the one in which the
            // playthrough expects the beacon cutscene.
            return Talewind::Configs::ConfigLoader::Load("content/ConfigData")
                ->GetBookBlockText(BookItem::Of("b1"), 1, Talewind::BookBlocks::BookBlockItem::Of(id), language);
        }
    }
    return "";
}

// The price a step noted ("... for 20").
int PriceOf(const std::string& noted) { return std::stoi(noted.substr(noted.rfind(" for ") + 5)); }

class NodeBookPlay : public nodebooks::NodeBookScene {
protected:
    // Looked up again on each call, because loading the game scene again brings a new controller
    // and a kept pointer would refer to the old one.
    static Talewind::Game::PlayerController* Player() { return engine::FindObjectOfType<Talewind::Game::PlayerController>(); }
    /// Chapter `index` of b1 in the stored saves.
    static Talewind::Game::SaveBookChapter& StoredChapter(int index) {
        // This is a reference into the running game's saves, so it shows later changes. A test
        // that needs the state of one moment has to copy it. The index starts at 0.
        return Player()->Books().Get(BookItem::Of("b1")).Chapters().Get(index);
    }
    void ToTheGame() {
        // The scene being active is not enough: the tests read saves through the controller, so
        // the wait also covers its appearance.
        ASSERT_TRUE(testsupport::StepUntil([] { return Active() == GameScene::kPath && Player() != nullptr; }));
    }
    /// Next on the finish screen, then the stand-in lobby's Play.
    void NextChapter() {
        TapButton("GameCanvas/ChapterFinish/Next");
        // The lobby has to be active before its Play button can be found. The extra frame after
        // the wait gives its screen a chance to settle before the tap.
        ASSERT_TRUE(testsupport::StepUntil([] { return Active() == GameScene::kLobbyScenePath; }));
        Step();
        TapButton("LobbyCanvas/Screen/Play");
        ToTheGame();
    }
    /// Warnings none of kKnownWarnings explains.
    std::vector<std::string> UnexpectedWarnings() const {
        // Looks at entries of type Warning only and matches the known texts as substrings. The
        // messages are returned rather than a flag, so a comparison with an empty list prints the
        // ones that were not expected.
        std::vector<std::string> found;
        for (const auto& entry : log.entries()) {
            if (entry.type != engine::LogType::Warning) continue;
            bool known = false;
            for (const char* text : kKnownWarnings) known = known || entry.message.find(text) != std::string::npos;
            if (!known) found.push_back(entry.message);
        }
        return found;
    }
};

// One run of the playthrough. The race is used twice: the player looks for a dress of that race in
// the wardrobe, and RaceLine uses it as the name of the output to follow.
struct Reader {
    Language language;
    const char* name;
    const char* race;
};

// Adds the Reader parameter to the play fixture, so the same test body runs once per language.
class NodeBookPlaythrough : public NodeBookPlay, public ::testing::WithParamInterface<Reader> {};

TEST_P(NodeBookPlaythrough, BothChaptersToTheirFinishWithEveryStoryFeatureOnTheWay) {
    const auto started = std::chrono::steady_clock::now();
    Enter("b1", GetParam().language);
    ToTheGame();
    // Read before the first line is played. It is compared after chapter 1 and before
    // NextChapter(), so spending in chapter 2 cannot blur the sum.
    const int balance = ServerCrystals();

    NodeBookPlayer one;
    one.name = GetParam().name;
    one.race = GetParam().race;
    ASSERT_TRUE(one.PlayToFinish()) << one.seen.Story();
    const Seen& first = one.seen;

    EXPECT_EQ(first.typedName, GetParam().name);
    // The typed name in lines after the entry (as the speaker or in the text).
    const auto named = [&](const Seen& seen) {
        return std::count_if(seen.lines.begin(), seen.lines.end(), [&](const nodebooks::SeenLine& line) {
            return line.speaker == GetParam().name || line.text.find(GetParam().name) != std::string::npos;
        });
    };
    EXPECT_GE(named(first), 2) << first.Story();
    // One player buys at most one priced answer, so a count of 1 means that the paid answer was
    // offered and taken.
    ASSERT_EQ(first.paidAnswers.size(), 1u) << first.Story();
    ASSERT_FALSE(first.wardrobePurchases.empty()) << first.Story();
    int spent = PriceOf(first.paidAnswers[0]);
    // All purchases are added up, because the player also buys a dress when a layer holds nothing
    // owned. An answer for 20 and dresses for 30 and 15 would have to lower the balance by 65.
    for (const auto& purchase : first.wardrobePurchases) spent += PriceOf(purchase);
    EXPECT_EQ(ServerCrystals(), balance - spent)
        << "the server's balance falls by the answer's and the dress's prices\n" << first.Story();
    const std::vector<std::string> phone = LinesOfMode(4, GetParam().language);
    // The loop below passes on an empty list, so the list is checked first.
    ASSERT_FALSE(phone.empty()) << "the book has a phone line";
    for (const auto& line : phone) EXPECT_TRUE(first.Showed(line, "InfoDialog")) << line << "\n" << first.Story();
    EXPECT_FALSE(first.toasts.empty()) << "score toasts";
    EXPECT_FALSE(first.finishLabel.empty());
    EXPECT_TRUE(std::any_of(first.summary.begin(), first.summary.end(), [](const auto& line) { return !line.badge.empty(); }))
        << "a summary line with its change badge";

    NextChapter();
    // A new player keeps chapter 2's record apart from chapter 1's. It is given no name, because
    // the name entered in chapter 1 should still be in the save.
    NodeBookPlayer two;
    ASSERT_TRUE(two.PlayToFinish()) << two.seen.Story();
    const Seen& second = two.seen;
    EXPECT_NE(std::find(second.cutscenes.begin(), second.cutscenes.end(), "beacon"), second.cutscenes.end()) << second.Story();
    EXPECT_GE(std::count_if(second.lines.begin(), second.lines.end(), [](const auto& line) { return line.inCutscene; }), 2)
        << "the cutscene's bubbles\n" << second.Story();
    // The race the wardrobe gave the hero picks the cutscene's branch.
    const std::string taken = RaceLine(GetParam().race, GetParam().language);
    const std::string other = RaceLine(GetParam().race == std::string("tan") ? "light" : "tan", GetParam().language);
    // Both texts must exist and differ. With equal texts the checks below would contradict each
    // other, and an empty one would be found in any line.
    ASSERT_FALSE(taken.empty() || other.empty() || taken == other);
    EXPECT_TRUE(std::any_of(second.lines.begin(), second.lines.end(), [&](const auto& l) { return l.inCutscene && l.text == taken; }))
        << taken << "\n" << second.Story();
    EXPECT_FALSE(second.Showed(other)) << other;
    EXPECT_GE(named(second), 1) << "the name is kept into chapter 2\n" << second.Story();
    // Joins the outfits of both chapters, since a character may change clothes in either. The
    // records are const, so at() is used, and count() keeps it from throwing for a character not
    // seen in a chapter.
    const auto outfits = [&](const char* character) {
        std::vector<std::string> seen = first.outfits.count(character) ? first.outfits.at(character) : std::vector<std::string>{};
        if (second.outfits.count(character)) seen.insert(seen.end(), second.outfits.at(character).begin(), second.outfits.at(character).end());
        return seen;
    };
    EXPECT_GE(outfits("teo").size(), 2u) << "the stranger, made of parts, shown and redressed";
    // A purchase is noted as the dress id, then " for " and the price, so the id is what stands
    // before the first space. Outfits are joined ids, so finding it inside one shows that the
    // dress is worn.
    const std::string bought = first.wardrobePurchases[0].substr(0, first.wardrobePurchases[0].find(' '));
    const auto hero = outfits("hero");
    EXPECT_TRUE(std::any_of(hero.begin(), hero.end(), [&](const std::string& o) { return o.find(bought) != std::string::npos; }))
        << "the hero speaks in the dress bought: " << ::testing::PrintToString(hero);
    EXPECT_TRUE(std::any_of(second.summary.begin(), second.summary.end(), [](const auto& line) { return !line.badge.empty(); }));
    // One cross-fade in either chapter is enough; this fails only when both lists are empty.
    EXPECT_FALSE(first.crossFades.empty() && second.crossFades.empty()) << "music cross-fades";
    EXPECT_EQ(UnexpectedWarnings(), std::vector<std::string>{});

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "b1 played through in " << (GetParam().language == Language::English ? "English" : "Russian") << ": "
              << first.lines.size() + second.lines.size() << " lines, " << first.steps.size() + second.steps.size()
              << " steps, " << seconds << " s wall time\n"
              << "locations " << ::testing::PrintToString(first.locations) << " " << ::testing::PrintToString(second.locations)
              << ", music " << ::testing::PrintToString(first.music) << " " << ::testing::PrintToString(second.music)
              << ", cross-fades " << ::testing::PrintToString(first.crossFades) << " "
              << ::testing::PrintToString(second.crossFades) << ", toasts " << ::testing::PrintToString(first.toasts) << " "
              << ::testing::PrintToString(second.toasts) << ", outfits " << ::testing::PrintToString(first.outfits) << " " << ::testing::PrintToString(second.outfits) << "\n";
}

// Compares two runs: the first stops at a checkpoint and notes the line and the saved staging, the
// second has to come up with the same line, location, music and fades.
TEST_F(NodeBookPlay, LeftAfterAChapterTwoCheckpointAndOpenedAgainItResumesThereWithItsStaging) {
    Enter();
    ToTheGame();
    NodeBookPlayer one;
    one.name = "Wren";
    ASSERT_TRUE(one.PlayToFinish()) << one.seen.Story();
    NextChapter();

    // The first checkpoint inside chapter 2's sub-graph, then the line it belongs to.
    NodeBookPlayer two;
    // The player asks this before each action and on each frame it waits. The flow name alone
    // would not do, because the sub-graph may be entered before a save id is stored.
    two.stopWhen = [] {
        const auto& chapter = StoredChapter(1);
        return chapter.currentFlow == "b1/chapter_1_dawn" && chapter.currentSaveId && !chapter.currentSaveId->empty();
    };
    ASSERT_TRUE(two.PlayToFinish()) << two.seen.Story();
    // PlayToFinish() returns true both when stopWhen holds and at the finish screen, so the finish
    // has to be ruled out separately.
    ASSERT_FALSE(FinishShown()) << "a checkpoint before the finish\n" << two.seen.Story();
    // Copied by value, since StoredChapter() gives a reference into saves that change as the game
    // goes on.
    const Talewind::Game::SaveBookChapter saved = StoredChapter(1);
    // The checkpoint can be stored before its line is on screen, so the run goes on without
    // tapping until a text bubble waits for the reader.
    ASSERT_TRUE(two.StepUntil([] { return dynamic_cast<Talewind::Game::UI::UITextBubble*>(Waiting()) != nullptr; }));
    const std::string line = dynamic_cast<Talewind::Game::UI::UITextBubble*>(Waiting())->text.Get()->text();
    EXPECT_FALSE(saved.currentLocationItem.id.empty());
    EXPECT_FALSE(saved.currentMusicItem.id.empty());

    // Left by the back key (save and exit), then a new run of the game.
    ui::Input::QueueKey(ui::KeyCode::Escape, true);
    // A frame runs between press and release, so that the game sees the key go down before it goes
    // up.
    Step();
    ui::Input::QueueKey(ui::KeyCode::Escape, false);
    ASSERT_TRUE(testsupport::StepUntil([] { return Active() == GameScene::kLobbyScenePath; }));
    Step();
    // The test stays in one process, so static state that would end with the game is cleared by
    // hand. Otherwise the second Enter() could find assets, screens, scenes or graphs left over
    // from the first run.
    assets::Addressables::Shutdown();
    GameScene::SetScreens(nullptr);
    engine::SceneManager::ClearRegistry();
    Talewind::NodeEditor::FlowNodes::StoryGraphs::Clear();
    testsupport::StoredPreferences::NewProcess();
    Enter();
    ToTheGame();

    NodeBookPlayer again;
    // Waits through the new player, which notes lines on each frame. Its first recorded line can
    // then show whether anything appeared ahead of the checkpoint's line.
    ASSERT_TRUE(again.StepUntil([] { return dynamic_cast<Talewind::Game::UI::UITextBubble*>(Waiting()) != nullptr; }));
    EXPECT_EQ(dynamic_cast<Talewind::Game::UI::UITextBubble*>(Waiting())->text.Get()->text(), line) << "the checkpoint's line";
    ASSERT_FALSE(again.seen.lines.empty());
    EXPECT_EQ(again.seen.lines.front().text, line) << "no line before it";
    auto* location = engine::FindObjectOfType<Talewind::Game::LocationController>();
    ASSERT_NE(location->currentObj.Get(), nullptr);
    EXPECT_EQ(location->currentObj.Get()->item.id, saved.currentLocationItem.id);
    EXPECT_EQ(location->pivot.Get()->localPosition, saved.locationPosition) << "the saved framing";
    auto* music = engine::FindObjectOfType<Talewind::Game::MusicController>();
    // The track and its audio are tested before the id is read, because either may be null when
    // nothing is playing.
    ASSERT_TRUE(music->fadeIn() && music->fadeIn()->Audio());
    EXPECT_EQ(music->fadeIn()->Audio()->item.id, saved.currentMusicItem.id);
    auto* fade = engine::FindObjectOfType<Talewind::Game::FX::FadeController>();
    EXPECT_EQ(fade->locationsFader.Get()->Color(), saved.locationsFade);
    EXPECT_EQ(fade->charactersFader.Get()->Color(), saved.charactersFade);
    // The two scene faders are compared by their whole colour, while the interface fader has only
    // an alpha to compare with the saved one.
    EXPECT_FLOAT_EQ(fade->uiFader.Get()->alpha, saved.uiFade.a);
    EXPECT_EQ(UnexpectedWarnings(), std::vector<std::string>{});
}

TEST_F(NodeBookPlay, ReplayFromTheFinishScreenPlaysTheChapterAgainFromACleanSave) {
    Enter();
    ToTheGame();
    NodeBookPlayer one;
    one.name = "Wren";
    ASSERT_TRUE(one.PlayToFinish()) << one.seen.Story();
    ASSERT_FALSE(StoredChapter(0).chosenChoices.empty()) << "the answers taken are stored";
    // Kept only to compare addresses. The object may be gone once the scene is loaded again, so it
    // must not be dereferenced after the tap.
    const auto* before = Player();

    TapButton("GameCanvas/ChapterFinish/Replay");
    // The game scene is already active with a player when Replay is tapped. Without the comparison
    // with `before` the wait would end at once, on the old scene.
    ASSERT_TRUE(testsupport::StepUntil([&] { return Active() == GameScene::kPath && Player() && Player() != before; }));
    EXPECT_TRUE(StoredChapter(0).chosenChoices.empty()) << "the chapter's save is cleared";
    NodeBookPlayer again;
    again.name = "Ash";
    // With both purchases off, the second run takes the first unpriced answer each time and skips
    // the search for a dress to buy.
    again.buyPaidAnswer = false;
    again.buyInWardrobe = false;
    ASSERT_TRUE(again.PlayToFinish()) << again.seen.Story();
    ASSERT_FALSE(again.seen.lines.empty());
    // The first run also began with an empty save, so an equal first line shows that the replay
    // starts at the beginning and not at a checkpoint.
    EXPECT_EQ(again.seen.lines.front().text, one.seen.lines.front().text) << "from the chapter's first line";
    EXPECT_EQ(again.seen.typedName, "Ash") << "the name is asked again";
    EXPECT_EQ(UnexpectedWarnings(), std::vector<std::string>{});
}

// What hiding an object's drawing changes in the frame: the pixels that differ and their box.
struct Drawn {
    int pixels = 0;
    // The start values lie outside any frame, so the first differing pixel sets all four edges.
    // Rows are counted from the top, so a larger `top` lies lower on screen.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    // A box from 100 to 299 has its centre at 199. With no differing pixel the result is
    // 536870911, far off the frame, so a check for the left half fails on an invisible object.
    int CentreX() const { return (left + right) / 2; }
};

// Renders the frame with and without every enabled renderer and graphic under `go`.
Drawn DrawnBy(engine::GameObject* go) {
    ui::Display::Render();
    SDL_Surface* frame = ui::Display::lastFrame();
    // The pixels are copied, because the next Render() replaces the last frame. They are read as
    // 32-bit values in rows of exactly w, so the surface must have 32-bit pixels and no padding.
    std::vector<uint32_t> with(static_cast<uint32_t*>(frame->pixels), static_cast<uint32_t*>(frame->pixels) + frame->w * frame->h);
    std::vector<engine::Component*> hidden;
    for (auto* renderer : go->GetComponentsInChildren<ui::Renderer>()) hidden.push_back(renderer);
    for (auto* graphic : go->GetComponentsInChildren<ui::Graphic>()) hidden.push_back(graphic);
    // Only components enabled now stay in the list. The loop at the end enables everything in it,
    // and would otherwise switch on parts that the scene had turned off.
    std::erase_if(hidden, [](engine::Component* c) { return !c->enabled(); });
    // The drawing is switched off rather than the object, and no game frame runs between the two
    // renders. Animations stand still, so the difference comes from the hidden parts alone.
    for (auto* c : hidden) c->SetEnabled(false);
    ui::Display::Render();
    frame = ui::Display::lastFrame();
    Drawn drawn;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            const uint32_t without = static_cast<uint32_t*>(frame->pixels)[y * frame->w + x];
            // A pixel counts only if it changes. Parts covered by something in front, or matching
            // what lies behind them, are not counted, so the totals measure what is visible.
            if (without == with[y * frame->w + x]) continue;
            ++drawn.pixels;
            drawn.left = std::min(drawn.left, x);
            drawn.right = std::max(drawn.right, x);
            drawn.top = std::min(drawn.top, y);
            drawn.bottom = std::max(drawn.bottom, y);
        }
    }
    for (auto* c : hidden) c->SetEnabled(true);
    // Renders once more, so that the last frame again shows the scene with everything in place.
    ui::Display::Render();
    return drawn;
}

engine::GameObject* Named(const std::string& name, engine::Transform* under) {
    // Find() may give null, which is passed on, so callers test the result before drawing with it.
    engine::Transform* found = under->Find(name);
    return found ? found->gameObject() : nullptr;
}

TEST_F(NodeBookPlay, ThreeFramesShowASpeakerOverTheLocationTheWardrobeAndTheCutscenesTwoFigures) {
    Enter();
    ToTheGame();
    // The limits are shares of 518400 pixels: a figure or bubble must change more than 12960 of
    // them, the location more than 259200, a wardrobe panel more than 2592.
    const int w = 540, h = 960, screen = w * h;

    // A speaker with her bubble over the location.
    NodeBookPlayer one;
    one.name = "Wren";
    // Stops at a line in the left-hand bubble while a location is present, since the checks below
    // need both and expect the speaker in the left half.
    one.stopWhen = [] {
        auto* speaking = dynamic_cast<Talewind::Game::UI::UICharacterDialog*>(Waiting());
        auto* location = engine::FindObjectOfType<Talewind::Game::LocationController>();
        return speaking && speaking->gameObject()->name == "CharacterLeftDialog" && location->currentObj.Get();
    };
    ASSERT_TRUE(one.PlayToFinish() && !FinishShown()) << one.seen.Story();
    auto* speech = Find<Talewind::Game::UI::UICharacterDialog>("GameCanvas/Dialogs/CharacterLeftDialog");
    // Waits for the typewriter to finish, so that the saved frame shows the complete line.
    ASSERT_TRUE(one.StepUntil([&] { return !speech->bubbleUnfold.Get()->typewriter.Get()->isPlaying(); })) << "the line typed in";
    Step(30); // the speaker has slid in
    ASSERT_TRUE(ui::Display::SaveFrame(HOUSE_BINARY_DIR "/node_book_stage.png"));
    auto* characters = engine::FindObjectOfType<Talewind::Game::DialogCharacterController>();
    const auto speaker = characters->CurrentCharacterItem();
    ASSERT_FALSE(speaker.id.empty());
    const Drawn figure = DrawnBy(characters->characters().at(speaker).obj.Get()->gameObject());
    EXPECT_GT(figure.pixels, screen / 40) << "the speaker";
    EXPECT_LT(figure.CentreX(), w / 2) << "on the left";
    const Drawn bubble = DrawnBy(speech->gameObject());
    EXPECT_GT(bubble.pixels, screen / 40) << "the bubble";
    // The topmost changed pixel must lie below row 480, which puts the whole visible bubble in the
    // lower half.
    EXPECT_GT(bubble.top, h / 2) << "in the lower half";
    const Drawn location = DrawnBy(engine::FindObjectOfType<Talewind::Game::LocationController>()->currentObj.Get()->gameObject());
    EXPECT_GT(location.pixels, screen / 2) << "the location behind them";

    // The wardrobe with the character being dressed.
    one.stopWhen = [] {
        // The wardrobe counts as ready once it has dresses and its wait popup is gone. Measured
        // earlier, the popup could cover the figure and the panels.
        auto* wardrobe = engine::FindObjectOfType<Talewind::Game::UI::UIWardrobe>();
        return Shown(wardrobe) && !wardrobe->WardrobeDressItems().empty() && !Shown(wardrobe->waitPopup.Get());
    };
    // The same player goes on from where it stopped, with a new condition and its record kept.
    ASSERT_TRUE(one.PlayToFinish() && !FinishShown()) << one.seen.Story();
    Step(30);
    ASSERT_TRUE(ui::Display::SaveFrame(HOUSE_BINARY_DIR "/node_book_wardrobe.png"));
    engine::GameObject* dressed = Named("Character", Find<engine::Transform>("Wardrobe"));
    ASSERT_NE(dressed, nullptr);
    const Drawn model = DrawnBy(dressed);
    EXPECT_GT(model.pixels, screen / 40) << "the character in the wardrobe";
    EXPECT_GT(DrawnBy(Find<engine::Transform>("GameCanvas/Wardrobe/Layers")->gameObject()).pixels, screen / 200) << "the layer wheel";
    EXPECT_GT(DrawnBy(Find<engine::Transform>("GameCanvas/Wardrobe/Items")->gameObject()).pixels, screen / 200) << "the dresses";

    // The cutscene's two figures with a bubble.
    one.stopWhen = nullptr;
    ASSERT_TRUE(one.PlayToFinish()) << one.seen.Story();
    NextChapter();
    NodeBookPlayer two;
    two.stopWhen = [] {
        auto* cutscene = engine::FindObjectOfType<Talewind::Game::CutsceneController>();
        auto* bubble = dynamic_cast<Talewind::Game::UI::UITextBubble*>(Waiting());
        // A text bubble alone could belong to the ordinary dialogue. Its topmost parent must be
        // the object named Cutscene.
        return cutscene->currentObj.Get() && bubble && bubble->transform()->root()->gameObject()->name == "Cutscene";
    };
    ASSERT_TRUE(two.PlayToFinish() && !FinishShown()) << two.seen.Story();
    Step(60);
    ASSERT_TRUE(ui::Display::SaveFrame(HOUSE_BINARY_DIR "/node_book_cutscene.png"));
    engine::Transform* placed = engine::FindObjectOfType<Talewind::Game::CutsceneController>()->currentObj.Get()->transform();
    engine::GameObject* hero = Named("Hero", placed);
    engine::GameObject* keeper = Named("Keeper", placed);
    ASSERT_TRUE(hero && keeper);
    // DrawnBy() restores what it hides, so the second measurement still sees both figures and the
    // order does not matter.
    const Drawn left = DrawnBy(hero), right = DrawnBy(keeper);
    EXPECT_GT(left.pixels, screen / 100) << "the hero";
    EXPECT_GT(right.pixels, screen / 100) << "the keeper";
    // The centres must be more than 67 pixels apart, an eighth of the width, whichever figure
    // stands on the left.
    EXPECT_GT(std::abs(left.CentreX() - right.CentreX()), w / 8) << "apart";
}

// The two readers also differ in race, so between them both the light and the tan branch of the
// cutscene are played. The suffix comes from the language, because test names must be plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Languages, NodeBookPlaythrough,
                         ::testing::Values(Reader{Language::English, "Wren", "light"}, Reader{Language::Russian, "Рен", "tan"}),
                         [](const auto& info) { return info.param.language == Language::English ? "English" : "Russian"; });

} // namespace
