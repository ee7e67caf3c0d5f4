/*
 * Checks colour conversion, range and angle arithmetic, and byte-array helpers with fixed inputs.
 * Colours are packed as red, green, blue, alpha from the highest byte down, and the hex texts
 * follow the same order.
 */
#include "foundation/utilities/ColorHelpers.h"
#include "foundation/utilities/Exceptions.h"
#include "foundation/utilities/Geometry.h"

#include <gtest/gtest.h>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;
using engine::Color32;

TEST(ColorHelpersTest, HexTextsAndNumbers) {
    EXPECT_EQ(Utils::ColorToHex(Color32{255, 128, 0, 255}, "#"), "#FF8000FF");
    EXPECT_EQ(Color32Extensions::ToHex(Color32{1, 2, 3, 4}), "01020304");
    EXPECT_EQ(ColorExtensions::ToHex(engine::Color{1, 0, 0, 1}, "#"), "#FF0000FF");
    EXPECT_EQ(Utils::ColorToUInt(Color32{1, 2, 3, 4}), 0x01020304u);
    EXPECT_EQ(Utils::UIntToColor(0x01020304u), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(Utils::HexToColor("FF0000FF"), (Color32{255, 0, 0, 255}));
    // Blanks are trimmed and either case is accepted, but short text is read as a plain number:
    // ff8000 is 0x00FF8000, so red is 0, green 255, blue 128 and alpha 0.
    EXPECT_EQ(Utils::HexToColor(" ff8000 "), (Color32{0, 255, 128, 0}));
    EXPECT_THROW(Utils::HexToColor("#FF0000"), base::FormatException);
    EXPECT_THROW(Utils::HexToColor(""), base::FormatException);
    // Nine hex digits need more than 32 bits, which is an overflow and not a format error.
    EXPECT_THROW(Utils::HexToColor("1FF0000FF"), OverflowException);
}

TEST(GeometryTest, NormalizeAndAngles) {
    EXPECT_FLOAT_EQ(Utils::Normalize(5, 0, 10), 0.5f);
    // Values outside the range are not clamped: 15 in 0 to 10 gives 1.5.
    EXPECT_FLOAT_EQ(Utils::Normalize(15, 0, 10), 1.5f);
    // The angle grows clockwise from a to b, so pointing down from the right is 90 and pointing up
    // is 270.
    const struct {
        engine::Vector2 a, b;
        float angle;
    } cases[] = {{{1, 0}, {1, 0}, 0}, {{1, 0}, {-1, 0}, 180}, {{1, 0}, {0, -1}, 90}, {{1, 0}, {0, 1}, 270}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Utils::Angle360Between(c.a, c.b), c.angle, 1e-3) << c.b.x << "," << c.b.y;
    }
}

TEST(BytesTest, CombineAndCrop) {
    std::vector<uint8_t> a{1, 2}, b{3};
    EXPECT_EQ(Utils::Combine({a, b}), (std::vector<uint8_t>{1, 2, 3}));
    std::vector<uint8_t> c{1, 2, 3};
    EXPECT_EQ(Utils::Crop(c, 2), (std::vector<uint8_t>{1, 2}));
    EXPECT_THROW(Utils::Crop(c, 4), std::out_of_range);
}

} // namespace
} // namespace foundation_tests
