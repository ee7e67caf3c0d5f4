// The dialogue panel drawn offscreen at 1080x1920 over the ink stage (its own controllers, bundles): the girl's line in the left
// bubble with three answers, the third priced. The picture is written to the build folder
// (inkstage_panel.png) and probed where the bubble, the answers and the price badge stand.
#include "DialogueStageScene.h"
#include "support/EngineTest.h"

#include "assets/Addressables.h"
#include "ui/render/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PanelPicture : public testsupport::EngineTest {
protected:
    void TearDown() override {
        scene.reset();
        assets::Addressables::Shutdown();
        EngineTest::TearDown();
        ui::Display::Close();
    }
    std::unique_ptr<dialoguescene::DialogueStage> scene;
};

bool Near(engine::Color32 got, int r, int g, int b, int tolerance = 24) {
    return std::abs(got.r - r) <= tolerance && std::abs(got.g - g) <= tolerance && std::abs(got.b - b) <= tolerance;
}

TEST_F(PanelPicture, ASpeakerBubbleWithThreeAnswersOnePriced) {
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = 1080;
    o.height = 1920;
    ASSERT_TRUE(ui::Display::Open(o));
    scene = std::make_unique<dialoguescene::DialogueStage>();
    std::string error;
    ASSERT_TRUE(dialoguescene::BuildDialogueStage(std::string(HOUSE_BINARY_DIR) + "/data/characters",
                                                  std::string(HOUSE_BINARY_DIR) + "/test-dialoguestage", *scene, false, error))
        << error;
    for (int i = 0; i < 120; ++i) Step();
    ASSERT_TRUE(ui::Display::SaveFrame(std::string(HOUSE_BINARY_DIR) + "/inkstage_panel.png"));

    auto* bubble = scene->panel->left();
    ASSERT_TRUE(bubble->IsVisible());
    ASSERT_EQ(scene->panel->responces().size(), 3u);
    EXPECT_FALSE(scene->panel->responces()[0]->paid->activeSelf());
    EXPECT_TRUE(scene->panel->responces()[2]->paid->activeSelf());
    // Screen pixels from the bottom left; the canvas centre is (540, 960), the bubble's lower edge 380 below it.
    const engine::Color32 paper = ui::Display::ReadPixel(540, 960 - 380 + 12);
    EXPECT_TRUE(paper.r > 235 && paper.g > 230 && paper.b > 215) << "the bubble's paper: " << int(paper.r) << "," << int(paper.g) << "," << int(paper.b);
    const engine::Color32 answer = ui::Display::ReadPixel(140, 960 - 380 - 24 - 60);
    EXPECT_TRUE(answer.b > answer.r + 40 && answer.r < 110) << "the first answer: " << int(answer.r) << "," << int(answer.g) << "," << int(answer.b);
    const engine::Vector3 badge = scene->panel->responces()[2]->paid->transform()->position();
    const engine::Color32 crystal = ui::Display::ReadPixel(int(badge.x) - 20, int(badge.y));
    EXPECT_TRUE(Near(crystal, 92, 217, 242, 40)) << "the price badge: " << int(crystal.r) << "," << int(crystal.g) << "," << int(crystal.b);
}

} // namespace
