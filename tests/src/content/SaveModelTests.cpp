/*
 * Checks the model of a saved game: books with their chapters, variables, characteristics and
 * characters, most of it recorded by chapter. Snapshot values hold from their chapter on until a
 * later one replaces them, while integers and floats are stored as differences and summed up to
 * the chapter asked for. Many Get methods create what they don't find and return references into
 * the model, so a read can change the save and an edit through a reference is permanent. The later
 * tests turn the model into JSON and back.
 */
#include "content/saves/SaveBooks.h"
#include "foundation/utilities/DeepClone.h"
#include "foundation/utilities/Json.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Talewind::Game;
using Talewind::Game::Books::Book;
using Talewind::Game::Characteristics::Characteristic;
using Talewind::Game::Characters::CharacterDressItem;
using Talewind::Game::Characters::CharacterDressLayer;
using Talewind::Game::Characters::CharacterItem;
using Talewind::Game::Characters::CharacterRace;
namespace Utils = Nimbrel::Utilities::Utils;

using SaveModel = testsupport::EngineTest;

// A chapter to read at, and the sum expected there.
struct Read {
    int32_t chapter;
    int32_t expected;
};

TEST_F(SaveModel, SnapshotValuesHoldFromTheirChapterOn) {
    SaveBookVariables v;
    v.SetString("name", 1, "one");
    v.SetString("name", 3, "three");
    v.SetBool("flag", 2, true);
    struct Case {
        int32_t chapter;
        std::string name;
        bool flag;
    };
    // Chapter 2 has no name of its own and reads the one set in chapter 1. Before the first value
    // is set, the caller's default applies.
    for (const Case& c : {Case{-1, "def", false}, Case{0, "def", false}, Case{1, "one", false}, Case{2, "one", true},
                          Case{3, "three", true}, Case{9, "three", true}}) {
        EXPECT_EQ(v.GetString("name", c.chapter, "def"), c.name) << c.chapter;
        EXPECT_EQ(v.GetBool("flag", c.chapter, false), c.flag) << c.chapter;
    }
    // Only the value set in chapter 3 goes, so a read there falls back to the one from chapter 1.
    v.ClearString(3);
    EXPECT_EQ(v.GetString("name", 3, "def"), "one");
    EXPECT_EQ(v.GetString("missing", 3, "def"), "def");
    // The read of "missing" must not have created a variable, so "name" is still the only one.
    EXPECT_EQ(v.stringVariables.variables.size(), 1u);
}

TEST_F(SaveModel, DeltaValuesSumTheChaptersNotAbove) {
    SaveBookVariables v;
    v.AddInt("x", 0, 5);
    v.AddInt("x", 2, 3);
    // The amounts are 5 in chapter 0 and 3 in chapter 2, so chapter 1 reads 5 and chapter 2
    // onwards reads 8. Chapter -1 reads 0 and not 99, because the default is only for a variable
    // that doesn't exist.
    for (const Read& r : {Read{-1, 0}, Read{0, 5}, Read{1, 5}, Read{2, 8}, Read{7, 8}}) {
        EXPECT_EQ(v.GetInt("x", r.chapter, 99), r.expected) << r.chapter;
    }
    EXPECT_EQ(v.GetInt("never", 3, 99), 99);
    v.ClearInt(0);
    v.ClearInt(2);
    EXPECT_EQ(v.GetInt("x", 5, 99), 0) << "a variable that exists reads 0, not the default";
}

TEST_F(SaveModel, DeltaSetAppendsTheDifference) {
    SaveBookVariables v;
    v.AddInt("x", 0, 5);
    v.AddInt("x", 3, 2);
    // Up to chapter 1 the sum is 5, so reaching 10 takes a further 5, recorded in chapter 1. The 2
    // added in chapter 3 still counts on top, which makes 12 from there on.
    v.SetInt("x", 1, 10);
    const auto& values = v.intVariables.variables.at("x").values;
    ASSERT_EQ(values.size(), 3u);
    // The new amount is last in the list although its chapter comes before that of its neighbour.
    // The list isn't sorted by chapter, so a sum must go through all of it.
    EXPECT_EQ(values[2].chapterIndex, 1);
    EXPECT_EQ(values[2].value, 5);
    for (const Read& r : {Read{0, 5}, Read{1, 10}, Read{2, 10}, Read{3, 12}}) {
        EXPECT_EQ(v.GetInt("x", r.chapter, 0), r.expected) << r.chapter;
    }
    v.AddInt("y", 2, 1);
    v.AddInt("y", 2, 4);
    // The two additions above have merged into one entry of 5 for chapter 2. Setting 7 adds 2 to
    // that same entry, so the list doesn't grow.
    v.SetInt("y", 2, 7);
    EXPECT_EQ(v.intVariables.variables.at("y").values.size(), 1u);
    EXPECT_EQ(v.GetInt("y", 2, 0), 7);
    v.SetInt("z", 0, 0);
    EXPECT_EQ(v.intVariables.variables.at("z").values.size(), 1u) << "a zero amount is appended too";
    v.AddFloat("f", 0, 0.1f);
    v.SetFloat("f", 1, 0.5f);
    EXPECT_FLOAT_EQ(v.GetFloat("f", 1, 0), 0.5f);
}

TEST_F(SaveModel, CounterKeysWithEqualIdsAddressOneEntry) {
    SaveBookCharacteristics c;
    c.Add(Characteristic::Item::Of("wit"), 0, 2);
    c.Add(Characteristic::Item::Of("wit"), 0, 3);
    EXPECT_EQ(c.Get(Characteristic::Item::Of("wit"), 0, 0), 5);
    EXPECT_EQ(c.intVariables.variables.size(), 1u);
    c.Clear(0);
    // Clearing removes the amounts but not the characteristic, so the read gives 0 and not the
    // default 9.
    EXPECT_EQ(c.Get(Characteristic::Item::Of("wit"), 0, 9), 0);
}

TEST_F(SaveModel, ChaptersAreCreatedOnceOnFirstAccess) {
    SaveBook book;
    SaveBookChapter& first = book.Chapters().Get(5);
    // Comparing addresses shows that both calls return the stored chapter itself, not a copy.
    EXPECT_EQ(&first, &book.Chapters().Get(5));
    EXPECT_EQ(first.uiFade.a, 1.0f);
    EXPECT_EQ(first.locationScale.x, 0.0f);
}

TEST_F(SaveModel, ClearChapterResetsOnlyThatChapter) {
    SaveBook book;
    auto hero = CharacterItem::Of("hero");
    auto top = CharacterDressLayer::Of("top");
    book.Variables().SetBool("b", 2, true);
    book.Variables().AddInt("i", 2, 4);
    book.Variables().AddInt("i", 1, 1);
    book.Characteristics().Add(Characteristic::Item::Of("wit"), 2, 3);
    // This reference is used again after ClearChapter, which works because the chapter is reset in
    // place and not erased.
    auto& chapter = book.Chapters().Get(2);
    chapter.currentSaveId = "cp";
    chapter.chosenChoices.push_back({});
    auto& character = book.Characters().Get(hero);
    character.Name().Set(0, "Ann");
    character.Name().Set(2, "Bea");
    character.Appearance().Set(2, Talewind::Game::Characters::CharacterAppearance::Item::Of("look"));
    // No list is set for chapter 2, so the one from chapter 1 is in force there. Clearing chapter
    // 2 therefore empties a list that chapter 1 uses too.
    character.Dresses().Get(1).Set(CharacterDressItem("red", top));
    character.WardrobeDresses().Add(Talewind::Game::Wardrobes::WardrobeDress::Item::Of("gown"));
    character.SaveDresses().Get("party").Get(2).Set(CharacterDressItem("blue", top));

    book.ClearChapter(2);

    EXPECT_FALSE(book.Variables().GetBool("b", 2, false));
    EXPECT_EQ(book.Variables().GetInt("i", 2, 0), 1);
    EXPECT_EQ(book.Characteristics().Get(Characteristic::Item::Of("wit"), 2, 0), 0);
    EXPECT_EQ(chapter.currentSaveId, "");
    EXPECT_TRUE(chapter.chosenChoices.empty());
    // The name given in chapter 2 is gone, and the one from chapter 0 applies again.
    EXPECT_EQ(character.Name().Get(2, ""), "Ann");
    EXPECT_EQ(character.Appearance().Get(2).id, "look") << "appearances stay";
    EXPECT_TRUE(character.Dresses().Get(1).Items().empty()) << "the shared list in force is emptied";
    EXPECT_EQ(character.WardrobeDresses().Items().size(), 1u);
    // In a named set the entry for the chapter is removed altogether, unlike the character's own
    // list, which stays and is emptied.
    EXPECT_FALSE(character.SaveDresses().saveDresses.at("party").values.contains(2));

    book.ClearChapter(7);
    // Clearing a chapter that was never visited creates it.
    EXPECT_TRUE(book.Chapters().chapters.contains(7));
    auto& other = book.Characters().Get(CharacterItem::Of("other"));
    book.ClearChapter(4);
    EXPECT_TRUE(other.Dresses().values.contains(4)) << "an empty list is created where none is in force";
}

TEST_F(SaveModel, DressListsAreSharedWithLaterChapters) {
    SaveBookCharacter character;
    auto top = CharacterDressLayer::Of("top");
    character.Dresses().Get(1).Set(CharacterDressItem("red", top));
    DressItems& later = character.Dresses().Get(3);
    // Chapter 3 has no list of its own, so Get returns the very list of chapter 1. Any change made
    // through either reference shows in both chapters.
    EXPECT_EQ(&later, &character.Dresses().Get(1));
    // A list holds one dress for each layer, so "blue" takes the place of "red" on the same layer.
    later.Set(CharacterDressItem("blue", top));
    ASSERT_EQ(character.Dresses().Get(1).Items().size(), 1u);
    EXPECT_EQ(character.Dresses().Get(1).Items()[0].id, "blue");
    later.Set(CharacterDressItem("hat", CharacterDressLayer()));
    later.Set(CharacterDressItem("cap", CharacterDressLayer()));
    EXPECT_EQ(later.Items().size(), 2u) << "a dress without a layer replaces the others without one";
    // Remove needs both id and layer to match. The "cap" in the list has no layer, so asking for
    // one on "other" removes nothing.
    later.Remove(CharacterDressItem("cap", CharacterDressLayer::Of("other")));
    EXPECT_EQ(later.Items().size(), 2u);
    // This takes out "blue", the only dress on that layer, and leaves "cap".
    later.Clear(top);
    EXPECT_EQ(later.Items().size(), 1u);
}

TEST_F(SaveModel, KeyPartsWithoutDefaultGiveNewKeys) {
    SaveBookCharacter character;
    // The cast selects the overload that takes a pointer. With no default to return, Get makes a
    // new key, and the check below shows that the key isn't stored.
    EXPECT_EQ(character.Race().Get(3, static_cast<const CharacterRace::Item*>(nullptr)).id, "");
    EXPECT_TRUE(character.Race().values.empty());
    auto def = CharacterRace::Item::Of("elf");
    EXPECT_EQ(character.Race().Get(3, &def).id, "elf");
    character.WardrobeDresses().Add(Talewind::Game::Wardrobes::WardrobeDress::Item::Of("gown"));
    character.WardrobeDresses().Add(Talewind::Game::Wardrobes::WardrobeDress::Item::Of("gown"));
    // Both keys have the same id, so the second Add changes nothing.
    EXPECT_EQ(character.WardrobeDresses().Items().size(), 1u);
}

// Fills a save with content that is easy to lose in a round trip: quotes and a backslash, a float
// without an exact binary form, dates, an enum and nested dress sets.
SaveBooks SampleBooks() {
    SaveBooks books;
    auto book = Book::Item::Of("book_1");
    books.currentBookItem = book;
    SaveBookInfo& info = books.GetBookInfo(book);
    info.modify.value = base::DateTime(2026, 5, 1, 12, 30, 0);
    info.rating = 4.5f;
    SaveBook& save = books.Get(book);
    save.Variables().SetString("name", 0, "Quote \" and \\ slash");
    save.Variables().AddFloat("f", 1, 0.1f);
    save.Characteristics().Add(Characteristic::Item::Of("wit"), 0, 2);
    save.Chapters().Get(0).currentFlow = "main";
    auto& hero = save.Characters().Get(CharacterItem::Of("hero"));
    hero.Side().Set(0, CharacterSide::Right);
    hero.Dresses().Get(0).Set(CharacterDressItem("red", CharacterDressLayer::Of("top")));
    hero.SaveDresses().Get("party").Get(0).Set(CharacterDressItem("blue", CharacterDressLayer::Of("top")));
    return books;
}

TEST_F(SaveModel, SaveBooksRoundTripsToTheSameText) {
    SaveBooks books = SampleBooks();
    std::string json = Utils::SerializeToJson(books);
    // Named dress sets are written as a JSON text inside a string, hence the escaped quotes.
    // Reading them back takes a second parse.
    EXPECT_NE(json.find(R"("saveDressesData":"{\"keyData\":[\"party\"])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("modify":{"valueData":"2026-05-01 12:30:00"})"), std::string::npos) << json;
    // Enums are written as numbers. The sample never sets the language, so this is the default of
    // a new book info.
    EXPECT_NE(json.find(R"("language":30)"), std::string::npos);

    SaveBooks read;
    ASSERT_TRUE(Utils::TryDeserializeFromJson(json, read));
    // Comparing the texts compares the whole model at once, and it also requires that members and
    // entries come out in the same order each time.
    EXPECT_EQ(Utils::SerializeToJson(read), json);
    auto& hero = read.Get(Book::Item::Of("book_1")).Characters().Get(CharacterItem::Of("hero"));
    EXPECT_EQ(hero.SaveDresses().Get("party").Get(0).Items().at(0).id, "blue");
    EXPECT_EQ(hero.Side().Get(0, CharacterSide::Default), CharacterSide::Right);
    EXPECT_EQ(read.currentBookItem, Book::Item::Of("book_1"));

    SaveBooks copy = Utils::DeepClone(books);
    EXPECT_EQ(Utils::SerializeToJson(copy), json);
}

TEST_F(SaveModel, RecordsAreWrittenWithTheirMembersInFieldOrder) {
    const auto names = [](const std::string& json) {
        std::vector<std::string> out;
        const Nimbrel::Utilities::Json parsed = Nimbrel::Utilities::JsonIO::Parse(json);
        // The names are collected in the order in which the parsed object yields them, so the
        // check depends on the parser keeping the order of the text.
        for (const auto& [name, value] : parsed.items()) out.push_back(name);
        return out;
    };
    EXPECT_EQ(names(Utils::SerializeToJson(SaveBookInfo())),
              (std::vector<std::string>{"send", "modify", "bookFirstEntrance", "language", "currentChapterIndex",
                                        "isComingSoon", "rating", "readTime", "availableChapters", "showReward", "reward",
                                        "isAdultRatePassed"}));
    EXPECT_EQ(names(Utils::SerializeToJson(SaveBookVariables())),
              (std::vector<std::string>{"boolVariables", "intVariables", "floatVariables", "stringVariables"}));
    EXPECT_EQ(names(Utils::SerializeToJson(SaveBooks())), (std::vector<std::string>{"bookInfos", "books", "currentBookItem"}));

    // A text stored with the members in another order reads the same.
    SaveBookInfo info;
    // Members are matched by name and not by position, and those that are absent don't make the
    // read fail.
    ASSERT_TRUE(Utils::TryDeserializeFromJson(R"({"reward":3,"language":27,"send":{"valueData":"2026-01-02 03:04:05"}})", info));
    EXPECT_EQ(info.reward, 3);
    EXPECT_EQ(static_cast<int>(info.language), 27);
    EXPECT_EQ(info.send.value, base::DateTime(2026, 1, 2, 3, 4, 5));
}

TEST_F(SaveModel, UnreadableNamedSetsReadAsNone) {
    SaveBookCharacterSaveDresses sets;
    for (const char* text : {R"({"saveDressesData":""})", R"({"saveDressesData":"{not json"})"}) {
        // An entry is put in before each read, so an empty result shows that reading replaces what
        // was there and doesn't add to it.
        sets.Get("old");
        // The read counts as successful even when the inner text can't be parsed: only the outer
        // JSON decides the result.
        ASSERT_TRUE(Utils::TryDeserializeFromJson(text, sets)) << text;
        EXPECT_TRUE(sets.saveDresses.empty()) << text;
    }
    log.Clear();
}

TEST_F(SaveModel, FreshBookInfoHoldsTheDefaults) {
    SaveBooks books;
    EXPECT_TRUE(books.bookInfos.empty());
    EXPECT_EQ(books.currentBookItem.id, "");
    SaveBookInfo& info = books.GetBookInfo(Book::Item::Of("b"));
    EXPECT_EQ(&info, &books.GetBookInfo(Book::Item::Of("b")));
    EXPECT_TRUE(info.bookFirstEntrance);
    EXPECT_EQ(info.language, Talewind::Localization::Language::Russian);
    EXPECT_EQ(info.send.value, base::DateTime::MinValue);
    // Right after creation there is nothing to upload. Moving the modify time past the send time
    // asks for an upload, and setting both to the same time settles it again.
    EXPECT_FALSE(info.NeedsUpload());
    info.Modify().value = base::DateTime(2026, 1, 1);
    EXPECT_TRUE(info.NeedsUpload());
    info.Send().value = info.modify.value;
    EXPECT_FALSE(info.NeedsUpload());
}

TEST_F(SaveModel, SetReplacesASaveInPlace) {
    SaveBooks books;
    books.Get(Book::Item::Of("a"));
    books.Get(Book::Item::Of("b"));
    SaveBook replacement;
    replacement.Chapters().Get(3).currentFlow = "new";
    // Replacing keeps the entry in its place. Were "a" removed and added again at the end, "b"
    // would now come first.
    books.Set(Book::Item::Of("a"), replacement);
    EXPECT_EQ(books.books.begin()->first.id, "a");
    EXPECT_EQ(books.Get(Book::Item::Of("a")).Chapters().Get(3).currentFlow, "new");
}

} // namespace
