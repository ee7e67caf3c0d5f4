// The three animation samples on the sample characters.
#include "inkstage/AnimationSamples.h"

#include "support/EngineTest.h"

#include "base/Random.h"
#include "engine/GameObject.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/SkeletonRenderers.h"
#include "skeleton/Skin.h"
#include "ui/Canvas.h"
#include "ui/Sprite.h"

#include <cmath>
#include <set>

namespace Quorvane::Talewind {
namespace {

// Runs three sample components on real skeleton renderers and reads back the skins, attachments
// and track entries they leave. The tests share one skeleton asset, while each builds its own
// object. The object stays inactive until the renderer has its asset and the sample its settings,
// and activating it starts both. After that a test calls the sample's setters directly or steps
// frames, then inspects the renderer.
std::shared_ptr<skeleton::SkeletonDataAsset> Girl() {
    // The load runs on the first call and its result is kept for the process. EXPECT is used
    // because a fatal ASSERT can't return from a lambda that yields a value, so after a failed
    // load null is what later calls get too.
    static std::shared_ptr<skeleton::SkeletonDataAsset> asset = [] {
        std::string error;
        auto loaded = skeleton::SkeletonDataAsset::Load(
            std::string(HOUSE_BINARY_DIR) + "/data/characters/hero_girl/hero_girl.skeleton.json", error);
        EXPECT_TRUE(loaded) << error;
        return loaded;
    }();
    return asset;
}

class AnimationSamplesTest : public testsupport::EngineTest {
protected:
    /// An inactive object with a state-driven renderer of the sample girl, to add a sample to.
    engine::GameObject* Figure() {
        auto* go = engine::GameObject::Create("Girl");
        // Deactivated before the renderer is added, so the caller can fill the sample's fields
        // before SetActive(true) wakes both components.
        go->SetActive(false);
        go->AddComponent<skeleton::SkeletonStateRenderer>()->rig().skeletonDataAsset = Girl();
        return go;
    }
};

TEST_F(AnimationSamplesTest, EmotionSkinsAreTheBaseSkinWithTheEmotionAdded) {
    engine::GameObject* go = Figure();
    auto* sample = go->AddComponent<SimpleSpineAnimation>();
    sample->_baseSkinName = "body/light";
    sample->_secondSkinName = "body/tan";
    sample->_smileSlinName = "acc/head/hat";
    sample->_happySlinName = "acc/face/glasses";
    sample->_surpriseSlinName = "";
    sample->_idleAnimation1 = "Normal";
    sample->_idleAnimation2 = "Smile";
    go->SetActive(true);
    auto* renderer = go->GetComponent<skeleton::SkeletonStateRenderer>();
    const auto& data = renderer->skeleton()->data();

    // An emotion skin is named base, underscore, emotion: "body/light" and "acc/head/hat" give
    // "body/light_acc/head/hat". The normal skin adds no emotion, so it has the base's size and a
    // name ending in the underscore.
    EXPECT_EQ(sample->_normalSkin->name(), "body/light_");
    EXPECT_EQ(sample->_normalSkin->size(), data.FindSkin("body/light")->size());
    EXPECT_EQ(sample->_smileSkin->name(), "body/light_acc/head/hat");
    // The sizes add up exactly, so the hat replaces no entry of the base skin.
    EXPECT_EQ(sample->_smileSkin->size(), data.FindSkin("body/light")->size() + data.FindSkin("acc/head/hat")->size());
    // Activation builds the combined skins but puts on the plain base skin and starts the first
    // idle animation on track 0.
    EXPECT_EQ(renderer->skeleton()->skin()->name(), "body/light");
    EXPECT_EQ(renderer->animationState()->GetCurrent(0)->animation->name(), "Normal");

    // Compared by pointer below: the renderer wears the prepared skin itself, not a rebuilt equal.
    sample->SetEmotion(1);
    EXPECT_EQ(renderer->skeleton()->skin(), sample->_smileSkin);
    EXPECT_TRUE(log.Contains("Emotion: smile"));

    // Unknown ids do nothing and say nothing.
    log.Clear();
    // SetEmotion(1) wrote to the log, so without the clear the emptiness check after these three
    // calls would fail.
    sample->SetSkin(2);
    sample->SetAnimation(5);
    sample->SetEmotion(4);
    EXPECT_EQ(renderer->skeleton()->skin(), sample->_smileSkin);
    EXPECT_EQ(renderer->animationState()->GetCurrent(0)->animation->name(), "Normal");
    EXPECT_TRUE(log.entries().empty());

    // A new base skin also rebuilds the emotion skins from it, hence "body/tan_", and takes the
    // smile off again.
    sample->SetSkin(1);
    sample->SetAnimation(1);
    EXPECT_EQ(renderer->skeleton()->skin()->name(), "body/tan");
    EXPECT_EQ(sample->_normalSkin->name(), "body/tan_");
    EXPECT_EQ(renderer->animationState()->GetCurrent(0)->animation->name(), "Smile");
}

TEST_F(AnimationSamplesTest, MixAndMatchReplacesBothEyesWithTheSprites) {
    engine::GameObject* go = Figure();
    auto* sample = go->AddComponent<SimpleSpineMixAndMatch>();
    sample->baseSkin = "body/light";
    sample->templateAttachmentsSkin = "default";
    // A sprite without a texture is enough, since only its pointer is compared.
    auto eye = ui::Sprite::Create(nullptr);
    sample->rEyeSprite = eye;
    // Both eyes use the same slot and differ only in attachment name, so the second replacement
    // must not overwrite the first.
    sample->rEyeSlot = "face";
    sample->rEyeAttach = "face/Normal";
    sample->lEyeSprite = eye;
    sample->lEyeSlot = "face";
    sample->lEyeAttach = "face/Smile";
    go->SetActive(true);
    auto* skeleton = go->GetComponent<skeleton::SkeletonStateRenderer>()->skeleton();
    ASSERT_NE(sample->_customSkin, nullptr);
    EXPECT_EQ(skeleton->skin(), sample->_customSkin);
    EXPECT_EQ(sample->_customSkin->name(), "new_eye");
    int face = skeleton->FindSlotIndex("face");
    for (const char* name : {"face/Normal", "face/Smile"}) {
        auto copy = sample->_customSkin->GetAttachment(face, name);
        ASSERT_NE(copy, nullptr) << name;
        auto* target = static_cast<skeleton::RemapTarget*>(copy->rendererObject.get());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->sprite, eye);
        // The template belongs to the skeleton data, so drawing the eye into it would reach beyond
        // this one custom skin.
        EXPECT_NE(copy, skeleton->data().defaultSkin->GetAttachment(face, name)) << "a copy, not the template";
    }
}

TEST_F(AnimationSamplesTest, TheRandomEmotionPlayerPausesTwoThreeOrFourSeconds) {
    // A fixed seed makes the draws repeatable; the checks at the end need every pause length and
    // every emotion to turn up.
    base::Random::InitState(7);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    auto* go = engine::GameObject::Create("Girl", canvas->transform());
    go->SetActive(false);
    go->AddComponent<skeleton::SkeletonCanvasRenderer>()->rig().skeletonDataAsset = Girl();
    go->AddComponent<PlayRandomEmotion>()->_emotionAnims = {"Smile", "Happy", "Sad"};
    go->SetActive(true);
    auto* state = go->GetComponent<skeleton::SkeletonCanvasRenderer>()->animationState();
    ASSERT_NE(state, nullptr);
    Step(1, 0.1);
    ASSERT_NE(state->GetCurrent(1), nullptr) << "the first emotion plays at the start";
    const skeleton::TrackEntry* last = state->GetCurrent(1);
    double now = 0, lastStart = 0;
    std::set<long> pauses;
    std::set<std::string> played;
    // 1200 frames of 0.1 s are 120 s. With pauses of at most 4 s that leaves room for about 30
    // emotions.
    for (int frame = 0; frame < 1200; ++frame) {
        Step(1, 0.1);
        now += 0.1;
        // A start is recognised by a new track entry, not by a new name, so an emotion drawn twice
        // running doesn't merge two pauses into one.
        if (const skeleton::TrackEntry* current = state->GetCurrent(1); current && current != last) {
            // Starts are only noticed at frame ends, so a pause can measure a frame off; 2.1
            // rounds to 2.
            pauses.insert(std::lround(now - lastStart));
            played.insert(current->animation->name());
            last = current;
            lastStart = now;
        }
    }
    EXPECT_EQ(pauses, (std::set<long>{2, 3, 4}));
    EXPECT_EQ(played, (std::set<std::string>{"Smile", "Happy", "Sad"}));
}

TEST_F(AnimationSamplesTest, TheRandomEmotionPlayerWithoutAnimationsDoesNothing) {
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    auto* go = engine::GameObject::Create("Girl", canvas->transform());
    go->SetActive(false);
    go->AddComponent<skeleton::SkeletonCanvasRenderer>()->rig().skeletonDataAsset = Girl();
    go->AddComponent<PlayRandomEmotion>();
    go->SetActive(true);
    // 30 s, far beyond the longest pause of 4 s, so a delayed start would show too.
    Step(300, 0.1);
    EXPECT_EQ(go->GetComponent<skeleton::SkeletonCanvasRenderer>()->animationState()->GetCurrent(1), nullptr);
}

} // namespace
} // namespace Quorvane::Talewind
