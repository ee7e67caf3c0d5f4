// The phone chat drawn offscreen at 1080x1920 as a reader meets it: the chapter's runner opens the
// chat with Leo, the history of an earlier chapter is replayed, the letter comes as a picture and Leo's
// question waits with its two answers, the second priced. The frame is written to the build folder
// (inkstage_phone.png) and probed where the phone, the picture and the answers stand.
#include "PhoneChapter.h"

#include "ink/BookProfileHelper.h"

#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/render/Display.h"

namespace Quorvane::Talewind::stagetest {
namespace {

class PhonePicture : public PhoneChapterTest {
protected:
    void SetUp() override {
        ui::DisplayOptions o;
        o.mode = ui::DisplayMode::Offscreen;
        o.width = 1080;
        o.height = 1920;
        ASSERT_TRUE(ui::Display::Open(o));
        PhoneChapterTest::SetUp();
    }
    void TearDown() override {
        PhoneChapterTest::TearDown();
        ui::Display::Close();
    }
};

engine::Vector2 ScreenCentre(engine::Component* widget) {
    const auto corners = dynamic_cast<ui::RectTransform*>(widget->transform())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST_F(PhonePicture, AReplayedChatWithAPictureAndTwoAnswers) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
    camera->gameObject()->tag = "MainCamera";
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    phone->transform()->SetParent(canvas->transform(), false);
    scene->profile.chapter = 0;
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", false, "Did you hear the bell last night?", "");
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", true, "Three times. Nobody rings it any more.", "");
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", false, "Then who did?", "");

    ReachLeosQuestion();
    ASSERT_TRUE(StepUntil([&] { return phone->responses().size() == 2; }));
    Step(90);
    ASSERT_TRUE(ui::Display::SaveFrame(std::string(HOUSE_BINARY_DIR) + "/inkstage_phone.png"));

    EXPECT_EQ(Messages(), (std::vector<std::string>{"<Did you hear the bell last night?", ">Three times. Nobody rings it any more.",
                                                   "<Then who did?", "<Are you awake?", ">I am now.+picture",
                                                   "<That seal! Where did you find it?"}));
    const engine::Vector2 picture = ScreenCentre(phone->Bubbles(false).back()->image.Get());
    const engine::Color32 letter = ui::Display::ReadPixel(int(picture.x), int(picture.y));
    EXPECT_TRUE(letter.r > 225 && letter.g > 225 && letter.b > 215) << int(letter.r) << "," << int(letter.g) << "," << int(letter.b);
    const engine::Vector2 answer = ScreenCentre(phone->responses()[0]->button());
    const engine::Color32 first = ui::Display::ReadPixel(int(answer.x) - 300, int(answer.y));
    EXPECT_TRUE(first.b > first.r + 40) << "the first answer: " << int(first.r) << "," << int(first.g) << "," << int(first.b);
    EXPECT_TRUE(phone->responses()[1]->paid->activeSelf());
    EXPECT_FALSE(phone->responses()[0]->paid->activeSelf());
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
