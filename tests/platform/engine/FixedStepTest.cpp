/*
 * Checks how many fixed steps a frame runs and where they fall among the callbacks. A Stepper
 * writes its callbacks into its own list, Step drives frames of a chosen length, and the tests
 * compare the list, or its count of fixed steps, with the game time that has passed.
 */
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

/// Records "F" for each fixed step and "U" for each frame's update.
class Stepper : public Component {
public:
    std::vector<std::string> calls;
    int fixedSteps() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "F")); }

protected:
    void FixedUpdate() override { calls.push_back("F"); }
    void Update() override { calls.push_back("U"); }
};

class FixedStep : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The tests change these settings, so they go back to normal speed and to the 0.02 s step
        // that the first test expects to find.
        Time::SetFixedDeltaTime(0.02f);
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(FixedStep, StepsFallDueByGameTimeBeforeTheFramesUpdate) {
    auto* stepper = GameObject::Create("a")->AddComponent<Stepper>();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Step(1, 0.03);  // one step due, 0.01 s left over
    Step(1, 0.01);  // the left-over makes the second
    Step(1, 0.005); // none
    Step(1, 0.05);  // 0.055 s: two
    EXPECT_THAT(stepper->calls, ElementsAre("F", "U", "F", "U", "U", "F", "F", "U"));
}

TEST_F(FixedStep, TheStepCountFollowsScaledTimeAndTheMaximumDelta) {
    struct Case {
        double frame;
        float timeScale;
        float fixedDelta;
        int steps;
    };
    // Steps are frame time times scale over step size: 0.1 * 2 / 0.02 is 10. A 10 s frame would
    // hold 500 steps, but the 16 expected make 0.32 s, so the time counted for one frame is
    // capped.
    for (const Case& c : {Case{0.1, 1, 0.02f, 5}, Case{0.1, 0, 0.02f, 0}, Case{0.1, 2, 0.02f, 10},
                          Case{0.1, 1, 0.05f, 2}, Case{10.0, 1, 0.02f, 16}}) {
        auto* stepper = GameObject::Create("a")->AddComponent<Stepper>();
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(c.fixedDelta);
        Step(1, 0);
        Step(1, c.frame);
        EXPECT_EQ(stepper->fixedSteps(), c.steps) << c.frame << " s at scale " << c.timeScale << ", step " << c.fixedDelta;
        Object::DestroyImmediate(stepper->gameObject());
        Application::Reset();
    }
}

TEST_F(FixedStep, OnlyActiveEnabledComponentsStep) {
    auto* on = GameObject::Create("on")->AddComponent<Stepper>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<Stepper>();
    disabled->SetEnabled(false);
    GameObject* hidden = GameObject::Create("hidden");
    auto* inactive = hidden->AddComponent<Stepper>();
    // Made inactive only after the component was added, so a component that has already woken is
    // left out too.
    hidden->SetActive(false);
    Step(3, 0.02);
    EXPECT_EQ(on->fixedSteps(), 3);
    EXPECT_EQ(disabled->fixedSteps(), 0);
    EXPECT_EQ(inactive->fixedSteps(), 0);
    Time::SetFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f) << "a step of 0 or less is ignored";
}

} // namespace
