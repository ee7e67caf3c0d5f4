// A chapter played headless through the real game scene: the start graph loads the stored save, finds
// the chapter's graph and runs it; its lines come in order, each after the tap on the one before; a
// checkpoint is taken before its line, and a new scene resumes there inside the sub-graph that ran.
#include "StoryScene.h"

#include "engine/Scene.h"
#include "nodeplayer/FadeController.h"
#include "nodeplayer/LocationController.h"
#include "nodeplayer/MusicController.h"

#include <gtest/gtest.h>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;
using testsupport::StepUntil;

class ChapterRun : public StoryScene {};

TEST_F(ChapterRun, PlaysTheChapterAndResumesAtItsLastCheckpoint) {
    Stored().Get(nb).variables.SetString("mood", 2, "calm");
    Open(2);
    EXPECT_EQ(Working().Get(nb).variables.GetString("mood", 2, ""), "calm") << "the stored save was loaded";

    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
        lines.push_back(NextLine());
        if (i < 3) TapLine();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Line one.", "Line two.", "Line three.", "Line four."}));
    EXPECT_EQ(WorkingChapter().currentFlow, "nb/story_part2") << "the sub-graph that runs is recorded";
    EXPECT_EQ(StoredChapter().currentSaveId, "b4");

    // The scene as staging would leave it before the fifth line.
    WorkingChapter().currentLocationItem = Locations::Location::Item::Of("park");
    WorkingChapter().currentMusicItem = Audios::Audio::Item::Of("a");
    WorkingChapter().locationPosition = {1, 2, 0};
    WorkingChapter().locationScale = {2, 2, 0};
    WorkingChapter().locationsFade = {1, 0, 0, 0.5f};
    WorkingChapter().uiFade = {0, 0, 0, 0.75f};
    TapLine();
    EXPECT_EQ(NextLine(), "Line five.");
    EXPECT_EQ(StoredChapter().currentSaveId, "b5") << "taken before its line";
    EXPECT_EQ(StoredChapter().currentFlow, "nb/story_part2");
    EXPECT_EQ(StoredChapter().currentLocationItem, Locations::Location::Item::Of("park"));
    EXPECT_GT(Stored().GetBookInfo(nb).modify.value, Stored().GetBookInfo(nb).send.value);

    // A new scene (the player left and came back) resumes at the fifth line inside the second part.
    LoadGameScene("nb");
    game = Find<GameController>("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(NextLine(), "Line five.");
    auto* location = game->location.Get();
    ASSERT_TRUE(StepUntil([&] { return location->currentObj.Get() && game->music.Get()->fadeIn(); }));
    EXPECT_EQ(location->currentObj.Get()->item, Locations::Location::Item::Of("park"));
    EXPECT_FLOAT_EQ(location->pivot.Get()->localPosition.x, 1);
    EXPECT_FLOAT_EQ(location->pivot.Get()->localScale.y, 2);
    EXPECT_EQ(game->music.Get()->fadeIn()->Audio()->item, Audios::Audio::Item::Of("a"));
    EXPECT_FLOAT_EQ(game->fade.Get()->locationsFader.Get()->Color().a, 0.5f);
    EXPECT_FLOAT_EQ(game->fade.Get()->uiFader.Get()->alpha, 0.75f);
    EXPECT_EQ(Working().Get(nb).chapters.Get(2).currentSaveId, "b5");
    TapLine();
    EXPECT_EQ(NextLine(), "Line six.");
}

TEST_F(ChapterRun, AChapterWithoutAGraphIsReportedAndTheSceneStaysUsable) {
    ExpectLogged("StartSubFlowFlowNode: subGraph not set");
    Open(1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "StartSubFlowFlowNode: subGraph not set"), 1u);
    EXPECT_EQ(Waiting(), nullptr);

    auto* graph = Run(R"({"nodes": [
        {"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "t", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1}, "inputs": {"Block Id": "b1"}}],
      "connections": [{"from": "start", "output": "Default", "to": "t", "input": "in"}]})");
    EXPECT_EQ(NextLine(), "Line one.");
    TapLine();
    EXPECT_EQ(graph->FindNode("t")->status(), flow::Status::Resting);
}

} // namespace
