/*
 * Drives a tween by hand with chosen time steps and checks the order of its start, value and
 * finish callbacks, the effect of a curve, and the progress it reports. No engine loop is
 * involved, because time moves with the calls to Update.
 */
#include "foundation/utilities/TweenProcess.h"

#include "engine/Math.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace foundation_tests {
namespace {

using Nimbrel::Utilities::TweenProcess;

float Lerp(const float& a, const float& b, float t) { return a + (b - a) * t; }

struct Recorder {
    std::vector<std::string> calls;
    // The callbacks capture this, so the recorder must stay in place and outlive the tween. Values
    // are cut to whole numbers before they are recorded.
    TweenProcess<float> Make(float time, TweenProcess<float>::Curve curve = {}) {
        return TweenProcess<float>(
            0.0f, 10.0f, Lerp, time, std::move(curve), [this] { calls.push_back("started"); },
            [this](const float& v) { calls.push_back(std::to_string(static_cast<int>(v))); },
            [this] { calls.push_back("finished"); });
    }
};

TEST(TweenProcessTest, StepsFinishStrictlyAfterTheDuration) {
    struct Case {
        const char* name;
        float time;
        std::vector<float> steps;
        std::vector<std::string> calls;
    };
    // Finishing needs elapsed time greater than the duration. With half steps, 1.0 gives "10" but
    // no finish, 1.5 gives "10" again and finishes, and the fourth step adds nothing. A zero
    // duration likewise waits for the first step above zero.
    const Case cases[] = {
        {"half steps", 1.0f, {0.5f, 0.5f, 0.5f, 0.5f}, {"started", "5", "10", "10", "finished"}},
        {"one big step", 1.0f, {3.0f, 1.0f}, {"started", "10", "finished"}},
        {"zero duration", 0.0f, {0.0f, 0.0f, 0.1f, 0.1f}, {"started", "10", "10", "10", "finished"}},
    };
    for (const auto& c : cases) {
        Recorder r;
        auto tween = r.Make(c.time);
        for (float step : c.steps) tween.Update(step);
        EXPECT_EQ(r.calls, c.calls) << c.name;
        EXPECT_TRUE(tween.IsFinished()) << c.name;
    }
}

TEST(TweenProcessTest, CurveShapesTheMixAndProgressStaysClamped) {
    Recorder r;
    auto tween = r.Make(2.0f, [](float p) { return p * p; });
    tween.Update(1.0f);
    // Progress is 1 / 2 = 0.5, the curve makes it 0.25, and 10 * 0.25 = 2.5 is recorded as "2".
    // Progress itself stays uncurved.
    EXPECT_EQ(r.calls.back(), "2");  // 0.5 squared
    EXPECT_FLOAT_EQ(tween.Progress(), 0.5f);
    tween.Update(5.0f);
    EXPECT_FLOAT_EQ(tween.Progress(), 1.0f);
}

TEST(TweenProcessTest, WithoutCallbacksOnlyTheProgressMoves) {
    TweenProcess<engine::Vector2> tween({0, 0}, {1, 1}, engine::Vector2::Lerp, 1.0f);
    EXPECT_FALSE(tween.IsStarted());
    tween.Update(0.25f);
    EXPECT_TRUE(tween.IsStarted());
    EXPECT_FLOAT_EQ(tween.Progress(), 0.25f);
}

} // namespace
} // namespace foundation_tests
