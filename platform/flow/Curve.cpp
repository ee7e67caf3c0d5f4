/*
 * Builds two preset curves and evaluates a curve between the two keys around a time.
 */
#include "flow/Curve.h"

namespace flow {

CurveKeys CurveKeys::Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

CurveKeys CurveKeys::Constant(float value) { return {{{0, value, 0, 0}, {1, value, 0, 0}}}; }

float CurveKeys::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // A number that passes both clamps lies strictly between the first and last key, so the scan
    // stops in range.
    std::size_t i = 1;
    while (keys[i].time < time) ++i;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time, hence the factor span. Keys (0, 0) and (2, 4) with
    // tangents 2 give 0.5 + 2 - 0.5 = 2 at time 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace flow
