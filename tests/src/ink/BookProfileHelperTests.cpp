/*
 * Checks the helper's operations on a saved book record: restarting a book or chapter, moving on,
 * outfits, chat, repairs of older saves and the reopening of a finished book. The helper's
 * functions take the record as their argument and change it in place, and some also ask the
 * library how many chapters a book has and which are only announced. Most tests build a small
 * record, run one operation and compare fields or the whole record. The chapter restart draws on
 * the snapshots in chapterResumes, so several tables vary those. The final group works on a
 * library loaded from a fixture folder, since it needs real scripts.
 */
#include "LibraryFolder.h"

#include "ink/BookProfileHelper.h"
#include "ink/library/LibraryManager.h"
#include "inkrt/Story.h"

#include <fstream>
#include <sstream>

namespace Quorvane::Talewind {
namespace {

using H = BookProfileHelper;

BookProfileData FixtureProfile() {
    std::ifstream in(std::string(HOUSE_FIXTURES_DIR) + "/ink/book_profile.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    BookProfileData profile;
    EXPECT_TRUE(BookProfileData::TryFromJson(text.str(), profile));
    return profile;
}

// The body number serves as a mark: a test gives each possible source its own and reads from the
// result which one was used.
Equipment Outfit(int32_t body, int32_t wear = -1) {
    Equipment e;
    e.bodyID = body;
    e.wearID = wear;
    return e;
}

// Without an outfit argument the snapshot has none at all, which the chapter restart treats
// differently from having no snapshot.
ChapterResumeProfileData Snapshot(int32_t chapter, std::optional<Equipment> equipment = std::nullopt,
                                  EntryMap<std::string, int32_t> parameters = {}, InkVariables ink = {}) {
    ChapterResumeProfileData s;
    s.chapter = chapter;
    s.equipment = std::move(equipment);
    s.parameters = std::move(parameters);
    s.inkVariables = std::move(ink);
    return s;
}

// A library with book 1 of five chapters, the third (index 2) announced only.
LibraryManager FiveChapters() {
    LibraryData data;
    LibBook book(1);
    book.chapters.resize(5);
    book.chapters[2].isComingSoon = true;
    data.books.books.push_back(book);
    LibraryManager library;
    library.LinkData(data);
    return library;
}

BookProfileData AtChapter(int32_t chapter, bool started) {
    BookProfileData profile;
    profile.bookID = 1;
    profile.chapter = chapter;
    profile.isChapterStarted = started;
    profile.equipments.push_back(Equipment());  // emptied only by a book restart
    return profile;
}

class BookProfileHelperTest : public testsupport::EngineTest {};

// Asking for a language that has no entry adds an empty one, so the call changes the record even
// though it looks like a lookup. The second call finds that entry and adds no other. Setting a
// state updates the entry in place, so language 27 stays ahead of 10.
TEST_F(BookProfileHelperTest, StateByLanguageAddsOneEntryOnce) {
    BookProfileData profile;
    EXPECT_EQ(H::StateByLanguage(profile, 27), "");
    EXPECT_EQ(H::StateByLanguage(profile, 27), "");
    EXPECT_EQ(profile.bookStates, (std::vector<BookStateInLanguage>{{"", 27}}));
    H::SetStateByLanguage(profile, 10, "en");
    H::SetStateByLanguage(profile, 27, "pl");
    EXPECT_EQ(profile.bookStates, (std::vector<BookStateInLanguage>{{"pl", 27}, {"en", 10}}));
    EXPECT_EQ(H::StateByLanguage(profile, 10), "en");
}

// The outfit with the same name is removed and the new one appended, so a, b, c followed by a new
// "a" leaves b, c, a. Lookup gives a null pointer for a name that isn't stored.
TEST_F(BookProfileHelperTest, AddEquipmentReplacesByNameAtTheEnd) {
    BookProfileData profile;
    for (const char* name : {"a", "b", "c"}) {
        Equipment e;
        e.name = name;
        H::AddEquipment(profile, e);
    }
    Equipment newer = Outfit(9);
    newer.name = "a";
    H::AddEquipment(profile, newer);
    std::vector<std::string> names;
    for (const auto& e : profile.equipments) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(H::GetEquipmentByName(profile, "a")->bodyID, 9);
    EXPECT_EQ(H::GetEquipmentByName(profile, "d"), nullptr);
    EXPECT_EQ(H::GetCurrentEquipment(profile), nullptr);
}

TEST_F(BookProfileHelperTest, RestartBookKeepsOnlyWhatOutlivesAReading) {
    BookProfileData profile = FixtureProfile();
    // Starts from the full fixture and resets field by field what a restart clears. Since whole
    // records are compared, any field not listed here must survive, so a field added to the record
    // later has to be placed on one side or the other.
    BookProfileData expected = profile;
    expected.chapter = 0;
    expected.enableSaving = true;
    expected.isBookComplete = false;
    expected.isChapterStarted = false;
    expected.currentBookState = "";
    expected.currentEquipment = "";
    expected.location = "";
    expected.music = "";
    expected.mainCharacterName = "";
    expected.equipment.reset();
    expected.equipmentOnChapterStart.reset();
    expected.locationPos = 0;
    expected.darken = 0;
    expected.isPhone = false;
    expected.faded = false;
    expected.equipments.clear();
    expected.bookStates.clear();
    expected.charactersPos.clear();
    expected.chatHistories.clear();
    expected.parameters.clear();
    expected.inkVariables.clear();
    expected.silhoutteCharacters.clear();
    H::RestartBook(profile);
    EXPECT_EQ(profile, expected);
    // These three survive the restart; the purchases in particular belong to the reader and not to
    // one reading.
    EXPECT_EQ(profile.fadeColor, "101010");
    EXPECT_EQ(profile.phoneCharacter, "Anna");
    EXPECT_EQ(profile.purchasedDresses, (std::vector<int32_t>{9, 3}));
}

// The library's book has chapters 0 to 4, so chapter 5 means all are read. Inside the list a
// chapter that was not started, or is only announced, counts as not played and the record steps
// back by one. A step from 1 to 0, or a restart of a started chapter 0, restarts the whole book.
TEST_F(BookProfileHelperTest, RestartChapterStepsBackOnlyFromAChapterNotPlayed) {
    struct Case {
        int32_t chapter;
        bool started;
        int32_t after;
        bool bookRestarted;
    };
    const std::vector<Case> cases = {
        {5, true, 4, false},   // the finished book goes back to its last chapter
        {5, false, 4, false},
        {3, true, 3, false},   // a started chapter starts again
        {3, false, 2, false},  // a chapter not started: the previous one
        {2, true, 1, false},   // an announced chapter: the previous one
        {1, false, 0, true},   // back at the first chapter: the whole book
        {0, true, 0, true},
        {0, false, 0, false},  // before the first chapter: cleared, and brought back to 0
        {7, false, 7, false},  // beyond the list: left where it is
    };
    const LibraryManager library = FiveChapters();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << (c.started ? " started" : ""));
        BookProfileData profile = AtChapter(c.chapter, c.started);
        // Set so that the checks below can see the restart clear them.
        profile.isBookComplete = true;
        profile.location = "Park";
        H::RestartChapter(profile, library);
        EXPECT_EQ(profile.chapter, c.after);
        // Only a book restart empties the stored outfits, so this tells it apart from a chapter
        // restart that also ends at 0.
        EXPECT_EQ(profile.equipments.empty(), c.bookRestarted);
        EXPECT_FALSE(profile.isChapterStarted);
        EXPECT_FALSE(profile.isBookComplete);
        EXPECT_EQ(profile.location, "");
    }
    // In book 1 the same record would go back to chapter 2. Without the book there is no chapter
    // list to judge by, so no step is taken.
    BookProfileData unknown = AtChapter(3, false);
    unknown.bookID = 9;
    H::RestartChapter(unknown, library);
    EXPECT_EQ(unknown.chapter, 3) << "a book the library lacks keeps its chapter";
    BookProfileData debug = AtChapter(3, false);
    // The debug form restarts the chapter it is on: 3 stays 3 although not started, where
    // RestartChapter gives 2.
    H::DEBUG_RestartChapter(debug, library);
    EXPECT_EQ(debug.chapter, 3);
}

TEST_F(BookProfileHelperTest, RestartChapterClearsTheChapterButKeepsTheBook) {
    BookProfileData profile = FixtureProfile();
    profile.bookID = 1;
    profile.chapter = 3;
    profile.isChapterStarted = true;
    H::RestartChapter(profile, FiveChapters());
    EXPECT_EQ(profile.chapter, 3);
    EXPECT_TRUE(profile.enableSaving);
    EXPECT_EQ(profile.currentBookState, "");
    // The saved states are blanked but their language entries stay, whereas a book restart removes
    // the entries themselves.
    EXPECT_EQ(profile.bookStates, (std::vector<BookStateInLanguage>{{"", 10}, {"", 30}}));
    EXPECT_TRUE(profile.charactersPos.empty());
    EXPECT_TRUE(profile.silhoutteCharacters.empty());
    EXPECT_FALSE(profile.isPhone);
    EXPECT_FALSE(profile.faded);
    EXPECT_EQ(profile.music, "");
    // The chosen name outlives a chapter restart; a book restart clears it.
    EXPECT_EQ(profile.mainCharacterName, "Jo");
    EXPECT_EQ(profile.phoneCharacter, "Anna");
    EXPECT_EQ(profile.equipments.size(), 1u);
    EXPECT_EQ(profile.questions.size(), 2u);
    EXPECT_EQ(profile.chatHistories.at(0).chapters.size(), 1u) << "chapter 0's chat stays";
}

// The results follow from a cut at the end of the list that stops at the first earlier chapter.
// With chapter 1 current, {0, 2, 1} loses 1, then 2, and stops at 0. {2, 0, 1} loses 1 and stops
// at 0 at once, so the 2 stored in front of it stays.
TEST_F(BookProfileHelperTest, ChatOfTheCurrentAndLaterChaptersIsCleared) {
    const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> cases = {
        {{0, 2, 1}, {0}},
        {{2, 0, 1}, {2, 0}},
        {{0, 1}, {0}},
        {{1, 2}, {}},
    };
    for (const auto& [stored, kept] : cases) {
        BookProfileData profile = AtChapter(1, true);
        profile.chatHistories.push_back(ChatHistory{"Anna", {}});
        for (int32_t chapter : stored) profile.chatHistories[0].chapters.emplace_back().chapter = chapter;
        H::RestartChapter(profile, FiveChapters());
        std::vector<int32_t> left;
        for (const auto& c : profile.chatHistories[0].chapters) left.push_back(c.chapter);
        EXPECT_EQ(left, kept) << testing::PrintToString(stored);
    }
}

// At chapter 3 the search goes through chapters 2, 1 and 0; a snapshot of chapter 3 itself is not
// used. The first chapter with a snapshot settles it: if that one has no outfit, the search does
// not go further back but falls to the outfit at the chapter's start, body 7. Of two snapshots for
// one chapter the one stored first wins, so "finished twice" gives 12.
TEST_F(BookProfileHelperTest, TheOutfitComesFromTheLatestEarlierSnapshot) {
    struct Case {
        const char* name;
        std::vector<ChapterResumeProfileData> snapshots;
        int32_t body;
    };
    const std::vector<Case> cases = {
        {"chapter 2", {Snapshot(0, Outfit(10)), Snapshot(1, Outfit(11)), Snapshot(2, Outfit(12))}, 12},
        {"chapter 1", {Snapshot(0, Outfit(10)), Snapshot(1, Outfit(11))}, 11},
        {"chapter 0", {Snapshot(0, Outfit(10)), Snapshot(3, Outfit(13))}, 10},
        {"none", {Snapshot(3, Outfit(13))}, 7},
        {"snapshot without outfit", {Snapshot(1, Outfit(11)), Snapshot(2)}, 7},
        {"finished twice", {Snapshot(2, Outfit(12)), Snapshot(2, Outfit(22))}, 12},
    };
    for (const auto& c : cases) {
        BookProfileData profile = AtChapter(3, true);
        profile.chapterResumes = c.snapshots;
        Equipment atStart = Outfit(7);
        // A single accessory on the fallback outfit shows that it is taken over by CopyOf, which
        // resets this member to -1.
        atStart.accessoryID = 4;
        profile.equipmentOnChapterStart = atStart;
        // Body 99 is not expected in any case: the outfit worn when the restart happens must be
        // replaced.
        profile.equipment = Outfit(99);
        H::RestartChapter(profile, FiveChapters());
        ASSERT_TRUE(profile.equipment.has_value()) << c.name;
        EXPECT_EQ(profile.equipment->bodyID, c.body) << c.name;
        EXPECT_EQ(profile.equipment->accessoryID, -1) << c.name;
    }
    BookProfileData bare = AtChapter(3, true);
    H::RestartChapter(bare, FiveChapters());
    EXPECT_EQ(bare.equipment, Equipment()) << "no source gives the empty outfit";
}

// The two kinds of value follow different rules. Characteristics come from the latest earlier
// snapshot, and an empty set there leaves the current ones, so trust stays 9. Ink variables come
// only from the chapter directly before: at chapter 3 a snapshot of chapter 1 supplies trust 1 but
// no variables. With no snapshot at all both are cleared.
TEST_F(BookProfileHelperTest, CharacteristicsAndInkVariablesComeFromTheSnapshots) {
    struct Case {
        const char* name;
        std::vector<ChapterResumeProfileData> snapshots;
        EntryMap<std::string, int32_t> parameters;
        InkVariables ink;
    };
    const EntryMap<std::string, int32_t> current{{"trust", 9}};
    const std::vector<Case> cases = {
        {"both from chapter 2", {Snapshot(2, {}, {{"trust", 2}}, {{"x", int64_t{2}}})}, {{"trust", 2}}, {{"x", int64_t{2}}}},
        {"an empty snapshot keeps the characteristics", {Snapshot(2, {}, {}, {{"x", int64_t{2}}})}, current, {{"x", int64_t{2}}}},
        {"ink variables only from chapter 2", {Snapshot(1, {}, {{"trust", 1}}, {{"x", int64_t{1}}})}, {{"trust", 1}}, {}},
        {"no snapshot", {}, {}, {}},
    };
    for (const auto& c : cases) {
        BookProfileData profile = AtChapter(3, true);
        profile.chapterResumes = c.snapshots;
        profile.parameters = current;
        profile.inkVariables["x"] = int64_t{99};
        H::RestartChapter(profile, FiveChapters());
        EXPECT_EQ(profile.parameters, c.parameters) << c.name;
        EXPECT_EQ(profile.inkVariables, c.ink) << c.name;
    }
}

// No library is passed, so the chapter simply goes up by one, here from 3 to 4. Unlike the
// restarts, this also clears the phone character. Saved states, variables and chat carry over into
// the next chapter.
TEST_F(BookProfileHelperTest, NextChapterStartsWithACleanStageAndACopyOfTheOutfit) {
    BookProfileData profile = FixtureProfile();
    const BookProfileData before = profile;
    H::GoToNextChapter(profile);
    EXPECT_EQ(profile.chapter, 4);
    EXPECT_FALSE(profile.isChapterStarted || profile.isPhone || profile.faded);
    // The sum is empty only if all three strings are.
    EXPECT_EQ(profile.music + profile.location + profile.phoneCharacter, "");
    EXPECT_EQ(profile.locationPos, 0.0f);
    EXPECT_EQ(profile.darken, 0.0f);
    EXPECT_TRUE(profile.enableSaving && profile.enabledSound);
    EXPECT_TRUE(profile.charactersPos.empty() && profile.silhoutteCharacters.empty());
    // Compared with a CopyOf and not with the outfit itself, because the copy drops the single
    // accessory.
    EXPECT_EQ(profile.equipmentOnChapterStart, Equipment::CopyOf(before.equipment));
    EXPECT_EQ(profile.bookStates, before.bookStates);
    EXPECT_EQ(profile.inkVariables, before.inkVariables);
    EXPECT_EQ(profile.chatHistories, before.chatHistories);

    BookProfileData bare = AtChapter(0, true);
    H::GoToNextChapter(bare);
    EXPECT_EQ(bare.equipmentOnChapterStart, Equipment()) << "no outfit gives the empty outfit, not none";
}

// An outfit from the stored list is taken over only while the record has no current one. Its
// single accessory 12 moves into the list as {12}, and the old member goes to -1.
TEST_F(BookProfileHelperTest, TheOlderOutfitBecomesTheCurrentOne) {
    BookProfileData profile;
    Equipment old = Outfit(2, 3);
    old.name = "default";
    old.accessoryID = 12;
    profile.equipments.push_back(old);
    H::TransitionToNewEquipmentSystem(profile);
    ASSERT_TRUE(profile.equipment.has_value());
    EXPECT_EQ(profile.equipment->accessoryIDs, (std::vector<int32_t>{12}));
    EXPECT_EQ(profile.equipment->accessoryID, -1);
    EXPECT_EQ(profile.equipment->wearID, 3);

    profile.equipment->bodyID = 50;
    H::TransitionToNewEquipmentSystem(profile);
    EXPECT_EQ(profile.equipment->bodyID, 50) << "a current outfit is left alone";

    // The name in currentEquipment picks the outfit, even with "default" stored ahead of it. This
    // one already has a list, so {5} is kept and the single accessory 12 is not added.
    BookProfileData named;
    named.currentEquipment = "evening";
    Equipment evening = Outfit(8);
    evening.name = "evening";
    evening.accessoryID = 12;
    evening.accessoryIDs = {5};
    named.equipments = {old, evening};
    H::TransitionToNewEquipmentSystem(named);
    EXPECT_EQ(named.equipment->bodyID, 8);
    EXPECT_EQ(named.equipment->accessoryIDs, (std::vector<int32_t>{5}));

    // With no stored outfit there is nothing to take over, and the current one stays absent and
    // does not become an empty outfit.
    BookProfileData none;
    H::TransitionToNewEquipmentSystem(none);
    EXPECT_FALSE(none.equipment.has_value());
}

TEST_F(BookProfileHelperTest, ChatLinesGoToTheCurrentChapter) {
    BookProfileData profile = AtChapter(2, true);
    // A line with neither text nor picture is dropped before a history for Anna is created.
    H::AddChatHistory(profile, "Anna", true, "", "");
    EXPECT_TRUE(profile.chatHistories.empty());
    H::AddChatHistory(profile, "Anna", true, "hi", "");
    H::AddChatHistory(profile, "Bob", false, "yo", "");
    profile.chapter = 3;
    H::AddChatHistory(profile, "Anna", false, "look", "photo");
    // Going back to chapter 2 must extend its existing entry and not start a second one, hence two
    // chapters for Anna and not three.
    profile.chapter = 2;
    H::AddChatHistory(profile, "Anna", true, "again", "");
    ASSERT_EQ(profile.chatHistories.size(), 2u);
    EXPECT_EQ(profile.chatHistories[0].chapters.size(), 2u);
    // The lines come out chapter by chapter in stored order and not in the order they were added:
    // "again" was added last but belongs to chapter 2, so it precedes "look" from chapter 3.
    EXPECT_EQ(H::GetChatHistory(profile, "Anna"),
              (std::vector<ChatTriple>{{true, "hi", ""}, {true, "again", ""}, {false, "look", "photo"}}));
    EXPECT_TRUE(H::GetChatHistory(profile, "Carl").empty());
    H::SetParameter(profile, "trust", 3);
    H::SetParameter(profile, "trust", 4);
    EXPECT_EQ(profile.parameters, (EntryMap<std::string, int32_t>{{"trust", 4}}));
}

TEST_F(BookProfileHelperTest, OldSavesAreRepairedOnce) {
    BookProfileData profile = FixtureProfile();
    // The newer forms of the outfit, the state and the chat are removed, so that the repair has to
    // rebuild each of them from the older fields.
    profile.equipments.clear();
    profile.bookStates = {{"en", 10}};
    profile.chatHistories[0].chapters[0].chatNew.clear();
    H::CheckAndFixOldSave(profile);
    const BookProfileData once = profile;
    // The second run must find nothing left to do; otherwise each load of a save would add to it
    // again.
    H::CheckAndFixOldSave(profile);
    EXPECT_EQ(profile, once);

    const Equipment* old = H::GetEquipmentByName(profile, "default");
    ASSERT_NE(old, nullptr);
    // The whole outfit is compared, so members not set here, such as the accessories, must hold
    // their defaults.
    EXPECT_EQ(*old, ([] {
                  Equipment e;
                  e.name = "default";
                  e.bodyID = 2;
                  e.hairID = 5;
                  e.wearID = 9;
                  e.hairColor = 1;
                  return e;
              })());
    EXPECT_EQ(H::StateByLanguage(profile, 30), "old");
    // An old two-part chat line becomes a three-part one with an empty last part.
    EXPECT_EQ(H::GetChatHistory(profile, "Anna"), (std::vector<ChatTriple>{{true, "hi", ""}}));
    EXPECT_EQ(profile.currentBookState, "old") << "older fields stay";

    BookProfileData fresh;
    H::CheckAndFixOldSave(fresh);
    EXPECT_EQ(fresh, BookProfileData()) << "a record of the current form is left alone";
}

class CheckOnNotCompleteTest : public LibraryFolderTest {
protected:
    void SetUp() override {
        LibraryFolderTest::SetUp();
        manager.Load();
    }
    // Edits a copy of the library data and links it again, so the manager is the only thing
    // changed and the fixture files stay as they are.
    void SetInkPath(const char* path) {
        LibraryData data = manager.Data();
        data.books.books[0].chapters[0].inkByLanguage[0].inkPath = path;
        manager.LinkData(data);
    }
    // A finished book whose chapter is the index of the next one to read, or the chapter count if
    // there is none.
    BookProfileData Completed(int32_t chapter) {
        BookProfileData profile;
        profile.bookID = 1;
        profile.chapter = chapter;
        profile.isBookComplete = true;
        return profile;
    }
    LibraryManager manager;
};

// The record was finished at chapter 0, but the library has a chapter with that index. The book is
// therefore open again, and a state for the requested language is stored, ready for the chapter to
// begin.
TEST_F(CheckOnNotCompleteTest, AGrownBookGetsTheNewChaptersStartingState) {
    BookProfileData profile = Completed(0);
    H::CheckOnNotComplete(profile, manager, 10);
    EXPECT_FALSE(profile.isBookComplete);
    EXPECT_FALSE(profile.isChapterStarted);
    const std::string state = H::StateByLanguage(profile, 10);
    ASSERT_FALSE(state.empty());
    // The stored state is tried on a story built from the same script. That Continue gives the
    // opening line shows the state stands before any text was read.
    std::ifstream in(std::string(HOUSE_FIXTURES_DIR) + "/ink/library/resources/Books/one/ch1.json");
    std::stringstream story;
    story << in.rdbuf();
    inkrt::Story loaded(story.str());
    EXPECT_NO_THROW(loaded.state().LoadJson(state));
    EXPECT_EQ(loaded.Continue(), "Hello, world!\n");
}

// The flag and the state are separate results. A finished chapter equal to the chapter count, or
// an unknown book, leaves the record complete. A missing path or a language without a script still
// opens the book again, but no state is stored for it.
TEST_F(CheckOnNotCompleteTest, NothingChangesWithoutAChapterToReopen) {
    struct Case {
        const char* name;
        BookProfileData profile;
        int32_t language;
        bool completeAfter;
    };
    BookProfileData notComplete = Completed(0);
    notComplete.isBookComplete = false;
    BookProfileData otherBook = Completed(0);
    otherBook.bookID = 9;
    const std::vector<Case> cases = {
        {"same chapter count", Completed(2), 10, true},
        {"unknown book", otherBook, 10, true},
        {"not complete", notComplete, 10, false},
        {"chapter without a path", Completed(1), 10, false},
        {"language without a script", Completed(0), 30, false},
    };
    for (const auto& c : cases) {
        BookProfileData profile = c.profile;
        H::CheckOnNotComplete(profile, manager, c.language);
        EXPECT_EQ(profile.isBookComplete, c.completeAfter) << c.name;
        EXPECT_TRUE(profile.bookStates.empty()) << c.name;
    }
}

TEST_F(CheckOnNotCompleteTest, ABadInkPathIsAContentErrorThatChangesNothing) {
    // Four ways to fail: a path without the .json ending, a file that isn't there, a path that
    // leads out of the resources, and a JSON file that is no ink story.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Books/one/ch1", "does not name a .json file"},
        {"Books/one/missing.json", "No ink story at \"Books/one/missing.json\""},
        {"../../secret.json", "No ink story"},
        {"Configs/version.json", "does not load"},
    };
    for (const auto& [path, warning] : cases) {
        SetInkPath(path);
        ExpectLogged("Resources: refused");
        BookProfileData profile = Completed(0);
        const BookProfileData before = profile;
        H::CheckOnNotComplete(profile, manager, 10);
        // Here the record stays complete, unlike a chapter with no path at all, which opens the
        // book without a state.
        EXPECT_EQ(profile, before) << path;
        EXPECT_EQ(log.Count(engine::LogType::Warning, warning), 1u) << path;
        // Cleared so that the count of one warning applies to each case by itself.
        log.Clear();
    }
}

} // namespace
} // namespace Quorvane::Talewind
