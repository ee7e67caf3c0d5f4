/*
 * Plays one door controller on real game objects and checks frame by frame what the animator does
 * to them. The fixture builds a fresh door with a child panel for each test, plus one component
 * that hears clip events and one whose value is animated through a registered binding. The
 * playback tests set parameters or call Play and CrossFade, use Step(frames, seconds) to let the
 * animator act on them, and then read state info, clip weights or the objects themselves. Their
 * expected numbers rest on door.json, where Idle lasts 1 s and moves x by 10 a second and Open
 * lasts 2 s.
 */
#include "anim/Anim.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace anim;
using ::testing::ElementsAre;

namespace {

/// Stands in for a widget whose alpha the animator drives through a registered binding.
class Fader : public engine::Component {
public:
    float alpha = 1;
};

class Listener : public engine::Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Records events in the order they arrive, as name:string, or as the bare name when the string
    // is empty. "Opened" with "door" is heard as "Opened:door", while "Half" stays "Half".
    void OnAnimationEvent(const AnimationEvent& e) override {
        heard.push_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
    }
};

// SetUp calls this before every test; the static flag keeps it to one registration per process.
void RegisterFaderAlpha() {
    static bool done = false;
    if (done) return;
    done = true;
    // Both functions report false for an object without a Fader, and the reader then leaves v
    // untouched.
    PropertyBindings::Register("alpha", {[](const engine::GameObject& go, float& v) {
                                             auto* f = go.GetComponent<Fader>();
                                             if (f) v = f->alpha;
                                             return f != nullptr;
                                         },
                                         [](engine::GameObject& go, float v) {
                                             auto* f = go.GetComponent<Fader>();
                                             if (f) f->alpha = v;
                                             return f != nullptr;
                                         }});
}

class Animators : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFaderAlpha();
        door = engine::GameObject::Create("Door");
        panel = engine::GameObject::Create("Panel", door->transform());
        panel->SetActive(false);
        fader = panel->AddComponent<Fader>();
        // The panel starts inactive and the alpha at 0.9, so a later check for an active panel
        // with alpha 0.25 passes only if the clip wrote both.
        fader->alpha = 0.9f;
        listener = door->AddComponent<Listener>();
        animator = door->AddComponent<Animator>();
        animator->SetController(AnimatorController::LoadFile(HOUSE_FIXTURES_DIR "/anim/door.json"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // controller without checking it again.
        ASSERT_NE(animator->controller(), nullptr);
    }
    float X() const { return door->transform()->localPosition.x; }

    engine::GameObject* door = nullptr;
    engine::GameObject* panel = nullptr;
    Fader* fader = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, TheDefaultStatePlaysAndReportsItsNormalisedTime) {
    Step(1, 0.25);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_NEAR(X(), 2.5f, 1e-4);
    // Five more frames bring the total to 0.25 + 5 × 0.25 = 1.5 s. The normalised time keeps the
    // finished loop, while the clip is sampled at the fraction 0.5, which gives x = 5.
    Step(5, 0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f) << "loops keep counting";
    EXPECT_NEAR(X(), 5, 1e-4);
}

TEST_F(Animators, ACrossFadeBlendsBothClipsAndThenReportsTheTarget) {
    Step(2, 0.25); // Idle at 0.5 s
    animator->CrossFade("Open", 0.25f); // a quarter of Open's 2 s
    EXPECT_FALSE(animator->IsInTransition(0)) << "takes effect at the next update";
    // The fade lasts 0.25 × 2 s = 0.5 s, so one frame of 0.25 s is half of it. Idle moves on to
    // 0.75 and gives x = 7.5, Open reaches 0.25 / 2 = 0.125 and gives 100, and the even mix is
    // 53.75.
    Step(1, 0.25);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
    EXPECT_NEAR(X(), 7.5f * 0.5f + 100 * 0.5f, 1e-3);
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name, "slide");
    EXPECT_FLOAT_EQ(clips[0].weight, 0.5f);

    // The second frame completes the 0.5 s. Open becomes the current state and keeps the time it
    // gathered during the fade, 0.5 / 2 = 0.25, instead of starting over.
    Step(1, 0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "open");
}

TEST_F(Animators, ATriggerTakesItsTransitionOnceAndExitTimeLeadsBack) {
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    // The transition needs both the trigger and an unlocked door. A blocked trigger is not used
    // up: it is still set once the lock is off, and the next frame takes it without another
    // SetTrigger.
    Step(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the lock holds the door";
    animator->SetBool("Locked", false);
    Step(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    Step(1, 0.5);
    EXPECT_TRUE(panel->activeSelf()) << "the open clip shows the panel";
    EXPECT_NEAR(fader->alpha, 0.25f, 1e-4) << "through the registered alpha binding";
    // With the 0.5 s already played, three more frames make 2 s, the whole of Open, which meets
    // the exit time.
    Step(3, 0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "exit time 1 returns to Idle";
    EXPECT_THAT(listener->heard, ElementsAre("Opened:door"));
    // A full second of Idle is long enough to reach its "Half" event. The first visit to Idle
    // lasted at most 0.2 s, so the event is heard just once.
    Step(4, 0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger was used up";
    EXPECT_THAT(listener->heard, ElementsAre("Opened:door", "Half"));
}

TEST_F(Animators, AnyStateTransitionsFollowNumbersAndPlayJumpsAtOnceOnTheNextUpdate) {
    animator->SetInteger("Knocks", 3);
    Step(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rattle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1) << "a state without a clip lasts 1 s";
    // Clearing the number makes the any-state condition false, so it cannot pull the animator back
    // to Rattle when Play takes effect.
    animator->SetInteger("Knocks", 0);
    animator->Play("Open", 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rattle"));
    // A frame of zero seconds applies the waiting Play without moving time, so the start offset
    // 0.5 can be read back unchanged.
    Step(1, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(Animators, SpeedZeroFreezesAndAStateSpeedParameterScales) {
    Step(1, 0.25);
    animator->speed = 0;
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->speed = 1;
    animator->SetFloat("Pace", 2);
    // Pace doubles the state's speed: 0.25 + 0.25 × 2 = 0.75. The four frames at speed 0 added
    // nothing.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(Animators, AHigherLayerOverridesByItsWeight) {
    // The second argument is the layer index. Layer 1 starts at weight 0.5 in the controller, so
    // its 40 degrees come out as 20 until the weight is raised to 1.
    animator->Play("Shake", 1);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(door->transform()->localEulerAngles.z, 20) << "half of 40 over the object's own 0";
    animator->SetLayerWeight(1, 1);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(door->transform()->localEulerAngles.z, 40);
}

TEST_F(Animators, UnknownStatesAndParametersAreLoggedAndIgnored) {
    animator->Play("Nowhere");
    animator->SetTrigger("Missing");
    Step(1, 0.1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "state 'Nowhere' could not be found"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "parameter 'Missing' does not exist"), 1u);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(Animators, ABrokenControllerIsRefusedWithAWarning) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"({"layers": [{"states": []}]})", "has no states"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "none"}]}]})", "unknown clip 'none'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})", "no state 'B'"},
        {R"({"parameters": [{"name": "p", "type": "Colour"}]})", "unknown parameter type 'Colour'"},
    };
    // The log keeps the warnings of earlier rounds, so a count of one holds only while each case's
    // message differs from the others.
    for (const Case& c : cases) {
        EXPECT_EQ(AnimatorController::FromJsonText(c.text), nullptr) << c.text;
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.message), 1u) << c.text;
    }
    EXPECT_EQ(AnimatorController::LoadFile("/nonexistent/door.json"), nullptr);
}

} // namespace

#include "engine/Paths.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

TEST_F(Animators, AControllerLoadsFromTheAppsResources) {
    testsupport::TempDir temp;
    std::filesystem::create_directories(temp.path() / "resources/animators");
    std::filesystem::copy_file(HOUSE_FIXTURES_DIR "/anim/door.json", temp.path() / "resources/animators/door.json");
    engine::Paths::SetDataPath(temp.path());
    auto controller = AnimatorController::LoadResource("animators/door");
    // The path is put back before the assertion, because a failing ASSERT returns at once and
    // would leave later tests pointing at the temporary folder.
    engine::Paths::Reset();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name, "Door");
    EXPECT_EQ(controller->layers.size(), 2u);
}

} // namespace

namespace {

TEST_F(Animators, ParametersReadBackAndHashesSelectStates) {
    animator->SetBool("Locked", true);
    animator->SetFloat("Pace", 0.5f);
    animator->SetInteger("Knocks", 2);
    EXPECT_TRUE(animator->GetBool("Locked"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Pace"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Knocks"), 2);
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    // The door is unlocked again so that the reset trigger alone explains why Idle stays. Knocks
    // at 2 does not start Rattle either.
    animator->SetBool("Locked", false);
    Step(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a reset trigger takes no transition";

    // States can be picked by the hash of the short name, as here, or of the layer-qualified name,
    // as in the Play below. The fade lasts 0.5 × 2 s = 1 s, so half a second gives the target a
    // weight of 0.5.
    animator->CrossFade(StringToHash("Open"), 0.5f);
    Step(1, 0.5);
    auto next = animator->GetNextAnimatorClipInfo(0);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].clip->name, "open");
    EXPECT_FLOAT_EQ(next[0].weight, 0.5f);
    // Play cuts the unfinished fade short: after one update Rattle is current and no transition
    // remains. Its clip list is empty because the state has no clip.
    animator->Play(StringToHash("Base Layer.Rattle"));
    Step(1, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rattle"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
}

} // namespace
