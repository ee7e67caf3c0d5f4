// The developer entry into a node book, in-process and offscreen against the local game server (over
// HTTPS, seeded with the game's seed), on the game's data with the built sample node book b1: it signs
// in with the development account, stores the token, the balance, the book and its language, opens the
// book's catalogue and plays its first chapter in the game scene; tapped through to the chapter-finish
// screen (the name entry, the wardrobe and the chapter's title card taken with their defaults), Next and
// the stand-in lobby's Play open the second chapter, and the server holds the finished chapter and the
// uploaded save. Bad input: an unknown book, a chapter without its graph (the back key
// still leaves for the stand-in lobby).
#include "Autoplay.h"
#include "NodeBookScene.h"


#include "content/localisation/LocalizationManager.h"
#include "engine/Application.h"
#include "ui/Text.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using Talewind::PlayerPreferences;
using Talewind::Game::UI::GameScene;
using Talewind::Localization::Language;
using BookItem = Talewind::Game::Books::Book::Item;
namespace fs = std::filesystem;

class NodeBookTest : public nodebooks::NodeBookScene {
protected:
    /// Taps the bubbles and first answers until the chapter-finish screen is up.
    bool TapToTheFinish() {
        for (int taps = 0; taps < 60; ++taps) {
            if (!testsupport::StepUntil([] { return FinishShown() || Waiting() != nullptr; })) return false;
            if (FinishShown()) return true;
            testsupport::TapRect(*ui::RectOf(Waiting()->gameObject()));
            Step(40);
        }
        return false;
    }
};

engine::Color32 PixelOf(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*reinterpret_cast<const uint32_t*>(row + x * s->format->BytesPerPixel), s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

TEST_F(NodeBookTest, SignsInThenShowsTheFirstLineWithItsSpeakerOverTheLocation) {
    Enter();
    Step(300);

    EXPECT_FALSE(PlayerPreferences::UserToken.Get().empty());
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 100) << "the seeded start balance, read from the server";
    auto& books = PlayerPreferences::Books.Get();
    EXPECT_EQ(books.currentBookItem.id, "b1");
    EXPECT_EQ(books.GetBookInfo(BookItem::Of("b1")).language, Language::English);
    ASSERT_EQ(Active(), GameScene::kPath);
    // The screens' own texts (a wardrobe layer's title) read in the book's language too.
    EXPECT_EQ(PlayerPreferences::Settings.Get().language, Language::English);
    EXPECT_EQ(Talewind::Localization::LocalizationManager::GetLanguage(), Language::English);
    // The keeper speaks on the right: the chapters' main character is the apprentice.
    auto* bubble = Find<Talewind::Game::UI::UICharacterDialog>("GameCanvas/Dialogs/CharacterRightDialog");
    ASSERT_TRUE(Shown(bubble));
    EXPECT_EQ(bubble->characterName.Get()->text(), "Mara");
    EXPECT_EQ(bubble->text.Get()->text(), "Three nights of storm, and the oil is nearly gone.");

    // The frame as a PNG: the lamp of the location, the speaker's blue coat, the bubble.
    const fs::path png = persistent.path() / "frame.png";
    ASSERT_TRUE(ui::Display::SaveFrame(png.string()));
    SDL_Surface* frame = IMG_Load(png.string().c_str());
    ASSERT_NE(frame, nullptr) << IMG_GetError();
    const int w = frame->w, h = frame->h;
    EXPECT_TRUE(uitest::Near(PixelOf(frame, w / 2, h / 2), {255, 233, 160, 255}, 24)) << "the lamp in the middle";
    int dress = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = w / 2; x < w; ++x) dress += uitest::Near(PixelOf(frame, x, y), {0x2e, 0x86, 0xc1, 255}, 14) ? 1 : 0;
    }
    EXPECT_GT(dress, w * h / 400) << "the speaker on the right";
    EXPECT_TRUE(uitest::Near(PixelOf(frame, int(w * 0.42f), int(h * (1 - 0.1f))), {247, 242, 230, 255}, 12))
        << "the bubble's body at the bottom";
    SDL_FreeSurface(frame);
}

TEST_F(NodeBookTest, ChapterOneTappedToItsFinishThenNextAndTheLobbysPlayOpenChapterTwo) {
    Enter();
    ASSERT_TRUE(TapToTheFinish());
    Step(60);
    TapButton("GameCanvas/ChapterFinish/Next");
    ASSERT_TRUE(testsupport::StepUntil([&] { return Active() == GameScene::kLobbyScenePath; }));
    Step();
    EXPECT_EQ(Find<ui::Text>("LobbyCanvas/Screen/Chapter")->text(), "Chapter 2");
    TapButton("LobbyCanvas/Screen/Play");
    // Chapter 2 opens on its title card.
    auto* card = engine::FindObjectOfType<Talewind::Game::UI::UIChapterDescriptionDialog>();
    ASSERT_TRUE(testsupport::StepUntil([&] {
        card = engine::FindObjectOfType<Talewind::Game::UI::UIChapterDescriptionDialog>();
        return Active() == GameScene::kPath && Shown(card);
    }));
    EXPECT_EQ(card->label.Get()->text(), "Chapter 2. The Beacon");
    Step(40);
    testsupport::TapRect(*ui::RectOf(card->gameObject()));
    const std::string first = "By midnight the flame had shrunk to a blue bead.";
    auto author = [] { return Find<Talewind::Game::UI::UIDialog>("GameCanvas/Dialogs/AuthorDialog"); };
    ASSERT_TRUE(testsupport::StepUntil([&] {
        return Active() == GameScene::kPath && Shown(author()) && author()->text.Get()->text() == first;
    }));

    servers::testing::HttpClient http;
    http.setToken(PlayerPreferences::UserToken.Get());
    const nlohmann::json books = http.get(server->baseUrl() + "user/books").json();
    ASSERT_EQ(books["books"][0]["id"], "b1");
    EXPECT_EQ(books["books"][0]["current_chapter"], 1) << "the finished chapter";
    const auto save = http.get(server->baseUrl() + "user/game/books/b1");
    ASSERT_EQ(save.status, 200) << "the uploaded save";
    const nlohmann::json data = nlohmann::json::parse(save.json()["data"].get<std::string>());
    EXPECT_NE(data.dump().find("\"door\""), std::string::npos) << "chapter 1's last checkpoint: " << data.dump();
    http.closeConnection();
}

TEST_F(NodeBookTest, AutomaticPlayReadsChapterOneThroughItsWardrobeToTheFinishScreenBuyingNothing) {
    Enter();
    game::Autoplay* autoplay = game::Autoplay::Begin();
    // Ten minutes of game time at most; the sign-in and the finish screen's upload go to the local server.
    for (int frame = 0; frame < 60 * 600 && !autoplay->atChapterEnd(); ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(autoplay->atChapterEnd()) << "stopped at: " << autoplay->lastAction();
    EXPECT_TRUE(FinishShown());
    EXPECT_TRUE(log.Contains("[Autoplay] Apply in the wardrobe"));
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 100) << "only free answers and owned dresses were taken";
}

TEST_F(NodeBookTest, AnUnknownBookIsRefusedBeforeAnythingStarts) {
    std::string error;
    EXPECT_FALSE(game::NodeBook::Register("nope", Language::English, error));
    EXPECT_EQ(error, "no node book 'nope' in the content configuration");
    ExpectLogged("Scene 'Scenes/NodeBookEntry' couldn't be loaded");
    EXPECT_FALSE(engine::SceneManager::LoadScene(game::NodeBook::kEntryScenePath)) << "no scene was registered";
}

TEST_F(NodeBookTest, AChapterWithoutItsGraphLogsAndTheBackKeyStillLeavesForTheLobby) {
    ExpectLogged(": subGraph not set");
    PlayerPreferences::Books.Get().GetBookInfo(BookItem::Of("b1")).currentChapterIndex = 7;
    Enter();
    ASSERT_TRUE(testsupport::StepUntil([&] { return Active() == GameScene::kPath; }));
    Step(30);
    EXPECT_EQ(log.Count(engine::LogType::Error, ": subGraph not set"), 1u);

    ui::Input::QueueKey(ui::KeyCode::Escape, true);
    Step();
    ui::Input::QueueKey(ui::KeyCode::Escape, false);
    ASSERT_TRUE(testsupport::StepUntil([&] { return Active() == GameScene::kLobbyScenePath; }));
    Step();
    auto* chapter = Find<ui::Text>("LobbyCanvas/Screen/Chapter");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->text(), "Chapter 8");
}

} // namespace
