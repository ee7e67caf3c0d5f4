#pragma once
// An animation curve as graphs store it: its keys, in time order. Nodes hand it on to whatever animates
// with it; the value of the curve at a time is Evaluate.
#include <cstddef>
#include <vector>

namespace flow {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

struct CurveKeys {
    std::vector<CurveKey> keys;

    /// The straight line from (0, 0) to (1, 1).
    static CurveKeys Linear();
    /// A flat line of `value` between times 0 and 1.
    static CurveKeys Constant(float value);

    /// Cubic Hermite interpolation between the keys; before the first key the first value, after the
    /// last key the last value; 0 for a curve without keys.
    float Evaluate(float time) const;
    bool operator==(const CurveKeys&) const = default;
};

} // namespace flow
