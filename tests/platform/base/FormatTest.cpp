/*
 * Renders composite format strings with mixed arguments and compares the text, then checks that
 * broken strings and missing arguments throw. The arguments cover numbers, text, an enum, a type
 * with its own ToString and the base library's dates, spans and Guids. No state is shared between
 * the two tests.
 */
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/FormatException.h"
#include "base/Guid.h"

#include <gtest/gtest.h>

using base::Format;

namespace {
enum class Color : int32_t { Red = 3 };
struct Named {
    std::string ToString() const { return "named"; }
};
} // namespace

TEST(Format, CompositeItems) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Every row is rendered while the array is built, so a throw in one row ends the test before
    // the loop compares anything.
    const Case cases[] = {
        {Format("{0} of {1:f2}", 3, 2.5), "3 of 2.50"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("{0:00}:{1:D2}", 7, 5), "07:05"},
        {Format("{0:d2}", 5), "05"},
        {Format("FPS: {0:##}", 59.7f), "FPS: 60"},
        {Format("[{0,5}][{1,-5}]", "ab", "cd"), "[   ab][cd   ]"},
        {Format("[{0,4:0.0}]", 1.25), "[ 1.3]"},
        {Format("[{0,3}]", "\xD0\xB4\xD0\xB0"), "[ \xD0\xB4\xD0\xB0]"},  // width counts code points
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0} {1} {2}", true, 'x', nullptr), "True x "},
        {Format("{0}", 12.5f), "12.5"},
        {Format("{0}", Color::Red), "3"},
        {Format("{0}", Named{}), "named"},
        {Format("{0:yyyy-MM-dd}", base::DateTime(2024, 3, 5)), "2024-03-05"},
        {Format("{0}", base::TimeSpan(1, 2, 3)), "01:02:03"},
        {Format("{0:N}", base::Guid::Empty), "00000000000000000000000000000000"},
        {Format("{0:0.##}%", 12.345), "12.35%"},
        {Format("no items"), "no items"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(Format, MalformedFormatsThrow) {
    // Argument 0 is supplied for each text, so the exception has to come from the syntax.
    for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0:x", "x}y", "{-1}", "{0,a}"}) {
        EXPECT_THROW(Format(bad, 1), base::FormatException) << bad;
    }
    EXPECT_THROW(Format("{1}", 1), base::FormatException);
    EXPECT_THROW(Format("{0}"), base::FormatException);
}
