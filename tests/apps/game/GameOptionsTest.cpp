// The game's command line.
#include "GameOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The strings are this function's own copies, and `argv` points into their buffers, so the program
// name goes in before the pointers are gathered; an insertion afterwards could move the strings.
bool Parse(std::vector<std::string> args, GameOptions& out) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return GameOptions::Parse(int(argv.size()), argv.data(), out);
}

TEST(GameOptionsTest, LanguageIsSetByNameOrNumberAndRefusedOtherwise) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::optional<engine::SystemLanguage> language;
    };
    const std::vector<Case> cases = {
        {{"--offscreen"}, true, std::nullopt},
        {{"--language", "Russian"}, true, engine::SystemLanguage::Russian},
        {{"--language", "portuguese", "--frames", "3"}, true, engine::SystemLanguage::Portuguese},
        {{"--language", "27"}, true, engine::SystemLanguage::Polish},
        {{"--language", "Elvish"}, false, std::nullopt},
        {{"--language", "99"}, false, std::nullopt},
        {{"--language"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        GameOptions options;
        EXPECT_EQ(Parse(c.args, options), c.ok) << c.args.back();
        // A refused case compares the field with itself, so the language counts for accepted cases
        // alone.
        EXPECT_EQ(options.language, c.ok ? c.language : options.language) << c.args.back();
        // The message of a refusal has to name the option, also when its value is missing
        // altogether.
        if (!c.ok) {
            EXPECT_NE(options.error.find("--language"), std::string::npos) << options.error;
        }
    }
    GameOptions options;
    ASSERT_TRUE(Parse({"--language", "English", "--data", "d"}, options));
    // The program name stays first, and both words of the language option are taken out while
    // `--data d` passes through.
    EXPECT_EQ(options.engineArgs, (std::vector<std::string>{"game", "--data", "d"})); // not the engine's
}

TEST(GameOptionsTest, AutoplayIsADebugBuildsOption) {
    GameOptions options;
#ifdef NDEBUG
    EXPECT_FALSE(Parse({"--autoplay"}, options));
    EXPECT_NE(options.error.find("debug builds"), std::string::npos) << options.error;
#else
    ASSERT_TRUE(Parse({"--autoplay", "--frames", "5"}, options));
    EXPECT_TRUE(options.autoplay);
    // `--frames 5` is taken out here as well, so the game's name is all that remains.
    EXPECT_EQ(options.engineArgs, std::vector<std::string>{"game"});
#endif
}

} // namespace
