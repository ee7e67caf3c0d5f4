/*
 * Pins down the saved JSON form of the book record by writing records, reading them back and
 * comparing exact text or whole records. Most tests go through ToJson and TryFromJson, which
 * reports failure by its result and an error text; the last one uses WriteJson and ReadJson, which
 * work inside a larger document and throw on bad input. Key order, key spelling and number format
 * are all part of the form, so a change to any of them shows up here. A failed read must leave the
 * target record untouched.
 */
#include "ink/BookProfileData.h"

#include "foundation/utilities/JsonIO.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Quorvane::Talewind {
namespace {

using testsupport::EngineTest;

// The file is read in binary so that line ends arrive unchanged. Trailing line ends are then cut
// off, since the written record ends at its closing brace and is compared with this text character
// by character.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(HOUSE_FIXTURES_DIR) + "/ink/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// A failed read marks the test as failed but does not stop it, so the caller goes on with a
// default record.
BookProfileData Read(const std::string& json) {
    BookProfileData profile;
    std::string error;
    EXPECT_TRUE(BookProfileData::TryFromJson(json, profile, &error)) << error;
    return profile;
}

class BookProfileDataTest : public EngineTest {};

// The spelling of the keys, such as "chosenResponces", belongs to the stored form and can't be
// corrected without losing existing data. Unset optional members are written as null and not left
// out. ChapterIdx is 0 because it is written as chapter + 1, here -1 + 1.
TEST_F(BookProfileDataTest, NewRecordIsWrittenWithEveryMemberInOrder) {
    EXPECT_EQ(BookProfileData().ToJson(),
              R"({"enableSaving":true,"bookID":-1,"chapter":-1,"location":"","locationPos":0.0,"darken":0.0,)"
              R"("music":"","isPhone":false,"faded":false,"fadeColor":null,"phoneCharacter":"","enabledSound":true,)"
              R"("charactersPos":{},"currentEquipment":"","mainCharacterName":"","equipments":[],)"
              R"("purchasedDresses":[],"purchasedHairs":[],"equipment":null,"questions":{},"chosenResponces":{},)"
              R"("chapterResumes":[],"isBookComplete":false,"isChapterStarted":false,"bookStates":[],)"
              R"("chatHistories":[],"parameters":{},"silhoutteCharacters":[],"equipmentOnChapterStart":null,)"
              R"("inkVariables":{},"confirmAgeRating":false,"offers":[],"memoryItems":[],"curBodyID":-1,)"
              R"("curHairID":-1,"curWearID":-1,"curHairColor":0,"currentBookState":"","ChapterIdx":0})");
}

TEST_F(BookProfileDataTest, FullRecordRoundTripsToIdenticalText) {
    const std::string text = ReadFixture("book_profile.json");
    BookProfileData profile = Read(text);
    EXPECT_EQ(profile.ToJson(), text);

    EXPECT_EQ(profile.chapter, 3);
    ASSERT_TRUE(profile.fadeColor.has_value());
    EXPECT_EQ(*profile.fadeColor, "101010");
    EXPECT_FLOAT_EQ(profile.locationPos, -0.35f);
    ASSERT_EQ(profile.questions.size(), 2u);
    EXPECT_EQ(profile.questions[2], (std::vector<Question>{{"q1", {1, 0}}}));
    EXPECT_EQ(profile.chatHistories.at(0).chapters.at(0).chatNew.at(1), (ChatTriple{false, "look", "photo_1"}));
    EXPECT_EQ(profile.chatHistories.at(0).chapters.at(0).chat.at(0), (ChatPair{true, "hi"}));
    // This number is 2^53 + 1, which a double can't hold. It survives only if whole numbers are
    // read and written as 64-bit integers all the way.
    EXPECT_EQ(profile.inkVariables["big"], InkVariableValue(int64_t{9007199254740993}));
    // Compared by kind as well as value: 2.0 must come back as a decimal and not as the integer 2.
    EXPECT_EQ(profile.inkVariables["ratio"], InkVariableValue(2.0));
}

// ChapterIdx is derived on writing and has no say on reading: the 9 in the input is dropped, and
// chapter 4 is written as 5.
TEST_F(BookProfileDataTest, ChapterIdxIsWrittenFromTheChapterAndIgnoredWhenRead) {
    BookProfileData profile = Read(R"({"chapter":4,"ChapterIdx":9})");
    EXPECT_EQ(profile.chapter, 4);
    // The ordered form keeps members as they stand in the text. The plain json type sorts its
    // keys, and back() would then say nothing about the written order.
    const auto written = nlohmann::ordered_json::parse(profile.ToJson());
    EXPECT_EQ(written["ChapterIdx"], 5);
    EXPECT_EQ(written.back(), 5) << "ChapterIdx is the last member";
}

// JSON keys are strings, so the chapter numbers 2 and 3 are written in quotes. Chat lines become
// objects with members Item1, Item2 and, for the three-part form, Item3.
TEST_F(BookProfileDataTest, IntegerKeysAndChatLinesHaveTheirWrittenForm) {
    BookProfileData profile;
    profile.questions[2].push_back(Question{"q7", {1, 2}});
    profile.chosenResponces[3] = {"a.0.c-1"};
    ChatChapterHistory lines;
    lines.chat.push_back(ChatPair{true, "hi"});
    lines.chatNew.push_back(ChatTriple{false, "pic", "photo"});
    profile.chatHistories.push_back(ChatHistory{"Anna", {lines}});
    const std::string text = profile.ToJson();

    EXPECT_NE(text.find(R"("questions":{"2":[{"questionId":"q7","answerIndexes":[1,2]}]})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("chosenResponces":{"3":["a.0.c-1"]})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("chat":[{"Item1":true,"Item2":"hi"}],"chatNew":[{"Item1":false,"Item2":"pic","Item3":"photo"}])"),
              std::string::npos)
        << text;
}

// Each variable must return as the same kind it was stored as. The decimal point carries that for
// numbers: int64 3 is written "3", while the double 2.0 is written "2.0".
TEST_F(BookProfileDataTest, InkVariablesComeBackByKind) {
    struct Case {
        const char* name;
        InkVariableValue value;
        const char* written;
    };
    InkListValue list;
    list.items["Places.park"] = 1;
    list.items["Places.cafe"] = 2;
    // A list without items still has to say where it came from, so its origins are written beside
    // the empty item map.
    InkListValue empty;
    empty.origins = {"Places"};
    const std::vector<Case> cases = {
        {"whole", int64_t{3}, "3"},
        {"half", 0.5, "0.5"},
        {"wholeDecimal", 2.0, "2.0"},
        {"tiny", 1e-7, "1.0e-07"},
        {"text", std::string("Jo"), R"("Jo")"},
        {"flag", true, "true"},
        {"list", list, R"({"list":{"Places.park":1,"Places.cafe":2}})"},
        {"emptyList", empty, R"({"list":{},"origins":["Places"]})"},
    };
    for (const auto& c : cases) {
        BookProfileData profile;
        profile.inkVariables[c.name] = c.value;
        const std::string text = profile.ToJson();
        // The record holds just this one variable, so the closing brace follows the value
        // directly. Including it in the search keeps "3" from matching the start of "3.0".
        EXPECT_NE(text.find(std::string(R"("inkVariables":{")") + c.name + "\":" + c.written + "}"), std::string::npos)
            << text;
        EXPECT_EQ(Read(text).inkVariables[c.name], c.value) << c.name;
    }
}

// The shortest text that reads back to the same float is expected: 0.1f gives "0.1" and not the
// longer digits it has as a double. Whole values keep ".0", also before an exponent, as in
// "1.0e+20".
TEST_F(BookProfileDataTest, FloatsAreWrittenInTheirShortestFormWithADecimalPoint) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "0.0"}, {0.1f, "0.1"}, {3.0f, "3.0"}, {-0.25f, "-0.25"}, {1e20f, "1.0e+20"}, {1.5e-5f, "1.5e-05"},
    };
    for (const auto& [value, written] : cases) {
        BookProfileData profile;
        profile.locationPos = value;
        const std::string text = profile.ToJson();
        EXPECT_NE(text.find("\"locationPos\":" + written + ","), std::string::npos) << text;
        EXPECT_EQ(Read(text).locationPos, value) << written;
    }
}

// For lists, maps and optional members null counts as missing, and unknown members are skipped,
// nested ones included. The defaults differ by type: a chat chapter starts at 1 and a book state
// at language 10, while the record's own chapter starts at -1.
TEST_F(BookProfileDataTest, MissingMembersKeepTheirDefaults) {
    BookProfileData profile = Read(
        R"({"bookID":3,"chatHistories":[{"name":"Anna","chapters":[{}]}],"bookStates":null,)"
        R"("equipments":[{"name":"x"}],"parameters":null,"fadeColor":null,"unknown":{"deep":[1,2]}})");
    EXPECT_EQ(profile.bookID, 3);
    EXPECT_EQ(profile.chapter, -1);
    EXPECT_TRUE(profile.enableSaving);
    EXPECT_TRUE(profile.bookStates.empty());
    EXPECT_TRUE(profile.parameters.empty());
    EXPECT_EQ(profile.chatHistories.at(0).chapters.at(0).chapter, 1);
    EXPECT_EQ(profile.equipments.at(0).bodyID, -1);
    EXPECT_FALSE(profile.fadeColor.has_value());
    EXPECT_EQ(Read(R"({"bookStates":[{"bookState":"s"}]})").bookStates.at(0).language, 10);
}

// Entries are neither sorted on reading nor on writing, and a new key goes to the end. The numbers
// are the enum's values: 2 is RIGHT and 1 is LEFT.
TEST_F(BookProfileDataTest, MapsKeepTheOrderTheyWereReadIn) {
    BookProfileData profile = Read(R"({"charactersPos":{"Zed":2,"Anna":1,"Bob":0}})");
    std::vector<std::string> names;
    for (const auto& [name, side] : profile.charactersPos) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Anna", "Bob"}));
    EXPECT_EQ(profile.charactersPos["Zed"], CharacterDirection::RIGHT);
    profile.charactersPos["Al"] = CharacterDirection::LEFT;
    EXPECT_NE(profile.ToJson().find(R"("charactersPos":{"Zed":2,"Anna":1,"Bob":0,"Al":1})"), std::string::npos);
}

TEST_F(BookProfileDataTest, BadInputFailsTheReadAndLeavesTheRecordAsItWas) {
    // The reason is a piece of the error text. For a bad member it is the dotted path to it, with
    // list positions as numbers, as in "bookStates.0.language".
    struct Case {
        const char* json;
        const char* reason;
    };
    // Values are not converted to fit: "4", 4.5 and 1 for a flag are all rejected. The same goes
    // for numbers out of range, such as 3000000000 for a 32-bit integer (at most 2147483647) and
    // 1e300 for a float.
    const std::vector<Case> cases = {
        {"not json", "not JSON"},
        {R"({"chapter":4)", "not JSON"},
        {"[1,2]", "expected an object"},
        {R"({"chapter":"4"})", "\"chapter\""},
        {R"({"chapter":4.5})", "\"chapter\""},
        {R"({"bookID":3000000000})", "\"bookID\""},
        {R"({"enableSaving":1})", "\"enableSaving\""},
        {R"({"bookStates":{}})", "\"bookStates\""},
        {R"({"bookStates":[{"language":"en"}]})", "\"bookStates.0.language\""},
        {R"({"questions":{"two":[]}})", "\"questions.two\""},
        {R"({"inkVariables":{"x":[1]}})", "\"inkVariables.x\""},
        {R"({"locationPos":1e300})", "\"locationPos\""},
        {R"({"equipment":7})", "\"equipment\""},
    };
    for (const auto& c : cases) {
        BookProfileData profile;
        // Values other than the defaults, so that a failed read that reset the record would be
        // caught as well as one that filled in part of it.
        profile.bookID = 12;
        profile.parameters["trust"] = 2;
        const BookProfileData before = profile;
        std::string error;
        EXPECT_FALSE(BookProfileData::TryFromJson(c.json, profile, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
        EXPECT_EQ(profile, before) << c.json;
    }
    // The log is not cleared between cases, so the total proves one warning for each failed read.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[BookProfileData] Can't read the book profile"), cases.size());
}

// The byte 0xFF can't occur in UTF-8 and is replaced by U+FFFD, the bytes EF BF BD. The quote, the
// line end and the control character are valid text and must come back unchanged.
TEST_F(BookProfileDataTest, TextThatIsNotUtf8IsWrittenReadably) {
    BookProfileData profile;
    profile.mainCharacterName = std::string("Jo\xff\"\n\x01");
    BookProfileData back = Read(profile.ToJson());
    EXPECT_EQ(back.mainCharacterName, "Jo\xEF\xBF\xBD\"\n\x01");
}

TEST_F(BookProfileDataTest, CopyOfAnOutfitDropsTheSingleAccessoryAndOwnsItsList) {
    Equipment source;
    source.name = "evening";
    source.bodyID = 2;
    source.hairID = 5;
    source.wearID = 9;
    source.accessoryID = 7;
    source.accessoryIDs = {3, 4};
    source.hairColor = 1;
    Equipment copy = Equipment::CopyOf(&source);
    EXPECT_EQ(copy.accessoryID, -1);
    // Levels the one member the copy drops, so the comparison below covers all the others.
    source.accessoryID = -1;
    EXPECT_EQ(copy, source);
    source.accessoryIDs.push_back(8);
    EXPECT_EQ(copy.accessoryIDs, (std::vector<int32_t>{3, 4}));
    // Both a null pointer and an empty optional give the default outfit, so callers need not check
    // for either first.
    EXPECT_EQ(Equipment::CopyOf(nullptr), Equipment());
    EXPECT_EQ(Equipment::CopyOf(std::optional<Equipment>()), Equipment());
}

TEST_F(BookProfileDataTest, RecordEmbedsInAnotherDocument) {
    BookProfileData profile;
    profile.bookID = 4;
    profile.parameters["trust"] = 3;
    // An outfit with nothing but defaults must come back as present and not turn into null.
    profile.equipment = Equipment();
    RecordJson::Json outer;
    profile.WriteJson(outer["book"]);
    BookProfileData back;
    back.ReadJson(outer["book"]);
    EXPECT_EQ(back, profile);
    // ReadJson signals bad input by throwing, unlike TryFromJson, but keeps the same promise: the
    // record stays as it was.
    EXPECT_THROW(back.ReadJson(RecordJson::Json{{"bookID", "x"}}), RecordJson::ReadError);
    EXPECT_EQ(back, profile);

    // The utilities' JSON form takes the record's own form for it.
    std::vector<BookProfileData> books{profile};
    RecordJson::Json list;
    Nimbrel::Utilities::JsonIO::Write(list, books);
    std::vector<BookProfileData> booksBack;
    Nimbrel::Utilities::JsonIO::Read(list, booksBack);
    EXPECT_EQ(booksBack, books);
}

} // namespace
} // namespace Quorvane::Talewind
