// The animator-driven renderer: cross-fades blend poses, speed 0 freezes, stepping from outside at
// 24 frames per second gives the poses of the automatic stepping.
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/SkeletonJson.h"
#include "support/EngineTest.h"

#include "anim/Animator.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace skeleton;

namespace {

// The clip names are also the names of the skeleton's animations, which supply the poses. Both
// clips loop after one second.
constexpr const char* kController = R"({
  "clips": [{"name": "Normal", "length": 1, "loop": true}, {"name": "Smile", "length": 1, "loop": true}],
  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Normal",
              "states": [{"name": "Normal", "clip": "Normal"}, {"name": "Smile", "clip": "Smile"}]}]
})";

class AnimatorRenderer : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        auto data = SkeletonJson::ReadSkeletonFile(std::string(HOUSE_FIXTURES_DIR) + "/skeleton/doll.skeleton.json", error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use asset
        // and controller unchecked.
        ASSERT_TRUE(data) << error;
        asset = SkeletonDataAsset::FromData(data);
        controller = anim::AnimatorController::FromJsonText(kController);
        ASSERT_TRUE(controller);
    }

    SkeletonAnimatorRenderer* MakeFigure(const char* name) {
        auto* go = engine::GameObject::Create(name);
        // Kept inactive while it is put together, so that the renderer first becomes active with
        // its controller and asset in place.
        go->SetActive(false);
        go->AddComponent<anim::Animator>()->SetController(controller);
        auto* r = go->AddComponent<SkeletonAnimatorRenderer>();
        r->rig.skeletonDataAsset = asset;
        go->SetActive(true);
        return r;
    }

    static float Head(SkeletonAnimatorRenderer* r) { return r->skeleton()->FindBone("head")->rotation; }

    std::shared_ptr<SkeletonDataAsset> asset;
    std::shared_ptr<const anim::AnimatorController> controller;
};

TEST_F(AnimatorRenderer, TheCurrentStateNamesTheSkeletonAnimationAndItsTime) {
    auto* r = MakeFigure("a");
    Step(13, 1.0 / 24); // the animator is half a second into Normal (0 to 20 degrees over 1 s)
    // One frame turns the head by 20 / 24, about 0.83 degrees, so the tolerance of 1 allows for
    // one frame more or less.
    EXPECT_NEAR(Head(r), 10, 1.0);
}

TEST_F(AnimatorRenderer, ACrossFadeBlendsTheTwoPoses) {
    auto* r = MakeFigure("a");
    anim::Animator* a = r->animator();
    Step(12, 1.0 / 24);
    a->CrossFade(anim::StringToHash("Smile"), 0.5f);
    Step(2, 1.0 / 24);
    ASSERT_TRUE(a->IsInTransition(0));
    float w = a->GetNextAnimatorClipInfo(0).front().weight;
    // Normal turns from 0 to 20 degrees per loop, and fmod drops the finished loops: a time of
    // 1.25 gives 5 degrees.
    float normal = 20 * std::fmod(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // Poses the figure again without moving time on, so that the pose belongs to the weight and
    // time just read.
    r->Update(0);
    // Smile holds the head at -20. With normal at 10 and a weight of 0.1 the blend is 10 - 30 *
    // 0.1 = 7 degrees.
    EXPECT_NEAR(Head(r), normal + (-20 - normal) * w, 0.05);
    EXPECT_GT(w, 0.0f);
    EXPECT_LT(w, 1.0f);
    // A full second, longer than the fade, so only Smile is left.
    Step(24, 1.0 / 24);
    EXPECT_NEAR(Head(r), -20, 1e-3);
}

TEST_F(AnimatorRenderer, SpeedZeroFreezesTheFigure) {
    auto* r = MakeFigure("a");
    Step(6, 1.0 / 24);
    r->animator()->speed = 0;
    // The pose is taken after two frames at speed 0, so the change has surely reached it.
    Step(2, 1.0 / 24);
    float frozen = Head(r);
    Step(10, 1.0 / 24);
    EXPECT_FLOAT_EQ(Head(r), frozen);
}

TEST_F(AnimatorRenderer, SteppingFromOutsideGivesThePosesOfTheAutomaticStepping) {
    auto* automatic = MakeFigure("auto");
    auto* manual = MakeFigure("manual");
    manual->updateAutomatically = false;
    // 48 frames are two seconds, so the comparison also crosses the point where the clip loops.
    for (int frame = 0; frame < 48; ++frame) {
        Step(1, 1.0 / 24);
        manual->Update(1.0f / 24);
        manual->LateUpdate();
        automatic->Update(0); // both read the animator after its step of this frame
        EXPECT_FLOAT_EQ(Head(manual), Head(automatic)) << "frame " << frame;
        EXPECT_FLOAT_EQ(manual->skeleton()->FindBone("head")->x, automatic->skeleton()->FindBone("head")->x);
    }
}

} // namespace
