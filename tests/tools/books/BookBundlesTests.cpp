// The bundle layout step on broken layouts: the build stops with a message naming the layout file and
// what it lacks.
#include "books/BookBundles.h"
#include "books/BookLibrary.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Quorvane::Talewind::BookTools;

// Each layout must make PackBookBundles throw a DescriptionError that starts with the layout's
// path and contains the case's `says`. Any other exception type is not caught here and ends the
// test before the later cases run.
TEST(BookBundles, ALayoutNamingWhatWasNotMadeStopsTheBuild) {
    struct Case {
        const char* what;
        std::string layout;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"art without a description", R"({"bundles": {"b": {"art": ["fog"]}}})", "no drawn art \"fog\""},
        {"a character charart did not draw", R"({"bundles": {"b": {"characters": {"ghost": {}}}}})", "no drawn character \"ghost\""},
        {"a character's skin that was not drawn", R"({"bundles": {"b": {"characters": {"friend": {"skin": "outfit/winter"}}}}})",
         "the skin \"outfit/winter\" of character \"friend\" is not in its skeleton"},
        {"a sound the synthesiser did not make", R"({"bundles": {"b": {"sounds": ["thunder"]}}})", "no sound \"thunder\""},
        {"a dependency on no bundle", R"({"bundles": {"b": {"dependencies": ["nowhere"]}}})", "nowhere"},
        {"no bundles at all", R"([1, 2])", "\"bundles\""},
    };
    const fs::path build = HOUSE_BINARY_DIR;
    // These are the build's real products, so they must exist before the test runs. The skin case
    // relies on a drawn "friend": without it the message would be about the character and not the
    // skin.
    const BundleInputs inputs{build / "data" / "characters", build / "content" / "art" / "lighthouse",
                              build / "content" / "sounds" / "lighthouse"};
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the path expected in the message stays the same.
        testsupport::WriteFile(dir / "bundles.json", c.layout);
        try {
            PackBookBundles(dir / "bundles.json", inputs, dir / "source", dir / "out");
            // Reached only when nothing was thrown; without it a layout that packs would pass
            // unnoticed.
            ADD_FAILURE() << "packed";
        } catch (const DescriptionError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the message begins with the path.
            EXPECT_EQ(message.rfind((dir / "bundles.json").string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

} // namespace
