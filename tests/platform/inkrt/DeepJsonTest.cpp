// Text nested far deeper than any story or save is refused with a clear error before it is
// parsed (parsing it would overflow the stack): inkplay fails with a non-zero status, and a state
// load leaves the story where it was. Also inkplay's answer to other input it cannot use.
#include "FixtureSupport.h"
#include "support/TempDir.h"

#include "inkrt/Story.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace inkrt_test {
namespace {

using inkrt::Story;
using inkrt::StoryException;

std::string repeat(const std::string& unit, size_t times) {
    std::string out;
    out.reserve(unit.size() * times);
    for (size_t i = 0; i < times; ++i) out += unit;
    return out;
}

struct DeepText {
    const char* label;
    std::string text;
};

// The first two texts are never closed, so they tell a depth check from a parser that only notices
// the missing end. The other two are balanced, and the last has a valid story header, so that
// nothing but their depth is wrong. Each is at least 150000 levels deep.
std::vector<DeepText> deepTexts() {
    return {
        {"arrays", repeat("[", 150000)},
        {"objects", repeat("{\"a\":", 200000)},
        {"closed arrays", repeat("[", 150000) + repeat("]", 150000)},
        {"deep story content", "{\"inkVersion\":21,\"root\":" + repeat("[", 150000) + repeat("]", 150000) + "}"},
    };
}

// A status of -1 stands for a run that gave no exit code.
struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Each run gets its own temporary directory for the story and both output streams. The options go
// to the shell unquoted so that it splits them into separate arguments.
ProgramRun runInkplay(const std::string& storyText, const std::string& options = "") {
    testsupport::TempDir dir;
    // The stream is a temporary that ends with this statement, so the story is flushed and closed
    // before the program starts.
    std::ofstream(dir / "story.json", std::ios::binary) << storyText;
    std::string cmd = std::string("'") + INKPLAY_PROGRAM + "' '" + (dir / "story.json").string() + "' " + options +
                      " > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
    ProgramRun r;
    int raw = std::system(cmd.c_str());
    // system returns a wait status and not the exit code itself, so the code has to be taken out
    // of it.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readText((dir / "out").string());
    r.err = readText((dir / "err").string());
    return r;
}

TEST(InkrtDeepJson, InkplayRefusesADeepStoryWithAnErrorAndAFailureStatus) {
    for (const auto& d : deepTexts()) {
        ProgramRun r = runInkplay(d.text);
        EXPECT_EQ(r.status, 1) << d.label;
        // The player reports the exception as part of the transcript on standard output, while the
        // program gives its own verdict on standard error.
        EXPECT_NE(r.out.find("!! exception: inkrt: story JSON nests deeper than"), std::string::npos) << d.label << r.out;
        EXPECT_NE(r.err.find("does not load"), std::string::npos) << d.label << r.err;
    }
}

TEST(InkrtDeepJson, InkplayFailsOnAnyStoryThatDoesNotLoadAndPlaysOneThatDoes) {
    // This text is shallow and merely cut off, so an ordinary parse failure has to end with the
    // same status as the depth limit.
    ProgramRun bad = runInkplay("{\"inkVersion\":21,\"root\":");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("-- aborted --"), std::string::npos);
    ProgramRun good = runInkplay(readText(fixtureDir() + "/basics.json"));
    EXPECT_EQ(good.status, 0) << good.err;
    // The output is compared whole here, diagnostics included.
    EXPECT_EQ(good.out, readText(fixtureDir() + "/basics.expected"));
}

TEST(InkrtDeepJson, InkplayAnswersANumberOptionThatIsNoNumberWithItsUsage) {
    const std::string story = readText(fixtureDir() + "/basics.json");
    // 99999999999 is made of digits only but does not fit in 32 bits, and it is answered like text
    // that is no number. Status 2 tells wrong usage from a story that does not load, which gives
    // 1.
    for (const char* options : {"--bench abc", "--seed x", "--max-choices 99999999999 --seed 1"}) {
        ProgramRun r = runInkplay(story, options);
        EXPECT_EQ(r.status, 2) << options;
        EXPECT_NE(r.err.find("usage: inkplay"), std::string::npos) << options << r.err;
    }
}

// Every container ends with a null entry, so each "[" is paired with ",null]". With the outer
// object and the root container, the text is 302 levels deep.
TEST(InkrtDeepJson, ContainersJustWithinTheLimitStillLoad) {
    // 300 nested containers, the innermost one saying hello.
    std::string json = "{\"inkVersion\":21,\"root\":[" + repeat("[", 300) + "\"^Hello\",\"\\n\",\"end\"" +
                       repeat(",null]", 300) + ",\"done\",null]}";
    Story story(json);
    ASSERT_FALSE(story.loadFailed()) << story.loadError();
    EXPECT_EQ(story.Continue(), "Hello\n");
}

TEST(InkrtDeepJson, ADeepStateIsRefusedAndTheStoryGoesOnWhereItWas) {
    const std::string json = readText(fixtureDir() + "/chapter.json");
    // The second story never attempts a load. With equal seeds it shows what the first one must
    // print afterwards.
    Story story(json), reference(json);
    story.state().storySeed = reference.state().storySeed = 0;
    EXPECT_EQ(story.Continue(), reference.Continue());
    const std::string before = story.state().ToJson();
    auto texts = deepTexts();
    // Takes the closing brace off a real save, adds one more key with the deep value and closes
    // the object again. The depth then sits behind content that would load by itself.
    texts.push_back({"deep inside a save", before.substr(0, before.size() - 1) + ",\"extra\":" + repeat("[", 150000) +
                                               repeat("]", 150000) + "}"});
    for (const auto& d : texts) {
        try {
            story.state().LoadJson(d.text);
            ADD_FAILURE() << d.label << " loaded";
        } catch (const StoryException& e) {
            EXPECT_NE(std::string(e.what()).find("state JSON nests deeper than"), std::string::npos) << d.label << e.what();
        }
        // Checked after each text, so every attempt starts from the same state and a partial load
        // cannot hide behind a later one.
        EXPECT_EQ(story.state().ToJson(), before) << d.label;
    }
    while (reference.canContinue()) EXPECT_EQ(story.Continue(), reference.Continue());
    EXPECT_FALSE(story.canContinue());
    EXPECT_EQ(story.currentChoices().size(), reference.currentChoices().size());
}

}  // namespace
}  // namespace inkrt_test
