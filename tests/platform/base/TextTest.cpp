// Strings and UTF-8 helpers.
#include "base/Strings.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>

using base::SplitOptions;
using base::Utf8;
using Parts = std::vector<std::string>;

TEST(Strings, TrimsWhiteSpaceAndCharacterSets) {
    EXPECT_EQ(base::Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(base::Trim("\xC2\xA0x\xE3\x80\x80"), "x");  // no-break space, ideographic space
    EXPECT_EQ(base::TrimStart("  a  "), "a  ");
    EXPECT_EQ(base::TrimEnd("  a  "), "  a");
    EXPECT_EQ(base::Trim("   "), "");
    // The second argument is a set of characters, not a fixed prefix or suffix, and the dash
    // inside the text stays.
    EXPECT_EQ(base::Trim("--a-b--", "-"), "a-b");
    EXPECT_EQ(base::Trim("\xC2\xABquote\xC2\xBB", "\xC2\xAB\xC2\xBB"), "quote");
    EXPECT_EQ(base::TrimEnd("1.500", "0."), "1.5");
    EXPECT_EQ(base::TrimStart("xxy", "x"), "y");
    EXPECT_TRUE(base::IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(base::IsNullOrWhiteSpace(" a"));
    EXPECT_TRUE(base::IsNullOrEmpty(""));
}

TEST(Strings, SplitsWithOptions) {
    EXPECT_EQ(base::Split("a,,b,", ','), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(base::Split("a,,b,", ',', SplitOptions::RemoveEmptyEntries), (Parts{"a", "b"}));
    // Trimming comes before the empty check: the middle part is a single space, becomes empty and
    // is dropped.
    EXPECT_EQ(base::Split(" a , ,b", ',', SplitOptions::RemoveEmptyAndTrim), (Parts{"a", "b"}));
    EXPECT_EQ(base::Split(" a , b", ',', SplitOptions::TrimEntries), (Parts{"a", "b"}));
    // The text separator is matched as a whole, so the single colon stays in b:c, while SplitAny
    // below cuts at each listed character.
    EXPECT_EQ(base::Split("a::b:c", "::"), (Parts{"a", "b:c"}));
    EXPECT_EQ(base::Split("", ','), (Parts{""}));
    EXPECT_EQ(base::Split("", ',', SplitOptions::RemoveEmptyEntries), Parts{});
    EXPECT_EQ(base::SplitAny("a;b,c", ";,"), (Parts{"a", "b", "c"}));
}

TEST(Strings, JoinsSearchesAndReplaces) {
    EXPECT_EQ(base::Join(", ", Parts{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(base::Join("-", std::list<std::string_view>{"x"}), "x");
    EXPECT_EQ(base::Join("-", Parts{}), "");
    EXPECT_TRUE(base::StartsWith("prefix.rest", "prefix"));
    EXPECT_TRUE(base::EndsWith("file.json", ".json"));
    EXPECT_TRUE(base::Contains("abc", "bc"));
    EXPECT_FALSE(base::Contains("abc", 'd'));
    // Matching runs from the left without overlap: the first two letters become b and the third is
    // left over.
    EXPECT_EQ(base::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(base::Replace("a.b.c", ".", ""), "abc");
    EXPECT_THROW(base::Replace("a", "", "b"), std::invalid_argument);
}

TEST(Utf8, CaseOfWholeTextsAndFirstLetters) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // Each row is converted both ways, so the pairs have to map one to one. The capital of U+00FF
    // in the third row is U+0178, in another block, so a fixed offset would not find it. Some
    // literals are split before a d or D because a hex escape would take that letter as another
    // digit.
    const Case cases[] = {
        {"hello", "HELLO"},
        {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD1\x91\xD0\xB6", "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2 \xD0\x81\xD0\x96"},  // привет ёж
        {"\xC3\xA9t\xC3\xA9 \xC3\xBF", "\xC3\x89T\xC3\x89 \xC5\xB8"},  // été ÿ
        {"\xC5\x82\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\x93" "D\xC5\xB9"},    // łódź
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},      // αβγ
        {"\xD1\x97\xD2\x91", "\xD0\x87\xD2\x90"},                      // її ґ (Ukrainian)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(Utf8::ToLower(c.upper), c.lower) << c.upper;
    }
    // The first letter takes two bytes, so it has to be changed as a code point; the rest of the
    // word stays lower case.
    EXPECT_EQ(Utf8::ToUpperFirst("\xD1\x8F\xD0\xB1\xD0\xBB\xD0\xBE\xD0\xBA\xD0\xBE"), "\xD0\xAF\xD0\xB1\xD0\xBB\xD0\xBE\xD0\xBA\xD0\xBE");  // яблоко -> Яблоко
    EXPECT_EQ(Utf8::ToLowerFirst("ABC"), "aBC");
    EXPECT_EQ(Utf8::ToUpperFirst(""), "");
    EXPECT_EQ(Utf8::ToUpper("\xC3\x9F"), "\xC3\x9F");  // no single upper letter for sharp s
    EXPECT_EQ(Utf8::ToUpper("a\xFF" "b"), "A\xFF" "B");  // invalid bytes pass through
    EXPECT_EQ(Utf8::ToUpper(U'\u00E6'), U'\u00C6');
    EXPECT_EQ(Utf8::ToLower(U'\u00D7'), U'\u00D7');  // the multiplication sign has no case
}

TEST(Utf8, CaseInsensitiveComparison) {
    EXPECT_TRUE(Utf8::EqualsIgnoreCase("Hello", "hELLO"));
    EXPECT_TRUE(Utf8::EqualsIgnoreCase("\xD0\x81\xD0\x96", "\xD1\x91\xD0\xB6"));
    EXPECT_TRUE(Utf8::EqualsIgnoreCase("\xCF\x83", "\xCF\x82"));  // both sigmas fold to the same capital
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("abc", "ab"));
    // Compared by bytes, B (0x42) would sort before a (0x61); ignoring case puts apple first.
    EXPECT_LT(Utf8::CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(Utf8::CompareIgnoreCase("b", "A"), 0);
    EXPECT_LT(Utf8::CompareIgnoreCase("ab", "ABC"), 0);
    // Invalid bytes keep their own identity and are not folded to one shared replacement.
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("\xFF", "\xFE"));
}

TEST(Utf8, LengthAndSubstringByCodePoints) {
    // The characters take 1, 2, 3, 4 and 1 bytes, so 11 bytes count as 5.
    const std::string text = "a\xD0\xB4\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a д € 😀 z
    EXPECT_EQ(Utf8::Length(text), 5u);
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "\xD0\xB4\xE2\x82\xAC");
    EXPECT_EQ(Utf8::Substring(text, 3), "\xF0\x9F\x98\x80z");
    // A length beyond the end is cut to what is left, and a start beyond it, as in the next line,
    // gives an empty text instead of an exception.
    EXPECT_EQ(Utf8::Substring(text, 4, 10), "z");
    EXPECT_EQ(Utf8::Substring(text, 9, 1), "");
    EXPECT_EQ(Utf8::Length("\xC3"), 1u);          // truncated sequence counts as one
    EXPECT_EQ(Utf8::Length("\xC0\xAF"), 2u);      // overlong form is two invalid bytes
    EXPECT_EQ(Utf8::Length("\xED\xA0\x80"), 3u);  // encoded surrogate is invalid
    std::string out;
    Utf8::Append(out, U'\U0001F600');
    EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}
