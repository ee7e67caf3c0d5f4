// The text command against the book scene's doubles: who speaks, under which title, with which text.
#include "BookSceneDoubles.h"
#include "RunnerScene.h"
#include "support/EngineTest.h"

namespace Quorvane::Talewind {
namespace {

using Texts = std::vector<std::string>;

// Runs single ShowText commands against the scene doubles and compares the one panel call each
// makes. The parameters are speaker, a second text left empty here, the spoken text, the whole
// line and the number of choices. The expected call lists title, spine, text, choice count and
// whether the emotion is reset or kept. Show clears the panel's calls first, so its result belongs
// to the command just run.
class CmdShowTextTest : public testing::BookSceneTest {
protected:
    void SetUp() override {
        BookSceneTest::SetUp();
        scene->book.characters = testing::RunnerScene::FixtureBook().characters; // Anna and Bob
        LibCharacter guard;
        guard.name = "Guard";
        // Guard is a known character but has no localized name, so his line shows without a title
        // and yet logs no error.
        scene->book.characters.push_back(guard);
        scene->profile.mainCharacterName = "Anna";
    }
    std::string Show(Texts parameters) {
        scene->panel.calls.clear();
        auto command = scene->Make("ShowText", std::move(parameters));
        EXPECT_FALSE(scene->RunNow(command)) << "completes later";
        return scene->panel.calls.empty() ? "" : scene->panel.calls.back();
    }
};

TEST_F(CmdShowTextTest, TheSpeakerIsLookedUpWithoutTrailingBlanks) {
    EXPECT_EQ(Show({"Anna  ", "", " Hi", "Anna  : Hi", "0"}), "ShowText(Anna|anna_spine| Hi|0|reset)");
    EXPECT_EQ(Show({"Guard", "", " Halt", "Guard: Halt", "2"}), "ShowText(|| Halt|2|reset)") << "no name in the language";
    ExpectLogged("[CmdShowText] Not found character  Anna");
    // Only trailing blanks are dropped, so " Anna" is not found. The panel then gets the whole
    // line from the fourth parameter, which keeps the speaker's name visible in the text.
    EXPECT_EQ(Show({" Anna", "", " Hi", " Anna: Hi", "0"}), "ShowText(|| Anna: Hi|0|reset)");
    EXPECT_EQ(Show({"", "", "It rains.", "It rains.", "0"}), "ShowText(||It rains.|0|reset)");
}

TEST_F(CmdShowTextTest, TheHeroSpeaksUnderTheNameTheReaderGave) {
    scene->runner.needResetEmotion = false;
    EXPECT_EQ(Show({"Anna", "", " Hi", "Anna: Hi", "0"}), "ShowText(Anna|anna_spine| Hi|0|keep)");
    scene->language = engine::SystemLanguage::Russian;
    // Anna is still the story's default name, so the title is the book's Russian name. Once the
    // reader has chosen another name, that name is used in every language.
    EXPECT_EQ(Show({"Anna", "", " Hi", "Anna: Hi", "0"}), "ShowText(Анна|anna_spine| Hi|0|keep)");
    scene->profile.mainCharacterName = "Мария";
    EXPECT_EQ(Show({"Anna", "", " Hi <HeroName>, <HeroName>!", "Anna: Hi", "0"}),
              "ShowText(Мария|anna_spine| Hi Мария, Мария!|0|keep)");
    // The reader's name replaces the title only for the hero. With Guard as hero, Anna gets her
    // book name back although the profile still says Мария.
    scene->runner.mainCharacter = "Guard"; // Anna is not the hero in this book
    EXPECT_EQ(Show({"Anna", "", " Hi", "Anna: Hi", "0"}), "ShowText(Анна|anna_spine| Hi|0|keep)");
}

TEST_F(CmdShowTextTest, CompletesFourHundredFiftyMillisecondsAfterItRan) {
    auto command = scene->Make("ShowText", {"", "", "Rain.", "Rain.", "0"});
    int completions = 0;
    command->OnComplete().AddListener([&] { ++completions; });
    command->Run();
    command.reset(); // the timer keeps it
    // 22 steps of 0.02 make 0.44 seconds, just under the limit, and one more makes 0.46. The
    // command must complete then, and only once.
    Step(22, 0.02);
    EXPECT_EQ(completions, 0);
    Step(1, 0.02);
    EXPECT_EQ(completions, 1);
}

TEST_F(CmdShowTextTest, MissingOrMalformedParametersWarnAndComplete) {
    struct Case {
        Texts parameters;
        const char* warning;
    };
    // The first case leaves out the choice count, which is reported as an empty text; the second
    // gives a word where a number is needed. Both complete at once, so a bad tag cannot block the
    // queue.
    for (const Case& c : {Case{{"Anna", "", " Hi", "Anna: Hi"}, "[CmdShowText] Bad parameter ''"},
                          Case{{"Anna", "", " Hi", "Anna: Hi", "two"}, "[CmdShowText] Bad parameter 'two'"}}) {
        log.Clear();
        EXPECT_TRUE(scene->RunNow(scene->Make("ShowText", c.parameters)));
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.warning), 1u) << c.warning;
    }
    EXPECT_TRUE(scene->panel.calls.empty());
}

} // namespace
} // namespace Quorvane::Talewind
