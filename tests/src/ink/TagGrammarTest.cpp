// The tag grammar and the line format of ink books.
#include "ink/BookParser.h"

#include "support/EngineTest.h"

#include <cmath>

namespace Quorvane::Talewind {
namespace {

using Impl = BookParser::BookParserImpl;

// One row pairs a tag with what ParseTag must return for it. Rows are brace-initialised by
// position, so the order of these fields must match the order of values in the suite below.
struct TagCase {
    std::string tag;
    std::string name;
    std::vector<std::string> parameters;
    // Stays -1 in rows where no time could be read, whether the tag has none or has a bad one.
    float time;
    // True in exactly the rows whose time was read, including the time 0, so 0 and "no time" stay
    // distinct.
    bool managed;
    std::string warning; // "" when the tag reads without one
};

// Built on EngineTest because the cases also count warnings through its log.
class TagGrammar : public testsupport::EngineTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagGrammar, GivesTheNameParametersAndTime) {
    const TagCase& c = GetParam();
    CommandFactory::CommandCreateInput input = Impl::ParseTag(c.tag);
    EXPECT_EQ(input.commandName, c.name);
    // Stops the test here on failure, since the next line dereferences the optional. A tag without
    // parentheses must still hold a list, only an empty one.
    ASSERT_TRUE(input.parameters.has_value());
    EXPECT_EQ(*input.parameters, c.parameters);
    EXPECT_FLOAT_EQ(input.executionTime, c.time);
    EXPECT_EQ(input.isManagedComplete, c.managed);
    // A row without a warning text demands that nothing at all was logged at warning level.
    // Otherwise exactly one warning has to match the text.
    if (c.warning.empty()) {
        EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    } else {
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.warning), 1u);
    }
}

// "Name()" yields one empty parameter while "Name" yields none, and spaces inside the parentheses
// are kept. In the last row the text after the first "@" is "1)", which is no number: the time
// stays -1 and a warning follows, yet the parameter is still the whole "a@1".
INSTANTIATE_TEST_SUITE_P(
    Tags, TagGrammar,
    ::testing::Values(
        TagCase{"SetLeft(Anna,happy)", "SetLeft", {"Anna", "happy"}, -1, false, ""},
        TagCase{"SetLeft( Anna , happy)", "SetLeft", {" Anna ", " happy"}, -1, false, ""},
        TagCase{"Name()", "Name", {""}, -1, false, ""},
        TagCase{"Name", "Name", {}, -1, false, ""},
        TagCase{"Name(a)", "Name", {"a"}, -1, false, ""},
        TagCase{"Name(a)@0", "Name", {"a"}, 0, true, ""},
        TagCase{"Name(a)@ 1.5;", "Name", {"a"}, 1.5f, true, ""},
        TagCase{"Name(a,b)@2", "Name", {"a", "b"}, 2, true, ""},
        TagCase{"HideDialog()@0.5f", "HideDialog", {""}, 0.5f, true, ""},
        // Without "(" the whole tag is the name, "@" part included.
        TagCase{"HideDialog@1", "HideDialog@1", {}, 1, true, ""},
        // "(" as the first character does not open parameters; "@" as the first character no time.
        TagCase{"(x)", "(x)", {}, -1, false, ""},
        TagCase{"@2", "@2", {}, -1, false, ""},
        TagCase{"Name(a)@soon", "Name", {"a"}, -1, false, "[BookParser] Bad time in tag 'Name(a)@soon'"},
        TagCase{"Name(a)@", "Name", {"a"}, -1, false, "[BookParser] Bad time in tag 'Name(a)@'"},
        TagCase{"Name(a)@Infinity", "Name", {"a"}, -1, false, "[BookParser] Bad time in tag 'Name(a)@Infinity'"},
        TagCase{"Name(a,b", "Name", {"a", "b"}, -1, false, "[BookParser] Missing ')' in tag 'Name(a,b'"},
        // The time is read from the first "@", even inside the parentheses.
        TagCase{"Name(a@1)", "Name", {"a@1"}, -1, false, "[BookParser] Bad time in tag 'Name(a@1)'"}));

struct LineCase {
    std::string text;
    std::string name;
    std::string words;
    // False when the words are empty or only a newline, even if a speaker was found.
    bool hasText;
};

// Needs no engine fixture, because ParseLine is checked on its returned value alone.
class LineFormat : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineFormat, SplitsTheSpeakerFromTheWords) {
    const LineCase& c = GetParam();
    BookParser::Line line = Impl::ParseLine(c.text);
    EXPECT_EQ(line.name, c.name);
    EXPECT_EQ(line.words, c.words);
    EXPECT_EQ(line.hasText, c.hasText);
}

// The split is at the first colon: "Anna: a: b\n" gives "Anna" and " a: b\n", with the leading
// space and newline kept. Where the part before the colon is not taken as a name (four words, a
// double space, nothing), the whole text including the colon stays in the words.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineFormat,
    ::testing::Values(LineCase{"Anna: Hi\n", "Anna", " Hi\n", true},
                      LineCase{"Mary Ann: Hi\n", "Mary Ann", " Hi\n", true},
                      LineCase{"Once upon a time: Hi\n", "", "Once upon a time: Hi\n", true},
                      LineCase{"Anna:\n", "Anna", "\n", false},
                      LineCase{"Anna:", "Anna", "", false},
                      LineCase{": Hi\n", "", ": Hi\n", true},
                      LineCase{"It rains.\n", "", "It rains.\n", true},
                      LineCase{"Anna  : Hi\n", "", "Anna  : Hi\n", true},
                      LineCase{"Anna: a: b\n", "Anna", " a: b\n", true},
                      LineCase{"\n", "", "\n", false},
                      LineCase{"", "", "", false}));

} // namespace
} // namespace Quorvane::Talewind
