// Where the game finds its content catalogue.
#include "AssetDelivery.h"

#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AssetDeliveryTest : public testsupport::EngineTest {};

TEST_F(AssetDeliveryTest, TheCatalogueAddressComesFromTheEnvironmentOrTheDataConfig) {
    struct Case {
        const char* what;
        const char* environment; // null: unset
        const char* config;      // null: no file
        std::string url;
    };
    // The second case gives both sources, on ports 7 and 9, so the result shows which one wins.
    // Where neither names an address, the result is an empty string.
    const std::vector<Case> cases = {
        {"the data config", nullptr, R"({"catalogueUrl": "http://127.0.0.1:9/content/catalogue.json"})",
         "http://127.0.0.1:9/content/catalogue.json"},
        {"the environment first", "http://127.0.0.1:7/c.json", R"({"catalogueUrl": "http://127.0.0.1:9/c.json"})",
         "http://127.0.0.1:7/c.json"},
        {"no config", nullptr, nullptr, ""},
        {"a config without the address", nullptr, R"({"catalogue": 3})", ""},
    };
    ExpectLogged("names no \"catalogueUrl\"");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case, so a file written for one is not found by the next.
        testsupport::TempDir data;
        if (c.config) testsupport::WriteFile(data / "config" / "assets.json", c.config);
        if (c.environment) setenv("CONTENT_CATALOGUE_URL", c.environment, 1);
        EXPECT_EQ(game::CatalogueUrl(data.path()), c.url);
        // The environment belongs to the whole process: left set, the second case's address would
        // also answer the cases that expect "".
        unsetenv("CONTENT_CATALOGUE_URL");
    }
}

TEST_F(AssetDeliveryTest, TheGamesDataNamesTheLoopbackCatalogue) {
    // rfind from position 0 can match only at the start, so a result of 0 means "begins with"; the
    // port is left open.
    EXPECT_EQ(game::CatalogueUrl(std::filesystem::path(HOUSE_SOURCE_DIR) / "data").rfind("http://127.0.0.1:", 0), 0u);
}

} // namespace
