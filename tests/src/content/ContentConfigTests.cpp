/*
 * Checks how a configuration is loaded from JSON assets and how books, chapters, characters, media
 * and texts are looked up in it. The fixture loads a small content tree once per test and clears
 * the log, and the tests then compare both the answer and the lines a lookup writes. A failed
 * lookup returns false, resets its output and logs the first thing it missed. The last tests load
 * the configuration shipped with the game and check that a new asset keeps its generated Id
 * through JSON.
 */
#include "content/config/BaseConfigAsset.h"
#include "content/config/ConfigLoader.h"
#include "foundation/utilities/Json.h"
#include "engine/Paths.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Talewind::Configs;
using Talewind::BookBlocks::BookBlockItem;
using Talewind::Game::CharacterSide;
using Talewind::Game::Books::Book;
using Talewind::Game::Characters::CharacterItem;
using Talewind::Localization::Language;

class ContentConfig : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before loading, because the asset names are relative to it. The path is shared by
        // the whole process, so TearDown resets it for the tests that follow.
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "content");
        // One book entry of the fixture points to an asset that does not exist. Loading logs that
        // and still succeeds.
        ExpectLogged("Configuration asset content/books/no_such_book not found");
        config = ConfigLoader::Load("content/ConfigData");
        ASSERT_NE(config, nullptr);
        // Drops the messages from loading, so a test sees only the lines of its own lookups.
        log.Clear();
    }
    void TearDown() override {
        engine::Paths::Reset();
        EngineTest::TearDown();
    }
    /// The log lines since the last call, as "level: text".
    std::vector<std::string> TakeLog() {
        // Reading also empties the log, so two calls in a row give the lines and then nothing.
        std::vector<std::string> lines;
        for (const auto& e : log.entries()) lines.push_back(std::string(engine::LogTypeName(e.type)) + ": " + e.message);
        log.Clear();
        return lines;
    }

    std::shared_ptr<ConfigData> config;
    Book::Item bookA = Book::Item::Of("book_a");
};

using LogLines = std::vector<std::string>;

TEST_F(ContentConfig, LoadsTheRootAndSharesAssetsReferredToTwice) {
    EXPECT_EQ(config->ServerUrl(), "https://127.0.0.1:1/api/v2/");
    EXPECT_EQ(config->Advertisement().Key(), "android-key");
    ASSERT_EQ(config->Books().size(), 5u);
    // Compares addresses: entries 0 and 3 name the same asset, which is loaded once and shared.
    EXPECT_EQ(config->Books()[0].Book(), config->Books()[3].Book());
    EXPECT_EQ(config->Books()[4].Book(), nullptr) << "a missing asset leaves the reference unset";
    ASSERT_EQ(config->Bookshelves().size(), 2u);
    EXPECT_EQ(config->Bookshelves()[0].get(), config->Bookshelves()[1].get());
    EXPECT_EQ(config->Bookshelves()[0]->Title(), "shelf/new");
    EXPECT_EQ(config->Languages()[1].Language(), Language::Russian) << "a language entry defaults to Russian";
    const BookData* book = config->Books()[0].Book();
    EXPECT_EQ(book->Type(), BookData::BookType::Nodes);
    EXPECT_EQ(book->Chapters()[0]->Flow().name, "book_a/chapter_0");
    // A chapter slot can exist without an asset. The lookup test below relies on this one to get
    // its "not set" error.
    EXPECT_FALSE(book->Chapters()[1].IsSet());
    EXPECT_EQ(book->Characters()[0].Data()->WardrobeDresses().size(), 2u);
}

TEST_F(ContentConfig, NewAssetsHoldTheirDefaults) {
    // Made without the loader, so the values come from the class itself and not from an asset.
    ConfigData root;
    EXPECT_EQ(root.FirstRunBookItem().id, "");
    EXPECT_TRUE(root.Books().empty() && root.BookItems().empty());
    EXPECT_EQ(BookData().Type(), BookData::BookType::Nodes);
    EXPECT_EQ(ConfigData::ConfigLanguage().Language(), Language::Russian);
    EXPECT_TRUE(root.ServerUrl().ends_with("/api/v2/"));
}

TEST_F(ContentConfig, KeyAccessorsHandOutCopies) {
    // Each key below is read, changed and read again. The configuration must answer as before,
    // since it is shared by everyone who holds it.
    Book::Item first = config->FirstRunBookItem();
    first.id = "changed";
    EXPECT_EQ(config->FirstRunBookItem().id, "book_a");
    auto ids = config->BookItems();
    ids.push_back(Book::Item::Of("extra"));
    ids[0].id = "changed";
    EXPECT_EQ(config->BookItems().size(), 2u);
    EXPECT_EQ(config->BookItems()[0].id, "book_a");
    auto entryKey = config->Books()[0].Item();
    entryKey.id = "changed";
    EXPECT_EQ(config->Books()[0].Item().id, "book_a");
    auto main = config->Books()[0].Book()->Chapters()[0]->MainCharacterItem();
    main.id = "changed";
    EXPECT_EQ(config->Books()[0].Book()->Chapters()[0]->MainCharacterItem().id, "hero");
    EXPECT_EQ(config->PackItems()[0].ToString(), "summer/sale/1");
}

TEST_F(ContentConfig, BookAndChapterLookupsLogTheFirstMissOnly) {
    struct Case {
        std::string book;
        int32_t chapter;
        bool found;
        LogLines lines;
    };
    // A lookup checks the book entry, then its asset, then the chapter range, then the chapter
    // slot, and stops at the first miss. So book_a has chapters 0 to 2: 3 and -1 are out of range,
    // while 1 is in range but empty.
    for (const Case& c : {
             Case{"book_a", 0, true, {}},
             Case{"book_a", 2, true, {}},
             Case{"book_a", 3, false, {"warning: Can't find book book_a chapter 3"}},
             Case{"book_a", -1, false, {"warning: Can't find book book_a chapter -1"}},
             Case{"book_a", 1, false, {"error: Book book_a chapter with index 1 not set"}},
             Case{"book_x", 0, false, {"warning: Can't find book book_x"}},
             Case{"book_unset", 0, false, {"warning: book_unset Book not set"}},
             Case{"book_dup", 0, false, {"warning: book_dup Book not set"}},
         }) {
        // Only the empty slot is logged as an error; the other misses are warnings.
        if (c.chapter == 1) ExpectLogged("chapter with index 1 not set");
        // Neither null nor a real chapter, and never read through. It shows that a failed lookup
        // sets the pointer to null and does not just leave it alone.
        const ChapterData* chapter = reinterpret_cast<const ChapterData*>(1);
        EXPECT_EQ(config->TryGetBookChapter(Book::Item::Of(c.book), c.chapter, chapter), c.found) << c.book << c.chapter;
        EXPECT_EQ(chapter != nullptr, c.found);
        EXPECT_EQ(TakeLog(), c.lines) << c.book << " " << c.chapter;
    }
}

TEST_F(ContentConfig, MainCharacterAndSides) {
    // The old id must be replaced on success and emptied on failure.
    CharacterItem main = CharacterItem::Of("stale");
    EXPECT_TRUE(config->TryGetBookMainCharacter(bookA, 0, main));
    EXPECT_EQ(main.id, "hero");
    EXPECT_FALSE(config->TryGetBookMainCharacter(bookA, -1, main));
    EXPECT_EQ(main.id, "");
    struct Case {
        std::string book;
        int32_t chapter;
        std::string character;
        CharacterSide before, after;
        bool result;
        size_t lines;
    };
    // The side goes in and comes out. Default asks for a lookup: hero, the main character of the
    // chapter, gets Left and max gets Right. If that chapter is missing the answer is Left with
    // false and one log line. A side that is already chosen is returned as it is, and even the
    // unknown book_x is neither looked up nor logged.
    for (const Case& c : {Case{"book_a", 0, "hero", CharacterSide::Default, CharacterSide::Left, true, 0},
                          Case{"book_a", 0, "max", CharacterSide::Default, CharacterSide::Right, true, 0},
                          Case{"book_a", -1, "max", CharacterSide::Default, CharacterSide::Left, false, 1},
                          Case{"book_x", 0, "hero", CharacterSide::Right, CharacterSide::Right, true, 0},
                          Case{"book_x", 0, "hero", CharacterSide::Left, CharacterSide::Left, true, 0}}) {
        // Drops what the checks above and the previous round logged, so the count is for this case
        // alone.
        TakeLog();
        CharacterSide side = c.before;
        EXPECT_EQ(config->TryGetBookCharacterSide(Book::Item::Of(c.book), c.chapter, CharacterItem::Of(c.character), side),
                  c.result);
        EXPECT_EQ(side, c.after);
        EXPECT_EQ(TakeLog().size(), c.lines);
    }
}

TEST_F(ContentConfig, CharacterAndAssetLookups) {
    // Each lookup is wrapped in a function with one signature, so that locations, characters,
    // music, sounds and cutscenes fit in one table.
    struct Case {
        std::function<bool(std::string&)> lookup;
        bool found;
        std::string asset;
        LogLines lines;
    };
    auto location = [&](const char* book, const char* id) {
        // The inner lambda copies book and id because it runs after the outer one has returned.
        // The pointers stay valid, as they refer to string literals.
        return [=, this](std::string& a) {
            return config->TryGetBookLocationAsset(Book::Item::Of(book), Talewind::Game::Locations::LocationItem::Of(id), a);
        };
    };
    auto character = [&](const char* id) {
        return [=, this](std::string& a) { return config->TryGetBookCharacterAsset(bookA, CharacterItem::Of(id), a); };
    };
    using Talewind::Game::Audios::AudioItem;
    // An entry may be found with an empty asset and no message, as with "void", which differs from
    // "nowhere", where the prefab itself is missing. Music and sounds are separate lists: "door"
    // is found only as a sound.
    std::vector<Case> cases = {
        {location("book_a", "park"), true, "guid-park", {}},
        {location("book_a", "void"), true, "", {}},
        {location("book_a", "nowhere"), false, "", {"warning: Can't find book book_a location nowhere prefab"}},
        {location("book_a", "moon"), false, "", {"warning: Can't find book book_a location moon"}},
        {location("book_x", "park"), false, "", {"warning: Can't find book book_x"}},
        {character("hero"), true, "guid-hero", {}},
        {character("ghost"), false, "", {"warning: Book book_a character ghost not set"}},
        {character("nobody"), false, "", {"warning: Can't find book book_a character nobody"}},
        {character("nameless"), false, "", {"warning: Can't find book book_a character nameless prefab"}},
        {[&](std::string& a) { return config->TryGetBookMusicAsset(bookA, AudioItem::Of("theme"), a); }, true, "guid-theme", {}},
        {[&](std::string& a) { return config->TryGetBookMusicAsset(bookA, AudioItem::Of("door"), a); }, false, "",
         {"warning: Can't find book book_a music door"}},
        {[&](std::string& a) { return config->TryGetBookSoundAsset(bookA, AudioItem::Of("door"), a); }, true, "guid-door", {}},
        {[&](std::string& a) {
             return config->TryGetBookCutsceneAsset(bookA, Talewind::Game::Cutscenes::CutsceneItem::Of("hug"), a);
         },
         false, "", {"warning: Can't find book book_a cutscene hug"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Every case has to overwrite this, the failed ones with an empty string.
        std::string asset = "stale";
        EXPECT_EQ(cases[i].lookup(asset), cases[i].found) << i;
        EXPECT_EQ(asset, cases[i].asset) << i;
        EXPECT_EQ(TakeLog(), cases[i].lines) << i;
    }
}

TEST_F(ContentConfig, CharacteristicsAndSympathies) {
    using Talewind::Game::Characteristics::Characteristic;
    SpriteReference sprite;
    EXPECT_TRUE(config->TryGetBookCharacteristicSprite(bookA, Characteristic::Item::Of("wit"), sprite));
    EXPECT_EQ(sprite.name, "icons/wit") << "the first entry wins";
    EXPECT_TRUE(config->TryGetBookCharacteristicSprite(bookA, Characteristic::Item::Of("charm"), sprite));
    // Found, but its entry has no sprite: the result is true and the sprite of "wit" must be gone
    // from the output.
    EXPECT_FALSE(sprite.IsSet());
    EXPECT_FALSE(config->TryGetBookCharacteristicSprite(bookA, Characteristic::Item::Of("luck"), sprite));
    EXPECT_FALSE(config->TryGetBookSympathySprite(bookA, Talewind::Game::Sympathies::Sympathy::Item::Of("ann"), sprite));
    // Only the two misses are logged; the found entry without a sprite is not.
    EXPECT_EQ(TakeLog(), (LogLines{"warning: Can't find book book_a characteristic luck",
                              "warning: Can't find book book_a sympathy ann"}));
    auto keys = config->GetBookCharacteristics(bookA);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].id, "wit");
    // An unknown book gives an empty list, so a caller can loop over it without a check.
    EXPECT_TRUE(config->GetBookCharacteristics(Book::Item::Of("book_x")).empty());
}

TEST_F(ContentConfig, BlockTexts) {
    auto b1 = BookBlockItem::Of("b_001");
    EXPECT_EQ(config->GetBookBlockText(bookA, 0, b1, Language::Russian), "Privet");
    // A hit returns the same object each time, unlike the miss further down.
    EXPECT_EQ(config->GetBookBlock(bookA, 0, b1), config->GetBookBlock(bookA, 0, b1)) << "the table's own block";
    EXPECT_EQ(config->GetBookBlockText(bookA, 0, BookBlockItem::Of("b_002"), Language::Russian), "");
    EXPECT_EQ(TakeLog(), LogLines{}) << "a text missing in one language is not logged";
    std::string text = "stale";
    // Block ids are case-sensitive: "b_001" exists, "B_001" does not.
    EXPECT_FALSE(config->TryGetBookBlockText(bookA, 0, BookBlockItem::Of("B_001"), Language::English, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(TakeLog(), LogLines{"warning: Book book_a chapter 0 blocksData B_001 not found"});
    // Chapter 2 exists but has no block table. The caller still gets a block, not null, so Texts()
    // can be called on it.
    auto miss = config->GetBookBlock(bookA, 2, b1);
    EXPECT_NE(miss, config->GetBookBlock(bookA, 2, b1)) << "a fresh empty block each time";
    EXPECT_TRUE(miss->Texts().empty());
    // Two calls were made and each logs its own miss; repeated messages are not suppressed.
    EXPECT_EQ(TakeLog(), (LogLines{"warning: Book book_a chapter 2 blocksData not set",
                              "warning: Book book_a chapter 2 blocksData not set"}));
    // There is no chapter 3, so the warning comes from the chapter lookup and the block table is
    // not reached.
    EXPECT_EQ(config->GetBookBlockText(bookA, 3, b1, Language::English), "");
    EXPECT_EQ(TakeLog(), LogLines{"warning: Can't find book book_a chapter 3"});
}

TEST_F(ContentConfig, AMissingRootIsAnError) {
    ExpectLogged("Configuration asset content/Nothing not found");
    // Unlike a missing book, which only leaves one reference unset, a missing root gives no
    // configuration at all.
    EXPECT_EQ(ConfigLoader::Load("content/Nothing"), nullptr);
}

} // namespace

namespace {

TEST(DevelopmentContent, TheShippedConfigurationAndTablesLoad) {
    // Created before loading, so that messages from the loader are counted at the end as well.
    testsupport::LogCapture log;
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_SOURCE_DIR) / "data");
    auto config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
    ASSERT_NE(config, nullptr);
    auto b1 = Talewind::Game::Books::Book::Item::Of("b1");
    EXPECT_EQ(config->GetBookBlockText(b1, 0, Talewind::BookBlocks::BookBlockItem::Of("b1_0_029"),
                                       Talewind::Localization::Language::English),
              "I'll go.");
    std::string asset;
    EXPECT_TRUE(config->TryGetBookCharacterAsset(b1, Talewind::Game::Characters::CharacterItem::Of("keeper"), asset));
    // The files must load, and the lookups above must run, without one error or warning.
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u);
    // The data path outlives the test, so it is put back by hand; there is no fixture here to do
    // it.
    engine::Paths::Reset();
}

} // namespace

namespace {

TEST(BaseConfigAsset, ANewAssetGetsItsOwnGuidAndKeepsIt) {
    Talewind::Configs::BaseConfigAsset a, b;
    // Lower-case hex digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(std::regex_match(a.Id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << a.Id;
    EXPECT_NE(a.Id, b.Id);
    auto read = Nimbrel::Utilities::Utils::DeserializeFromJson<Talewind::Configs::BaseConfigAsset>(
        Nimbrel::Utilities::Utils::SerializeToJson(a));
    // Reading builds a new asset, which makes an Id of its own, so the stored Id has to replace
    // it. Otherwise an asset would change its identity on each load.
    EXPECT_EQ(read.Id, a.Id);
}

} // namespace
