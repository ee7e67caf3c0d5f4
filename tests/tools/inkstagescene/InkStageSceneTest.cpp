// The ink stage drawn offscreen as a reader sees it: the location behind, the hero dressed on the
// left, the other character on the right as a flat silhouette.
#include "InkStageScene.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include "assets/Addressables.h"
#include "engine/Application.h"
#include "ui/render/Display.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class InkStageSceneTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        stage = {};
        assets::Addressables::Shutdown();
        EngineTest::TearDown();
        ui::Display::Close();
    }

    /// Pixels of the column x (from the left) between two heights (from the bottom) near `color`.
    int CountNear(int x, int fromY, int toY, engine::Color32 color) {
        int near = 0;
        for (int y = fromY; y < toY; ++y) {
            engine::Color32 p = ui::Display::ReadPixel(x, y);
            if (std::abs(p.r - color.r) < 8 && std::abs(p.g - color.g) < 8 && std::abs(p.b - color.b) < 8) ++near;
        }
        return near;
    }

    inkstagescene::InkStage stage;
    testsupport::TempDir work;
};

TEST_F(InkStageSceneTest, TheLocationAndBothCharactersShowOneOfThemAsASilhouette) {
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = 540;
    o.height = 960;
    ASSERT_TRUE(ui::Display::Open(o));
    inkstagescene::Options options;
    options.charactersDir = std::string(HOUSE_BINARY_DIR) + "/data/characters";
    options.workDir = work.path().string();
    options.silhouette = true;
    options.dialogue = false;
    std::string error;
    ASSERT_TRUE(inkstagescene::BuildInkStage(options, stage, error)) << error;
    Step(30);

    // 96 pixels per world unit; the girl stands at x -1.25, the guy at 1.3, from 0.1 to 6 units up.
    const engine::Color32 silhouette{43, 18, 76, 255};
    const int girl = 270 - 120, guy = 270 + 125;
    EXPECT_GT(CountNear(guy, 100, 500, silhouette), 100) << "the guy is filled with the silhouette colour";
    EXPECT_EQ(CountNear(girl, 100, 500, silhouette), 0) << "the girl keeps her colours";
    EXPECT_GT(CountNear(girl, 100, 500, {192, 57, 43, 255}), 10) << "and wears the red dress of the outfit";
    EXPECT_EQ(CountNear(guy, 900, 960, silhouette), 0) << "the location shows above them";
}

} // namespace
