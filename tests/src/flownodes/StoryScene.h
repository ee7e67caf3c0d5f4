#pragma once
// The game scene over the fixture book as the game runs it (its start graph from data/, the fixture's
// chapter graphs, the choice windows, HUD and wardrobe stood in for), and graphs written in a test
// run over it as a chapter of that book would run.
#include "GraphFiles.h"

#include "content/localisation/LocalizationData.h"
#include "flownodes/StoryGraphs.h"
#include "nodeplayer/GameController.h"
#include "nodescreens/UITextBubble.h"
#include "ui/CanvasGroup.h"

#include "support/GameSceneDoubles.h"
#include "support/GameSceneTest.h"

#include <memory>
#include <string>

namespace flownodes_test {

class StoryScene : public testsupport::GameSceneTest {
protected:
    using GameController = Talewind::Game::GameController;

    void SetUp() override {
        GameSceneTest::SetUp();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
        testsupport::GameSceneDoubles::Install();
    }
    void TearDown() override {
        graphs.clear();
        testsupport::GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
        Talewind::Localization::LocalizationData::SetInstance(nullptr);
    }

    /// Loads the scene with the fixture book at `chapterIndex` as its stored current chapter.
    void Open(int32_t chapterIndex = 0) {
        Stored().GetBookInfo(nb).currentChapterIndex = chapterIndex;
        LoadGameScene("nb");
        game = Find<GameController>("Game");
        ASSERT_NE(game, nullptr);
    }

    /// Starts a graph written in the test on the scene's graph agent, as chapter `chapterIndex` of the
    /// fixture book; it lives until the test ends.
    flow::Graph* Run(const std::string& json, int32_t chapterIndex = 2, const std::string& name = "test") {
        auto graph = MakeGraph(ReadGraph(json, name), Talewind::NodeEditor::FlowNodes::StoryGraphs::Resolver());
        graph->blackboard().SetValue<flow::Text>("BookId", std::string("nb"));
        graph->blackboard().SetValue<int32_t>("ChapterIndex", chapterIndex);
        graph->Start();
        graphs.push_back(std::move(graph));
        return graphs.back().get();
    }

    /// The bubble waiting for the player's tap, or none.
    static Talewind::Game::UI::UITextBubble* Waiting() {
        for (const char* path : {"GameCanvas/Dialogs/AuthorDialog", "GameCanvas/Dialogs/InfoDialog",
                                 "GameCanvas/Dialogs/CharacterLeftDialog", "GameCanvas/Dialogs/CharacterRightDialog",
                                 "GameCanvas/Dialogs/LeftThoughtDialog", "GameCanvas/Dialogs/RightThoughtDialog"}) {
            auto* bubble = Find<Talewind::Game::UI::UITextBubble>(path);
            auto* group = bubble ? bubble->GetComponent<ui::CanvasGroup>() : nullptr;
            if (bubble && bubble->gameObject()->activeSelf() && group && group->interactable) return bubble;
        }
        return nullptr;
    }
    /// Steps until a line waits for its tap and gives its text ("" when none comes).
    std::string NextLine() {
        if (!testsupport::StepUntil([] { return Waiting() != nullptr; })) return "";
        return Waiting()->text.Get()->text();
    }
    /// Taps the waiting line.
    void TapLine() {
        auto* bubble = Waiting();
        ASSERT_NE(bubble, nullptr);
        Tap(bubble);
    }

    Talewind::Game::SaveBooks& Working() { return game->Player()->ProgressBooks(); }
    Talewind::Game::SaveBooks& Stored() { return Talewind::PlayerPreferences::Books.Get(); }
    Talewind::Game::SaveBookChapter& WorkingChapter(int32_t chapterIndex = 2) {
        return Working().Get(nb).chapters.Get(chapterIndex);
    }
    Talewind::Game::SaveBookChapter& StoredChapter(int32_t chapterIndex = 2) {
        return Stored().Get(nb).chapters.Get(chapterIndex);
    }

    const Talewind::Game::Books::Book::Item nb = Talewind::Game::Books::Book::Item::Of("nb");
    GameController* game = nullptr;
    std::vector<std::unique_ptr<flow::Graph>> graphs;
};

} // namespace flownodes_test
