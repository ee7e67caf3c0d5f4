/*
 * Checks how CSV text becomes localization entries and chapter blocks. The reader's cell rules are
 * tested on their own first; the other tests push whole sheets through Rebuild, Parse or
 * LoadFromGoogle and look the result up by key and language. The first line of a sheet names the
 * languages and is also stored as an entry, which is why header keys turn up in counts and in
 * duplicate errors. The fixture holds one LocalizationData per test, while the data path, the
 * address opener and the spreadsheet variable are shared by the process and are put back after
 * each test.
 */
#include "content/editor/BookBlocksImport.h"
#include "content/editor/CsvReader.h"
#include "content/editor/EditorSettings.h"
#include "content/editor/LocalizationImport.h"
#include "engine/Paths.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Talewind::Editor;
using Talewind::BookBlocks::BookBlock;
using Talewind::BookBlocks::BookBlocksData;
using Talewind::Localization::Language;
using Talewind::Localization::LocalizationData;

using Lines = std::vector<CsvLine>;

TEST(CsvReader, ReadsCellsAndLines) {
    struct Case {
        std::string text;
        Lines lines;
    };
    // Empty text still gives one line with one empty cell, and a closing line feed opens one more
    // such line. A quote only switches quoting on or off, even in the middle of a cell: in
    // pre"quoted,"post the comma falls between the quotes, so the cell is prequoted,post. A
    // carriage return is dropped inside quotes too, which turns b"\r"c into bc.
    for (const Case& c : {
             Case{"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
             Case{"", {{""}}},
             Case{"a\n", {{"a"}, {""}}},
             Case{"a,b,", {{"a", "b", ""}}},
             Case{"a,\"b\"", {{"a", "b"}}},
             Case{"\"x, \"\"y\"\"\"", {{"x, \"y\""}}},
             Case{"\"two\nlines\",z", {{"two\nlines", "z"}}},
             Case{"a\r\nb\"\r\"c", {{"a"}, {"bc"}}},
             Case{"pre\"quoted,\"post,x", {{"prequoted,post", "x"}}},
         }) {
        EXPECT_EQ(CsvReader::Read(c.text), c.lines) << c.text;
    }
}

class CsvImport : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Paths::Reset();
        // The opener set by a test may capture that test's locals by reference, so it must not
        // outlive the test.
        EditorSettings::SetUrlOpener(nullptr);
        unsetenv("TALEWIND_SPREADSHEET_URL");
        EngineTest::TearDown();
    }
    // The result of TryGetText is dropped, so the text alone tells the cases apart: an absent key
    // gives an empty string, an absent language gives nullopt. An expected empty string therefore
    // proves nothing unless the key is known to exist.
    std::optional<std::string> Text(const std::string& key, Language language) {
        std::optional<std::string> text;
        data.TryGetText(key, language, text);
        return text;
    }
    size_t Warnings(const std::string& text) { return log.Count(engine::LogType::Warning, text); }

    LocalizationData data;
};

TEST_F(CsvImport, RowsPairTheirTextsWithTheHeaderLanguages) {
    LocalizationImport::Rebuild(data, "Key,English,Russian\nhello,Hi,Privet");
    EXPECT_EQ(Text("hello", Language::Russian), "Privet");
    EXPECT_EQ(Text("Key", Language::English), "English") << "the header is an entry too";
    // The header spells this language Portugal while the enumerator is Portuguese, so the import
    // has to map the name.
    LocalizationImport::Rebuild(data, "Key,Portugal,Spanish\nk,pt,es");
    EXPECT_EQ(Text("k", Language::Portuguese), "pt");
    EXPECT_EQ(Text("k", Language::Spanish), "es");
    EXPECT_FALSE(data.languageBlocks.contains("hello")) << "a rebuild replaces everything";
}

// Unknown names are left out of the language list before cells are paired by position. The list
// here is English, Russian, so a goes to English, b to Russian, and c has no language left and is
// dropped.
TEST_F(CsvImport, AnUnknownHeaderLanguageShiftsTheLaterColumns) {
    LocalizationImport::Rebuild(data, "Key,English,Klingon,Russian\nk,a,b,c");
    EXPECT_EQ(Warnings("Klingon not found in Talewind::Localization::Language"), 1u);
    EXPECT_EQ(Text("k", Language::English), "a");
    EXPECT_EQ(Text("k", Language::Russian), "b");
    EXPECT_EQ(data.languageBlocks.at("k").texts.size(), 2u);
    // The Klingon warning also contains the text counted below, so it has to be cleared first. The
    // empty last header cell then gives a warning that starts with an empty name.
    log.Clear();
    LocalizationImport::Rebuild(data, "Key,English,\nk,a");
    EXPECT_EQ(Warnings(" not found in Talewind::Localization::Language"), 1u);
    EXPECT_EQ(Text("k", Language::English), "a");
    LocalizationImport::Rebuild(data, "Key, Russian \nk,a");
    EXPECT_EQ(Text("k", Language::Russian), "a") << "blanks around a language name are ignored";
}

TEST_F(CsvImport, QuotedCellsKeepCommasQuotesAndLineBreaks) {
    // The line break inside the quoted cell is written as carriage return and line feed, but only
    // the line feed reaches the text.
    LocalizationImport::Rebuild(data, "Key,English\r\nk,\"one, \"\"two\"\"\r\nthree\"");
    EXPECT_EQ(Text("k", Language::English), "one, \"two\"\nthree");
}

TEST_F(CsvImport, RepeatedKeysKeepTheFirstRow) {
    ExpectLogged("Key k not add k,second");
    ExpectLogged("Key  not add ");
    // Two line feeds end this text, so the reader yields two lines of one empty cell. The first
    // adds the empty key and the second is refused as its duplicate, just as the second k row is.
    LocalizationImport::Rebuild(data, "Key,English\nk,first\nk,second\n\n");
    EXPECT_EQ(Text("k", Language::English), "first");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Key k not add k,second"), 1u);
    EXPECT_TRUE(data.languageBlocks.contains("")) << "the text's last line feed adds the empty key";
    EXPECT_EQ(log.Count(engine::LogType::Error, "Key  not add "), 1u);
}

TEST_F(CsvImport, TheFinalLineIsDeliveredOnceWithAllItsCells) {
    LocalizationImport::Rebuild(data, "Key,English,Russian\nk,a,");
    EXPECT_EQ(Text("k", Language::English), "a");
    // The comma at the very end makes an empty cell, so Russian holds an empty text instead of
    // being absent; the check before it shows that the key exists.
    EXPECT_EQ(Text("k", Language::Russian), "");
    LocalizationImport::Rebuild(data, "Key,English,Russian\nk,a,\"b\"");
    EXPECT_EQ(Text("k", Language::Russian), "b");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(CsvImport, AHeaderNamingALanguageTwiceIsRefused) {
    ExpectLogged("names the language English twice");
    LocalizationImport::Rebuild(data, "Key,English\nk,old");
    // The header is rejected before anything is replaced: the old entry survives, where a partial
    // import would have left a.
    LocalizationImport::Rebuild(data, "Key,English,Portugal,English\nk,a,b,c");
    EXPECT_EQ(Text("k", Language::English), "old");
    EXPECT_EQ(log.Count(engine::LogType::Error, "names the language English twice"), 1u);
}

TEST_F(CsvImport, LookupsTellAbsentKeysFromAbsentLanguages) {
    LocalizationImport::Rebuild(data, "Key,English\nk,a");
    std::optional<std::string> text;
    EXPECT_FALSE(data.TryGetText("none", Language::English, text));
    // The text starts as nullopt, so the empty string was written by the failed lookup. The second
    // lookup in turn has to clear it back to nullopt.
    EXPECT_EQ(text, std::optional<std::string>(""));
    EXPECT_FALSE(data.TryGetText("k", Language::Russian, text));
    EXPECT_EQ(text, std::nullopt);
}

TEST_F(CsvImport, ParseJoinsTextAssetsAndSkipsMissingOnes) {
    ExpectLogged("Key Key not add Key,English");
    ExpectLogged("Key  not add ");
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "contenteditor");
    data.paths = {"sheets/first", "sheets/missing", "sheets/second"};
    // The sheets are read as one text, so only the very first line acts as a header. The header of
    // the second sheet has the key Key again and is refused like any repeated row.
    LocalizationImport::Parse(data);
    EXPECT_EQ(Warnings("Asset sheets/missing not found"), 1u);
    EXPECT_EQ(Text("one", Language::English), "One");
    EXPECT_EQ(Text("two", Language::English), "Two");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Key Key not add Key,English"), 1u) << "the second header is a row";
}

TEST_F(CsvImport, AFailedDownloadAddsAnEmptyText) {
    setenv("TALEWIND_SPREADSHEET_URL", "http://127.0.0.1:1", 1);
    LocalizationData::Table table;
    table.id = "abc";
    data.tables = {table};
    LocalizationImport::LoadFromGoogle(data);
    // A failed download counts as empty text, which the reader turns into one line with one empty
    // cell, hence the single empty key.
    EXPECT_EQ(data.Keys(), std::vector<std::string>{""});
    log.Clear();
}

TEST_F(CsvImport, OpenForEditOpensTheFirstSheet) {
    setenv("TALEWIND_SPREADSHEET_URL", "https://sheets.example", 1);
    std::vector<std::string> opened;
    EditorSettings::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    ExpectLogged("Localization tables in LocalizationData file are null");
    ExpectLogged("Gids in Tables from LocalizationData file are null");
    LocalizationImport::OpenForEdit(data);
    data.tables.emplace_back();
    data.tables[0].gids.clear();
    LocalizationImport::OpenForEdit(data);
    EXPECT_TRUE(opened.empty());
    // A fresh Table replaces the one whose gids were cleared; its default gids supply the 0 at the
    // end of the address.
    data.tables[0] = LocalizationData::Table();
    data.tables[0].id = "abc";
    LocalizationImport::OpenForEdit(data);
    EXPECT_EQ(opened, std::vector<std::string>{"https://sheets.example/spreadsheets/d/abc/edit#gid=0"});
    BookBlocksData blocks;
    blocks.tableId = "a/b";
    BookBlocksImport::OpenForEdit(blocks);
    EXPECT_EQ(opened.back(), "https://sheets.example/spreadsheets/d/a%2Fb/edit#gid=0") << "ids are escaped";
}

TEST_F(CsvImport, ChapterBlocksAreKeyedByBlockKeys) {
    BookBlocksData blocks;
    BookBlocksImport::Rebuild(blocks, "Id,English,Russian\nb_001,Hello,Privet");
    std::shared_ptr<const BookBlock> block;
    ASSERT_TRUE(blocks.TryGetBlock(BookBlock::Item::Of("b_001"), block));
    EXPECT_EQ(block->Texts().at(Language::English), "Hello");
    EXPECT_EQ(block->Texts().at(Language::Russian), "Privet");
    EXPECT_TRUE(blocks.TryGetBlock(BookBlock::Item::Of("Id"), block));
    // Block keys are case-sensitive. The block still points at the Id entry from the lookup
    // before, so the null check shows that a failed lookup resets it.
    EXPECT_FALSE(blocks.TryGetBlock(BookBlock::Item::Of("B_001"), block));
    EXPECT_EQ(block, nullptr);
}

TEST_F(CsvImport, AMissingChapterSheetLeavesTheBlocks) {
    ExpectLogged("Asset sheets/none not found");
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "contenteditor");
    BookBlocksData blocks;
    BookBlocksImport::Rebuild(blocks, "Id,English\nb_001,Hello");
    blocks.path = "sheets/none";
    BookBlocksImport::Parse(blocks);
    // The two blocks are the header's Id and b_001. A chapter sheet that can't be found is logged
    // as an error and changes nothing, while the localization import only warns and goes on with
    // its other sheets.
    EXPECT_EQ(blocks.BookBlocks().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Asset sheets/none not found"), 1u);
    blocks.path = "sheets/chapter";
    BookBlocksImport::Parse(blocks);
    std::shared_ptr<const BookBlock> block;
    ASSERT_TRUE(blocks.TryGetBlock(BookBlock::Item::Of("b_002"), block));
    EXPECT_EQ(block->Texts().at(Language::English), "Second");
    EXPECT_FALSE(blocks.TryGetBlock(BookBlock::Item::Of("b_001"), block));
}

TEST_F(CsvImport, ARepeatedBlockKeyKeepsTheFirstRow) {
    ExpectLogged("Key b not add b,again,x");
    BookBlocksData blocks;
    // The refused row has one cell more than the header, and the error quotes the row in full with
    // its cells joined by commas.
    BookBlocksImport::Rebuild(blocks, "Id,English\nb,first\nb,again,x");
    std::shared_ptr<const BookBlock> block;
    ASSERT_TRUE(blocks.TryGetBlock(BookBlock::Item::Of("b"), block));
    EXPECT_EQ(block->Texts().at(Language::English), "first");
}

} // namespace
