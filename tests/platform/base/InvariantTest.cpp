/*
 * Pins the culture-independent text of numbers in both directions: default output, standard and
 * custom format strings, and parsing. Some tests walk a table of inputs and compare each result,
 * while others spell out their calls one by one. The round-trip test joins the two directions by
 * feeding ToString output to TryParse. TryParse reports failure by returning false, whereas
 * ParseInt and unusable format strings throw FormatException.
 */
#include "base/FormatException.h"
#include "base/Invariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using base::Invariant;

TEST(Invariant, DefaultTextOfNumbers) {
    EXPECT_EQ(Invariant::ToString(12.5f), "12.5");
    EXPECT_EQ(Invariant::ToString(1.0f / 3), "0.3333333");
    // Float text keeps seven significant digits, so the eight digits of 12345678 round to 1.234568
    // and move to exponent form.
    EXPECT_EQ(Invariant::ToString(12345678.0f), "1.234568E+07");
    EXPECT_EQ(Invariant::ToString(0.1f), "0.1");
    EXPECT_EQ(Invariant::ToString(-0.0f), "0");
    EXPECT_EQ(Invariant::ToString(0.1), "0.1");
    EXPECT_EQ(Invariant::ToString(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(Invariant::ToString(1e15), "1E+15");
    EXPECT_EQ(Invariant::ToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(Invariant::ToString(1e-7), "1E-07");
    EXPECT_EQ(Invariant::ToString(0.0001), "0.0001");
    EXPECT_EQ(Invariant::ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Invariant::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(Invariant::ToString(-1234567), "-1234567");
    EXPECT_EQ(Invariant::ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Invariant::ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Invariant::ToString(true), "True");
}

TEST(Invariant, DoublesReadBackExactly) {
    // The comparison is exact: 1.0 / 3 cut to 15 digits would read back as a different double.
    // 5e-324, the smallest positive one, tests the far end of the range.
    for (double v : {0.1, 1.0 / 3, 2.0 / 3 * 1e300, 5e-324, 123.456, -7.25e-10}) {
        double back = 0;
        ASSERT_TRUE(Invariant::TryParse(Invariant::ToString(v), back)) << Invariant::ToString(v);
        EXPECT_EQ(back, v);
    }
}

TEST(Invariant, NumericFormatStrings) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Ties round away from zero: 0.125 is exact in binary and gives 0.13, and -1.5 gives -2. A
    // comma at the end of the digits divides by 1000, so 0,, turns 1500000 into 1.5 and then 2.
    // Semicolons split sections for positive, negative and zero, and 0.001 takes the zero section
    // because it rounds to 0.0. Literals keep their place among the digits, so 1234 in the pattern
    // 0 0 becomes 123 4.
    const Case cases[] = {
        {2.5, "f2", "2.50"},         {0.125, "F2", "0.13"},       {2.675, "F2", "2.67"},  // 2.675 is just below
        {-1.5, "F0", "-2"},          {-0.001, "F2", "0.00"},      {1234.5678, "N2", "1,234.57"},
        {1234567.0, "N0", "1,234,567"}, {0.5, "P0", "50 %"},      {0.1234, "P1", "12.3 %"},
        {1234.5678, "E3", "1.235E+003"}, {0.00012, "e2", "1.20e-004"}, {1234.5678, "G3", "1.23E+03"},
        {59.7, "##", "60"},          {0.0, "##", ""},             {7.0, "00", "07"},
        {123.0, "00", "123"},        {1.5, "0.##", "1.5"},        {1.0, "0.##", "1"},
        {1.005, "0.##", "1"},        {1234.5, "#,##0.00", "1,234.50"}, {1234.0, "0.0E+00", "1.2E+03"},
        {0.5, "0%", "50%"},          {1500000.0, "0,,", "2"},     {-3.0, "0;(0)", "(3)"},
        {0.0, "0;(0);zero", "zero"}, {0.001, "0.0;(0.0);zero", "zero"}, {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},         {12.0, "0 items", "12 items"}, {5.0, "", "5"},
        {-5.0, "00.0", "-05.0"},     {1234.0, "0 0", "123 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Invariant::ToString(c.value, c.format), c.text) << c.value << " " << c.format;
    }
}

TEST(Invariant, FloatsFormatFromTheirSevenDigits) {
    EXPECT_EQ(Invariant::ToString(2.675f, "F2"), "2.68");  // the double 2.675 is just below and gives 2.67
    EXPECT_EQ(Invariant::ToString(0.1f, "0.0000000000"), "0.1000000000");
    // Only seven digits come from the float; E8 asks for nine, and zeros fill the last two.
    EXPECT_EQ(Invariant::ToString(1.0f / 3, "E8"), "3.33333300E-001");
    // A float cannot hold 16777217 and stores 16777216, which at seven digits becomes 16777220.
    EXPECT_EQ(Invariant::ToString(16777217.0f, "F0"), "16777220");
    EXPECT_EQ(Invariant::ToString(0.1f, "R"), "0.1");
}

TEST(Invariant, IntegerFormatStrings) {
    EXPECT_EQ(Invariant::ToString(7, "D2"), "07");
    EXPECT_EQ(Invariant::ToString(-7, "D3"), "-007");
    EXPECT_EQ(Invariant::ToString(123, "D2"), "123");
    EXPECT_EQ(Invariant::ToString(255, "X"), "FF");
    EXPECT_EQ(Invariant::ToString(255, "x4"), "00ff");
    // Negative numbers in hex show their two's complement at the width of the type: eight digits
    // for int, four for int16_t below.
    EXPECT_EQ(Invariant::ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(Invariant::ToString(int16_t{-1}, "x"), "ffff");
    EXPECT_EQ(Invariant::ToString(1234567, "N0"), "1,234,567");
    EXPECT_EQ(Invariant::ToString(5, "F1"), "5.0");
    EXPECT_EQ(Invariant::ToString(5, "000"), "005");
    EXPECT_EQ(Invariant::ToString(0, "#"), "");
    EXPECT_EQ(Invariant::ToString(3, "P0"), "300 %");
    EXPECT_THROW(Invariant::ToString(2.5, "D2"), base::FormatException);
    EXPECT_THROW(Invariant::ToString(2.5, "Q2"), base::FormatException);
}

TEST(Invariant, ParsesIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"42", true, 42},           {" -17 ", true, -17},      {"+5", true, 5},
        {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
        {"", false, 0},             {"12a", false, 0},          {"1.0", false, 0},
        {"1,000", false, 0},        {"- 1", false, 0},          {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        // 99 is a marker that no row expects, so the second check shows that a failed parse leaves
        // the output alone.
        int32_t value = 99;
        EXPECT_EQ(Invariant::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(Invariant::TryParse("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    uint32_t u = 0;
    EXPECT_FALSE(Invariant::TryParse("-1", u));
    EXPECT_THROW(Invariant::ParseInt("x"), base::FormatException);
}

TEST(Invariant, ParsesFractions) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Too small and too large differ: 1e-400 is accepted as 0, while 1e400 is refused and not
    // turned into infinity.
    const Case cases[] = {
        {"12.5", true, 12.5}, {" -0.25 ", true, -0.25}, {".5", true, 0.5},    {"5.", true, 5.0},
        {"1e3", true, 1000},  {"1.5E-2", true, 0.015},  {"+7", true, 7},      {"1e-400", true, 0},
        {"1,5", false, 0},    {"1e", false, 0},         {".", false, 0},      {"", false, 0},
        {"1e400", false, 0},  {"12.5f", false, 0},      {"1.2.3", false, 0},  {"--1", false, 0},
    };
    for (const Case& c : cases) {
        double value = 99;
        EXPECT_EQ(Invariant::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
    }
    double special = 0;
    EXPECT_TRUE(Invariant::TryParse("NaN", special));
    EXPECT_TRUE(std::isnan(special));
    EXPECT_TRUE(Invariant::TryParse("-Infinity", special));
    EXPECT_EQ(special, -std::numeric_limits<double>::infinity());
    float f = 0;
    EXPECT_TRUE(Invariant::TryParse("0.1", f));
    EXPECT_EQ(f, 0.1f);
    // 1e39 fits a double but not a float, whose limit is about 3.4e38.
    EXPECT_FALSE(Invariant::TryParse("1e39", f));
    bool b = false;
    EXPECT_TRUE(Invariant::TryParse(" true ", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(Invariant::TryParse("yes", b));
}
