// Seed files, configuration files and command lines that cannot be used are refused with a message that
// names the problem.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "servers/CommandLine.h"

namespace servers {
namespace {

// Feeds unusable input to the loaders, the server start and the command line parser, and expects
// an exception from each. Seeds are also checked for the wording: loadError turns the exception
// into its text, which must contain the row's fragment, and a seed that loads gives no message and
// so fails its row. The files that ship with the program are loaded as well, so a rule made
// stricter than the real data shows up.
std::string loadError(const nlohmann::json& seed) {
    try {
        GameContent::fromJson(seed);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(ConfigurationTests, TheShippedSeedAndConfigurationsLoad) {
    EXPECT_NO_THROW(GameContent::load(testing::seedFile()));
    EXPECT_NO_THROW(ProfileConfig::load(testing::profileConfigFile()));
    EXPECT_NO_THROW(GameConfig::load(std::filesystem::path(HOUSE_SOURCE_DIR) / "data/servers/game-server.json"));
}

// Each row holds little more than the section it breaks, so the expected message can be traced to
// one fault. In the first, pack p lists the action "missing" and the seed declares no actions at
// all.
TEST(ConfigurationTests, ASeedWithBrokenReferencesOrShapesIsRefused) {
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        {nlohmann::json::parse(R"({"packs":[{"id":"p","kind":"wardrobe","actions":["missing"]}]})"),
         "pack p names the unknown action missing"},
        {nlohmann::json::parse(R"({"packs":[{"id":"p","kind":"gift"}]})"), "pack p has the kind gift"},
        {nlohmann::json::parse(R"({"events":[{"id":"e","datetimeEnd":"soon"}]})"), "event e ends at soon"},
        {nlohmann::json::parse(R"({"events":[{"id":"e","datetimeEnd":"2030-01-01 00:00:00","packs":["x"]}]})"),
         "event e names the unknown pack x"},
        {nlohmann::json::parse(R"({"books":[{"id":"b"},{"id":"b"}]})"), "book id b repeats"},
        {nlohmann::json::parse(R"({"books":[{"chapters":2}]})"), "missing id"},
        {nlohmann::json::parse(R"({"books":[{"id":"b","chapters":"two"}]})"), "member chapters has the wrong type"},
        {nlohmann::json::parse(R"({"actions":[{"id":"a","type":"hugs"}]})"), "action a has the type hugs"},
        {nlohmann::json::parse(R"({"rules":{"ads":{"rewardAction":"nope"}}})"), "the rules names the unknown action"},
        {nlohmann::json::parse(R"({"quests":{"id":"q"}})"), "quests is not an array"},
        {nlohmann::json::parse(R"({"rules":[{"id":"b1"}]})"), "rules is not a JSON object"},
        {nlohmann::json::parse(R"({"books":[3]})"), "a book is not a JSON object"},
        {nlohmann::json::parse(R"({"books":[{"id":"b","languages":["English"]}]})"), "a book language is not"},
    };
    for (const auto& [seed, message] : cases) {
        // Only a fragment is compared, so the message may say more around it. The text after << is
        // built only when the check fails.
        EXPECT_NE(loadError(seed).find(message), std::string::npos) << loadError(seed) << " / " << seed.dump();
    }
}

// The rows fail for different reasons: no key, a key of five characters, and a full key of 32
// characters with the Release record left out.
TEST(ConfigurationTests, AProfileConfigurationNeedsAFullKeyAndBothStaticDataRecords) {
    const std::vector<nlohmann::json> cases = {
        nlohmann::json::parse(R"({"staticData":{"Debug":{},"Release":{}}})"),
        nlohmann::json::parse(R"({"staticDataKey":"short","staticData":{"Debug":{},"Release":{}}})"),
        nlohmann::json::parse(R"({"staticDataKey":"0123456789abcdef0123456789abcdef","staticData":{"Debug":{}}})"),
    };
    for (const auto& config : cases) {
        EXPECT_THROW(ProfileConfig::fromJson(config), std::runtime_error) << config.dump();
    }
}

// The second server is given the port the first one reports after its start. Each has its own data
// folder, so the port is the only thing they share.
TEST(ConfigurationTests, APortInUseIsRefusedAtStart) {
    testsupport::TempDir first;
    testsupport::TempDir second;
    GameServer running(testing::testHostOptions(), first.path(), GameContent::load(testing::seedFile()));
    running.start();
    HostOptions options = testing::testHostOptions();
    options.port = running.port();
    GameServer clash(options, second.path(), GameContent::load(testing::seedFile()));
    // Only start() is inside the check: an exception from the constructor above would fail the
    // test.
    EXPECT_THROW(clash.start(), std::runtime_error);
}

// The first row has no data folder and the second does not ask for plain HTTP. The other three
// begin with a usable pair of options and add one fault each: a negative port, a port without its
// value, and an unknown option.
TEST(ConfigurationTests, CommandLinesThatCannotServeAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--port", "1"},
        {"--data", "d"},
        {"--data", "d", "--plain-http", "--port", "-4"},
        {"--data", "d", "--plain-http", "--port"},
        {"--data", "d", "--plain-http", "--verbose"},
    };
    // Taken by value because the program name is inserted and argv needs pointers to characters
    // that may be changed.
    for (auto arguments : cases) {
        arguments.insert(arguments.begin(), "server");
        // The pointers lead into the strings of `arguments`, so they are collected after the
        // insertion; inserting later could move the strings and leave the pointers dangling.
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        EXPECT_THROW(CommandLine::parse(static_cast<int>(argv.size()), argv.data()), std::invalid_argument)
            << arguments.size();
    }
}

} // namespace
} // namespace servers
