#pragma once
// The game scene over the fixture book with its choice windows, HUD and wardrobe stood in for, so
// that it has its dialogue director and game controller; the fixture's interface texts loaded afresh.
#include "content/localisation/LocalizationData.h"
#include "nodeplayer/GameController.h"

#include "support/GameSceneDoubles.h"
#include "support/GameSceneTest.h"

#include <string>

namespace testsupport {

class GameControllerTest : public GameSceneTest {
protected:
    using GameController = Talewind::Game::GameController;

    void SetUp() override {
        GameSceneTest::SetUp();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
        GameSceneDoubles::Install();
        LoadGameScene();
        game = Find<GameController>("Game");
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
    }

    Talewind::Game::SaveBooks& Working() { return game->Player()->ProgressBooks(); }
    Talewind::Game::SaveBooks& Stored() { return game->Player()->Books(); }
    Talewind::Game::SaveBookCharacter& WorkingCharacter(const std::string& id) {
        return Working().Get(nb).characters.Get(Talewind::Game::Characters::Character::Item::Of(id));
    }
    Talewind::Game::SaveBookChapter& WorkingChapter(int32_t chapterIndex) { return Working().Get(nb).chapters.Get(chapterIndex); }
    void SetLanguage(Talewind::Localization::Language language) { Stored().GetBookInfo(nb).language = language; }

    const Talewind::Game::Books::Book::Item nb = Talewind::Game::Books::Book::Item::Of("nb");
    GameController* game = nullptr;
};

} // namespace testsupport
