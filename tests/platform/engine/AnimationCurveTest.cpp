/*
 * Checks how animation curves evaluate between and beyond their keys, how they keep keys sorted,
 * and how they travel through JSON. Expected values are worked out by hand from the cubic Hermite
 * form, in which each segment uses the left key's out tangent and the right key's in tangent. Bad
 * JSON must yield an empty optional and one warning rather than an exception.
 */
#include "engine/AnimationCurve.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;
using nlohmann::json;

namespace {

class Curves : public testsupport::EngineTest {};

TEST_F(Curves, LinearCurveIsAStraightLineClampedAtBothEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    // The line rises 10 over 2 units of time, so 0.5 gives 2.5. Times outside 0 to 2 return the
    // value of the nearest end key.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(7.0f), 10.0f);
    // Equal start and end times collapse into one key, since two keys cannot share a time.
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).length(), 1);
}

TEST_F(Curves, EaseInOutIsFlatAtTheEndsAndSymmetric) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 1.0f - ease.Evaluate(0.75f));
    EXPECT_LT(ease.Evaluate(0.01f), 0.001f);  // 3t^2 - 2t^3 near 0
    // 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
}

TEST_F(Curves, HermiteUsesTheOutAndInTangents) {
    const AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(2, 0, 2, 0)});
    // s = 0.5: (s^3 - s^2) * span * inTangent = -0.125 * 2 * 2
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), -0.5f);
    const AnimationCurve three({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)});
    // The middle key belongs to both segments and returns its exact value; 1.5 lies halfway down
    // to the last key.
    EXPECT_FLOAT_EQ(three.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(three.Evaluate(1.5f), 0.5f);
}

TEST_F(Curves, ConstantAndStepCurves) {
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 1);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 5.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 1.0f) << t;
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the left value 1 holds up to, but not
    // including, time 1, where the next key's 3 takes over.
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);
    // A curve without keys evaluates to 0, and one with a single key returns that key's value at a
    // time before it as well.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(3, 7)}).Evaluate(0), 7.0f);
}

TEST_F(Curves, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    // AddKey returns the index where the key landed. Time 0 goes in front of the key at 1, so the
    // answer is 0 again.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    // A time already taken is refused with -1, and the existing key keeps its value 5.
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 5.0f);
    curve.RemoveKey(1);
    // An index out of range is ignored, so the length drops only by the one key removed above.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
    const AnimationCurve unsorted({Keyframe(2, 2), Keyframe(0, 0), Keyframe(1, 1)});
    EXPECT_EQ(unsorted.keys().front().time, 0.0f);
}

TEST_F(Curves, JsonRoundTripKeepsEveryKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({Keyframe(0, 0.25f, 0, 1.5f), Keyframe(1, 1, -inf, inf)});
    const json written = curve.ToJson();
    // JSON has no number for infinity, so infinite tangents are written as strings.
    EXPECT_EQ(written["keys"][1]["outTangent"], "Infinity");
    EXPECT_EQ(AnimationCurve::FromJson(json::parse(written.dump())), curve);
    // A bare array is accepted in place of an object with "keys", and the tangents may be left
    // out.
    const auto bare = AnimationCurve::FromJson(json::parse(R"([{"time": 0, "value": 1}, {"time": 1, "value": 2}])"));
    ASSERT_TRUE(bare.has_value());
    EXPECT_FLOAT_EQ(bare->Evaluate(1), 2.0f);
}

TEST_F(Curves, BadJsonGivesNothingWithAWarning) {
    const char* bad[] = {R"("curve")", R"({"keys": 3})", R"({"keys": [{"time": 0}]})",
                         R"({"keys": [{"time": "0", "value": 1}]})", R"({"keys": [{"time": 0, "value": 1, "inTangent": "x"}]})"};
    for (const char* text : bad) {
        // Clearing per case ties the single expected warning to the text being parsed.
        log.Clear();
        EXPECT_EQ(AnimationCurve::FromJson(json::parse(text)), std::nullopt) << text;
        EXPECT_EQ(log.Count(engine::LogType::Warning, "AnimationCurve:"), 1u) << text;
    }
}

} // namespace
