/*
 * Checks one conversion template across text, numbers, booleans and dates, with the target type
 * given explicitly and the source type deduced. Text that can't be parsed, numbers out of range
 * and impossible type pairs each raise their own exception type.
 */
#include "foundation/utilities/Convert.h"

#include <gtest/gtest.h>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;
using Utils::ConvertValue;

TEST(ConvertTest, TextForms) {
    EXPECT_EQ(ConvertValue<std::string>(true), "True");
    EXPECT_EQ(ConvertValue<std::string>(false), "False");
    EXPECT_EQ(ConvertValue<std::string>(int32_t{-17}), "-17");
    EXPECT_EQ(ConvertValue<std::string>(0.5), "0.5");
    EXPECT_EQ(ConvertValue<std::string>(std::string("same")), "same");
    // Parsing booleans ignores case and surrounding blanks, though the written form is "True" or
    // "False".
    EXPECT_FALSE(ConvertValue<bool>(std::string(" FALSE ")));
    EXPECT_TRUE(ConvertValue<bool>(std::string("tRuE")));
    EXPECT_EQ(ConvertValue<int32_t>(std::string(" -12 ")), -12);
    EXPECT_EQ(ConvertValue<int32_t>(std::string("+7")), 7);
}

TEST(ConvertTest, NumbersAndBooleans) {
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Truncation
    // would fail on 3.5.
    EXPECT_EQ(ConvertValue<int32_t>(2.5), 2);
    EXPECT_EQ(ConvertValue<int32_t>(3.5), 4);
    EXPECT_EQ(ConvertValue<int32_t>(-2.5f), -2);
    EXPECT_EQ(ConvertValue<int32_t>(true), 1);
    // Anything other than zero is true; the fraction is not rounded to 0 first.
    EXPECT_TRUE(ConvertValue<bool>(0.1));
    EXPECT_FALSE(ConvertValue<bool>(int32_t{0}));
    EXPECT_DOUBLE_EQ(ConvertValue<double>(int32_t{3}), 3.0);
}

TEST(ConvertTest, ErrorsAreRaised) {
    EXPECT_THROW(ConvertValue<int32_t>(std::string("12a")), base::FormatException);
    EXPECT_THROW(ConvertValue<int32_t>(std::string("")), base::FormatException);
    EXPECT_THROW(ConvertValue<bool>(std::string("yes")), base::FormatException);
    // One more than the largest int32_t, 2147483647, so the text is well formed but out of range.
    EXPECT_THROW(ConvertValue<int32_t>(std::string("2147483648")), OverflowException);
    EXPECT_THROW(ConvertValue<int32_t>(1e10), OverflowException);
    EXPECT_THROW(ConvertValue<int32_t>(base::DateTime(2024, 1, 1)), InvalidCastException);
    EXPECT_THROW(ConvertValue<base::DateTime>(true), InvalidCastException);
    EXPECT_EQ(ConvertValue<base::DateTime>(std::string("2024-03-05 07:08:09")), base::DateTime(2024, 3, 5, 7, 8, 9));
}

} // namespace
} // namespace foundation_tests
