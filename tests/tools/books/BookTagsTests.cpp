// The sample ink book's chapters against the story command table, and the build steps that stop a
// broken chapter.
#include "books/BookTags.h"
#include "ink/CommandFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Quorvane::Talewind::BookTools {
namespace {

namespace fs = std::filesystem;

// The compiled chapters, one JSON file per chapter and language, such as ch1.en.json.
const fs::path kBookOut = fs::path(HOUSE_BINARY_DIR) / "content" / "resources" / "Books" / "lighthouse";

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A set drops repeated names and has a fixed order, so it compares directly with the result of
// NamesUsed.
std::set<std::string> TableNames() {
    std::set<std::string> names;
    for (const auto& tag : CommandFactory::TagNames()) names.emplace(tag.name);
    return names;
}

// Merges the command names of several chapters: each file goes through CompiledTags for its tag
// texts, then TagCommandNames for the part before the parameters.
std::set<std::string> NamesUsed(const std::vector<std::string>& chapters) {
    std::set<std::string> used;
    for (const auto& chapter : chapters) {
        for (auto& name : TagCommandNames(CompiledTags(ReadJson(kBookOut / (chapter + ".json"))))) used.insert(name);
    }
    return used;
}

// Set equality works both ways: a table command that no chapter uses fails, and so does a used
// name the table lacks. The two chapters are taken together, so one alone need not use every
// command.
TEST(SampleBookTags, EachLanguageUsesEveryCommandTagAndNoOther) {
    // Pins the number of distinct names, so a command added to the table needs this number raised
    // and a use in both languages of the sample.
    ASSERT_EQ(TableNames().size(), 67u);
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const std::string suffix = std::string(".") + language;
        EXPECT_EQ(NamesUsed({"ch1" + suffix, "ch2" + suffix}), TableNames());
    }
}

TEST(SampleBookTags, EveryCompiledChapterPassesTheCheck) {
    for (const char* chapter : {"ch1.en", "ch1.ru", "ch2.en", "ch2.ru"}) {
        EXPECT_EQ(CheckChapterTags(kBookOut / (std::string(chapter) + ".json")), std::vector<std::string>{}) << chapter;
    }
}

TEST(SampleBookTags, TheMessagesTheTableExpectsAppearOncePerLanguage) {
    for (const char* language : {"en", "ru"}) {
        // A multiset keeps repeats, so count() gives the number of uses over both chapters; a set
        // would hide a second use.
        std::multiset<std::string> names;
        for (const char* chapter : {"ch1.", "ch2."}) {
            for (auto& name : TagCommandNames(CompiledTags(ReadJson(kBookOut / (chapter + std::string(language) + ".json")))))
                names.insert(name);
        }
        for (const char* once : {"SetMood", "PreloadBackgrounds", "ChapterActsEnded"}) {
            EXPECT_EQ(names.count(once), 1u) << language << " " << once;
        }
    }
}

// Text outside tags ("^Hi ", "^x") is left out. Inside them, pieces are joined before the ends are
// trimmed, so "^Fade" and "^In(1) " give "FadeIn(1)", and a run of spaces becomes one, so
// "Alert(a,  b)" gives "Alert(a, b)".
TEST(CompiledTags, ReadBothTagFormsInNestedContainersWithTheRuntimesWhitespace) {
    const auto story = nlohmann::json::parse(R"J({"inkVersion":21,"root":[
        ["^Hi ", "#", "^SetLeft ", "/#", "#", "^Alert(a,  b)", "/#", "\n",
         {"knot": [{"#": "PlayMusic(theme)"}, "^x", "#", "^Fade", "^In(1) ", "/#", "done"]}],
        "done", null]})J");
    EXPECT_EQ(CompiledTags(story), (std::vector<std::string>{"SetLeft", "Alert(a, b)", "PlayMusic(theme)", "FadeIn(1)"}));
    EXPECT_EQ(TagCommandNames(CompiledTags(story)), (std::vector<std::string>{"SetLeft", "Alert", "PlayMusic", "FadeIn"}));
}

TEST(GraphicChoices, ReadEachAnswerAsTheRuntimeMakesItsText) {
    // Compiled from: a graphic-choice line whose answers have a condition, start text, a tag and an
    // interpolated value; a second one on a line without answers; plain answers elsewhere.
    const auto story = nlohmann::json::parse(R"J({"inkVersion":21,"root":[["^Pick one. ","#","^ShowGraphicChoices(card_back)@0.5","/#","\n",
        "ev","str","^card_a","/str",true,"/ev",{"*":"0.c-0","flg":5},
        ["ev",{"^->":"0.12.$r1"},{"temp=":"$r"},"str",{"->":".^.s"},[{"#n":"$r1"}],"/str","str","^card_b","/str","/ev",
         {"*":"0.c-1","flg":6},{"s":["^start ",{"->":"$r","var":true},null]}],
        "ev","str","^card_c ","#","^Vibrate","/#","/str","/ev",{"*":"0.c-2","flg":4},
        "ev","str","ev",{"VAR?":"x"},"out","/ev","/str","/ev",{"*":"0.c-3","flg":4},
        {"c-0":["\n",{"->":"0.g-0"},null],"c-1":["\n",{"->":"0.g-0"},null],"c-2":["\n",{"->":"0.g-0"},null],
         "c-3":["\n",{"->":"0.g-0"},null],
         "g-0":["^Then. ","#","^ShowGraphicChoices(back2)","/#","\n",["^Plain.","\n","ev","str","^plain","/str","/ev",
                {"*":".^.c-4","flg":4},{"c-4":["\n",{"->":"0.g-2"},null],"#n":"g-1"}],null],
         "g-2":["end",null]}],"done",null],"listDefs":{}})J");
    const auto choices = GraphicChoices(story);
    ASSERT_EQ(choices.size(), 2u);
    // The card back is the parameter alone; the "@0.5" after the closing bracket is not part of
    // it.
    EXPECT_EQ(choices[0].cardBack, "card_back");
    using Answers = std::vector<std::optional<std::string>>;
    // The condition on card_a leaves no trace in its text. Start text goes before the answer's
    // own, giving "start card_b". The Vibrate tag is dropped and the space before it trimmed,
    // giving "card_c". The last answer prints a variable, so it has no fixed text and is nullopt.
    EXPECT_EQ(choices[0].answers, (Answers{"card_a", "start card_b", "card_c", std::nullopt}));
    EXPECT_EQ(choices[1].cardBack, "back2");
    EXPECT_EQ(choices[1].answers, Answers{}) << "the next line's answers are not its own";
}

// The order is compared too, and the same ids are expected in both languages: they are item names,
// not text to translate.
TEST(GraphicChoices, TheSampleBooksCardsAreItsItemsInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        const auto choices = GraphicChoices(ReadJson(kBookOut / ("ch1." + std::string(language) + ".json")));
        ASSERT_EQ(choices.size(), 1u) << language;
        EXPECT_EQ(choices[0].answers, (std::vector<std::optional<std::string>>{"card_tide", "card_flame", "card_key"})) << language;
    }
}

// Runs the build's command-line steps on small sources written to a temporary folder, and keeps
// what they print as errors.
class BrokenChapter : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest's seed and the test's name go into the folder name, so tests running side by
        // side do not share files.
        dir = fs::temp_directory_path() / ("booktools-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs a build step as the build does; its stderr lands in `errors`.
    int Run(const std::string& command) {
        // Only stderr is redirected, and each run overwrites errors. The tests compare the status
        // with 0 alone, because the form of other values depends on the platform.
        const int status = std::system((command + " 2> \"" + (dir / "stderr.txt").string() + "\"").c_str());
        errors = ReadText(dir / "stderr.txt");
        return status;
    }
    int Compile(const fs::path& ink, const fs::path& out) {
        return Run(std::string("\"") + HOUSE_NODE + "\" \"" + HOUSE_SOURCE_DIR + "/tools/ink/compile.js\" \"" +
                   ink.string() + "\" \"" + out.string() + "\"");
    }
    // The stream is a temporary that closes at the end of the statement, so a command run next
    // sees the whole text.
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    fs::path dir;
    std::string errors;
};

TEST_F(BrokenChapter, AnInkErrorFailsTheCompileNamingTheSourceAndWritesNothing) {
    Write(dir / "bad.ink", "Mira: Hello.\n+ [Unclosed answer\n-> END\n");
    EXPECT_NE(Compile(dir / "bad.ink", dir / "bad.json"), 0);
    EXPECT_NE(errors.find((dir / "bad.ink").string() + ": ERROR"), std::string::npos) << errors;
    // No output may be left behind, or a later step could pick up a chapter that failed to
    // compile.
    EXPECT_FALSE(fs::exists(dir / "bad.json"));
}

// The compile succeeds because ink accepts any tag text; the command table is applied by the
// separate tags step. Names are matched by exact case, so setleft is refused although SetLeft is a
// command.
TEST_F(BrokenChapter, ATagOutsideTheTableFailsTheCheckNamingTheChapter) {
    Write(dir / "odd.ink", "Mira: Hello. #SetLeft #Sparkle(3)\nMira: Bye. #setleft\n-> END\n");
    ASSERT_EQ(Compile(dir / "odd.ink", dir / "odd.json"), 0) << errors;
    // The value after --as replaces the compiled file's path in the messages, so they point at the
    // ink source.
    EXPECT_NE(Run(std::string("\"") + HOUSE_BOOKTOOL + "\" tags \"" + (dir / "odd.json").string() + "\" --as data/books/x/odd.ink"), 0);
    EXPECT_NE(errors.find("data/books/x/odd.ink: tag 'Sparkle(3)' names no story command ('Sparkle')"), std::string::npos) << errors;
    EXPECT_NE(errors.find("data/books/x/odd.ink: tag 'setleft'"), std::string::npos) << errors;
    // The quotes and the case-sensitive search matter here: 'setleft' is in the output, but the
    // valid 'SetLeft' must not be.
    EXPECT_EQ(errors.find("'SetLeft'"), std::string::npos) << errors;
}

// JSON cut off in the middle comes back as a message under the name given as second argument, not
// as an exception.
TEST_F(BrokenChapter, AFileThatIsNoStoryIsNamed) {
    Write(dir / "half.json", "{\"inkVersion\":21,\"root\":[");
    EXPECT_EQ(CheckChapterTags(dir / "half.json", "half.ink"), (std::vector<std::string>{"half.ink: is not a compiled ink story"}));
}

} // namespace
} // namespace Quorvane::Talewind::BookTools
