/*
 * Checks that the catalogue parser refuses numbers it cannot hold exactly and that the message
 * names the field at fault.
 */
#include "assets/Catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

const std::string Hash(64, 'a');

// Both numbers are pasted in as raw JSON text, so a case can pass a quoted string or a literal too
// large for any integer type.
std::string CatalogueText(const std::string& version, const std::string& size) {
    return R"({"formatVersion": )" + version + R"(, "bundles": {"b": {"file": "b.bundle", "size": )" + size +
           R"(, "sha256": ")" + Hash + R"("}}, "assets": {"x": {"bundle": "b", "entry": "x.json"}}})";
}

TEST(CatalogueParse, WholeNumbersOutOfRangeAreRefusedByName) {
    struct Case {
        const char* version;
        const char* size;
        const char* message;
    } cases[] = {
        {"1e38", "10", "formatVersion is not a whole number in range"},
        {"4294967297", "10", "formatVersion is not a whole number in range"},
        {"1.5", "10", "formatVersion is not a whole number in range"},
        {"\"1\"", "10", "formatVersion is not a number"},
        {"2", "10", "unknown formatVersion"},
        {"1", "1e38", "size of bundle \"b\" is not a whole number in range"},
        {"1", "18446744073709551615", "size of bundle \"b\" is not a whole number in range"},
    };
    for (const Case& c : cases) {
        try {
            assets::Catalogue::Parse(CatalogueText(c.version, c.size));
            ADD_FAILURE() << c.version << " " << c.size << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.version << " " << c.size;
        }
    }
    // The value counts, not the spelling: 1.0 is whole and passes.
    EXPECT_NO_THROW(assets::Catalogue::Parse(CatalogueText("1.0", "10")));
}

} // namespace
