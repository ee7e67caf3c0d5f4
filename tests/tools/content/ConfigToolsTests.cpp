/*
 * Exercises the configuration queries, validation, picker checks and id updates on a fixture
 * configuration loaded from disk. ConfigTools loads it and gives ConfigHelper a clock the test can
 * move; after UseConfig the queries return that same object, so edits a test makes are visible to
 * them. EditorIdLists adds a game server running inside the test process, whose address and token
 * must be in place before the lists are fetched. ConfigHelper, the data path and the localisation
 * table are shared by the whole process, so tests reset them to stay independent.
 */
#include "content/config/ConfigLoader.h"
#include "content/editor/ConfigEditor.h"
#include "content/editor/ConfigHelper.h"
#include "content/editor/PickerFields.h"
#include "content/localisation/LocalizationData.h"
#include "engine/Paths.h"
#include "servers/GameServer.h"

#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Talewind::Attributes {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to be in PickerProblem's own
// namespace. With it, a failed comparison prints the field, value and list in readable form.
void PrintTo(const PickerProblem& p, std::ostream* os) { *os << p.field << " = " << p.value << " (" << p.list << ")"; }
} // namespace Talewind::Attributes

namespace {

using namespace Talewind::Configs;
using Talewind::Game::Books::Book;
using Talewind::Game::Characters::CharacterItem;

// Holds a freshly loaded configuration for each test, so edits made by one test do not reach
// another. ConfigHelper has no source until a test calls UseConfig.
class ConfigTools : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "content");
        // Announced ahead of Load, because the fixture content names a book that does not exist
        // and loading it logs this message.
        ExpectLogged("no_such_book not found");
        config = ConfigLoader::Load("content/ConfigData");
        ASSERT_NE(config, nullptr);
        ConfigHelper::Reset();
        // The clock reads the now member at each call, so a test moves time by assigning to it,
        // without waiting.
        ConfigHelper::SetClock([this] { return now; });
    }
    void TearDown() override {
        // The clock and source lambdas capture this, so ConfigHelper must let go of them before
        // the fixture is destroyed.
        ConfigHelper::Reset();
        engine::Paths::Reset();
        // The variable belongs to the process, so it is removed here even though only
        // EditorIdLists sets it.
        unsetenv("TALEWIND_EDITOR_TOKEN");
        EngineTest::TearDown();
    }
    // Kept out of SetUp so that a test can also run with no source. loads counts how often
    // ConfigHelper asks for the configuration instead of using its cached one.
    void UseConfig() {
        ConfigHelper::SetConfigSource([this] {
            ++loads;
            return config;
        });
    }

    std::shared_ptr<ConfigData> config;
    base::DateTime now{2026, 5, 1, 9, 0, 0};
    int loads = 0;
    Book::Item bookA = Book::Item::Of("book_a");
};

TEST_F(ConfigTools, WithoutAConfigurationEveryQueryIsEmpty) {
    // Loading in SetUp has already logged, so the log is emptied for the last check to cover the
    // queries alone.
    log.Clear();
    EXPECT_EQ(ConfigHelper::Config(), nullptr);
    EXPECT_TRUE(ConfigHelper::GetBooks().empty());
    EXPECT_TRUE(ConfigHelper::GetBookItems().empty());
    EXPECT_TRUE(ConfigHelper::GetBookChapters(bookA).empty());
    EXPECT_EQ(ConfigHelper::GetBookVariableComments(bookA, "a"), "");
    EXPECT_EQ(ConfigHelper::GetBookChapterMainCharacter(bookA, 0).id, "");
    // The block query returns an object even without a configuration, and callers can ask it for
    // Texts() without a null check.
    EXPECT_TRUE(ConfigHelper::GetBookChapterBookBlock(bookA, 0, Talewind::BookBlocks::BookBlockItem::Of("b_001"))->Texts().empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ConfigTools, QueriesListTheConfiguration) {
    UseConfig();
    EXPECT_EQ(ConfigHelper::GetBooks().size(), 5u);
    EXPECT_EQ(ConfigHelper::GetBookItems().at(1).id, "book_b");
    EXPECT_EQ(ConfigHelper::GetBookChapters(bookA), (std::vector<int32_t>{0, 1, 2})) << "unset slots count";
    EXPECT_EQ(ConfigHelper::GetBookChapterMainCharacter(bookA, 0).id, "hero");
    // The book has three chapter slots, 0 to 2, so 3 is the first index past the end and must give
    // an empty key. The block query below is held to the same limit.
    EXPECT_EQ(ConfigHelper::GetBookChapterMainCharacter(bookA, 3).id, "") << "an index equal to the slots";
    EXPECT_EQ(ConfigHelper::GetBookChapterBookBlockText(bookA, 0, Talewind::BookBlocks::BookBlockItem::Of("b_001"),
                                                        Talewind::Localization::Language::English),
              "Hello");
    EXPECT_TRUE(ConfigHelper::GetBookChapterBookBlock(bookA, 3, Talewind::BookBlocks::BookBlockItem::Of("b_001"))->Texts().empty());
    EXPECT_EQ(ConfigHelper::GetBookVariableComments(bookA, "a"), "first");
    EXPECT_EQ(ConfigHelper::GetBookCharacterDisplayNames(bookA, CharacterItem::Of("hero")),
              (std::vector<std::string>{"names/hero", "names/other"}));
    EXPECT_TRUE(ConfigHelper::GetBookCharacterDisplayNames(bookA, CharacterItem::Of("ghost")).empty());
    auto tops = ConfigHelper::GetBookCharacterWardrobeDresses(bookA, CharacterItem::Of("hero"),
                                                               Talewind::Game::Wardrobes::WardrobeLayer::Item::Of("tops"));
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0].id, "red_top");
    EXPECT_TRUE(ConfigHelper::GetBookCharacterRaces(bookA, CharacterItem::Of("hero")).empty()) << "no template reader";
    EXPECT_TRUE(ConfigHelper::GetBookChapters(Book::Item::Of("book_unset")).empty());
    EXPECT_EQ(ConfigHelper::GetWardrobeLayers().at(0).id, "tops");
}

// The limit includes the tenth second: at 9.5 seconds the cached copy still serves and loads stays
// 1, and at exactly 10 the source is asked again and loads becomes 2.
TEST_F(ConfigTools, TheCachedConfigurationIsDroppedEveryTenSeconds) {
    UseConfig();
    ConfigHelper::Config();
    now = now.AddSeconds(9.5);
    ConfigHelper::Config();
    EXPECT_EQ(loads, 1);
    now = now.AddSeconds(0.5);
    ConfigHelper::Config();
    EXPECT_EQ(loads, 2);
}

// Validation hands keys down one level per call: the configuration gives its books their id, a
// book gives its chapters and characters theirs, and a character fills its wardrobe records. The
// test therefore calls Validate at each level before checking the one below.
TEST_F(ConfigTools, ValidationTidiesBooksAndFillsContextKeys) {
    ConfigEditor::Validate(*config);
    BookData& book = *config->books[0].book;
    EXPECT_EQ(book.BookItem.id, "book_dup") << "the asset is shared; the last entry naming it wins";
    // Puts the first entry's key back by hand and validates the book alone, so its chapters and
    // characters take book_a from it.
    book.BookItem = bookA;
    ConfigEditor::Validate(book);
    ASSERT_EQ(book.variables.size(), 2u);
    EXPECT_EQ(book.variables[0].comments, "first");
    EXPECT_EQ(book.variables[1].id, "b");
    EXPECT_EQ(book.characteristics.size(), 2u);
    EXPECT_EQ(book.chapters[0]->BookItem.id, "book_a");
    CharacterData& hero = *book.characters[0].data;
    EXPECT_EQ(hero.CharacterItem.id, "hero");
    // The wardrobe records get both keys from the character: hero for the dresses, and book_a for
    // the races nested in them.
    ConfigEditor::Validate(hero);
    EXPECT_EQ(hero.wardrobeDresses[0].dresses[0].CharacterItem.id, "hero");
    EXPECT_EQ(hero.wardrobeDresses[0].races[0].BookItem.id, "book_a");
}

TEST_F(ConfigTools, PickedFieldsWithKeysOutsideTheConfigurationAreReported) {
    using Talewind::Attributes::PickerCheck;
    using Talewind::Attributes::PickerProblem;
    // The checks on dependent lists use the book and character keys stored in each record, so
    // validation has to fill these in before PickerCheck runs.
    ConfigEditor::Validate(*config);
    BookData& book = *config->books[0].book;
    book.BookItem = bookA;  // the fixture's shared asset names the last entry's key
    ConfigEditor::Validate(book);
    ConfigEditor::Validate(*book.characters[0].data);
    Talewind::Localization::LocalizationData::SetInstance(nullptr);  // the fixture's table: "ui/ok" only
    UseConfig();

    // The vectors are compared whole, so the order of the problems counts as well. Before the
    // colon stands the asset, after it the path to the field with list positions as numbers, as in
    // characteristics.0.title. The book asset shared by several entries has its problems listed
    // once, while each of those entries' own item fields is checked separately.
    const std::vector<PickerProblem> expected = {
        {"content/books/book_a: title", "book_a/title", "the keys of the localisation table"},
        {"content/books/book_a: description", "book_a/description", "the keys of the localisation table"},
        {"content/books/book_a: characteristics.0.title", "c/wit", "the keys of the localisation table"},
        {"content/books/book_a/hero: displayNames.0.name", "names/hero", "the keys of the localisation table"},
        {"content/books/book_a/hero: displayNames.1.name", "names/other", "the keys of the localisation table"},
        {"content/books/book_a/hero: wardrobeDresses.1.wardrobeLayerItem", "shoes", "the wardrobe layers"},
        {"content/ConfigData: books.1.item", "book_unset", "the book ids"},
        {"content/ConfigData: books.2.item", "book_dup", "the book ids"},
        {"content/ConfigData: books.3.item", "book_dup", "the book ids"},
        {"content/ConfigData: books.4.item", "book_missing_asset", "the book ids"},
        {"content/shelves/new: title", "shelf/new", "the keys of the localisation table"},
        {"content/ConfigData: wardrobeLayers.0.title", "wardrobe/tops", "the keys of the localisation table"},
        {"content/ConfigData: languages.0.title", "lang/en", "the keys of the localisation table"},
    };
    EXPECT_EQ(PickerCheck::Run(*config, "content/ConfigData"), expected);

    // A key of the character's own list passes; another is reported with the list that depends on the
    // book and character the record names.
    CharacterData& hero = *book.characters[0].data;
    // names/other is among the hero's display names, so this field adds no problem; the one extra
    // entry comes from firstRunBookItem, and it is listed first.
    hero.displayedName = "names/other";
    config->firstRunBookItem = Book::Item::Of("book_zzz");
    auto problems = PickerCheck::Run(*config, "content/ConfigData");
    ASSERT_EQ(problems.size(), expected.size() + 1);
    EXPECT_EQ(problems[0], (PickerProblem{"content/ConfigData: firstRunBookItem", "book_zzz", "the catalogue's books"}));
    hero.displayedName = "names/villain";
    problems = PickerCheck::Run(*config, "content/ConfigData");
    const PickerProblem villain{"content/books/book_a/hero: displayedName", "names/villain", "the character's display names"};
    // Searches the whole list because the position of this problem does not matter here.
    EXPECT_NE(std::find(problems.begin(), problems.end(), villain), problems.end());
    // Drops the shared table again, so the fixture's keys do not carry over into later tests.
    Talewind::Localization::LocalizationData::SetInstance(nullptr);
}

TEST(PickerFields, TextKeysOfScreensCarryTheLocalisationPicker) {
    using namespace Talewind::Attributes;
    // A structured binding must name exactly as many elements as Fields() returns, so adding or
    // removing a picked field stops this test from compiling.
    const auto [key] = PickerFields<Talewind::Localization::RichTextLocalizer>::Fields();
    EXPECT_EQ(key.name, "localizationKey");
    const auto [title, text] = PickerFields<Talewind::Common::UI::UIPackErrorsPopup::DescriptionByCode>::Fields();
    EXPECT_EQ(title.name, "title");
    EXPECT_EQ(text.name, "text");
    const auto [displayedName, emotion] = PickerFields<CharacterData>::Fields();
    // The picker stores the name of the member that holds the book key, and the emotion picker
    // does the same for the character key, so the choices can depend on the record being edited.
    EXPECT_EQ(displayedName.attribute.BookItemMember(), "BookItem");
    EXPECT_EQ(emotion.attribute.CharacterItemMember(), "CharacterItem");
}

// Starts a game server with its own data folder on top of the loaded configuration and points
// config at it.
class EditorIdLists : public ConfigTools {
protected:
    void SetUp() override {
        ConfigTools::SetUp();
        servers::HostOptions options;
        options.plainHttp = true;
        servers::GameConfig serverConfig;
        serverConfig.editorToken = "editor-token";
        std::ifstream in(std::filesystem::path(HOUSE_SOURCE_DIR) / "data/servers/game-content.json");
        nlohmann::json seed = nlohmann::json::parse(in);
        // With no events in the seed the server answers the shop event request with an empty list,
        // a case the first test relies on.
        seed["events"] = nlohmann::json::array();
        server = std::make_unique<servers::GameServer>(options, data.path(), servers::GameContent::fromJson(seed),
                                                       serverConfig);
        server->start();
        config->serverUrl = server->baseUrl();
        // Has to equal serverConfig.editorToken above for the server to accept the editor's
        // requests.
        setenv("TALEWIND_EDITOR_TOKEN", "editor-token", 1);
    }
    void TearDown() override {
        // The server goes first, while the configuration and the process-wide settings are still
        // in place.
        server.reset();
        ConfigTools::TearDown();
    }

    // Declared before server, so it is destroyed after it and the folder outlives the server that
    // uses it.
    testsupport::TempDir data;
    std::unique_ptr<servers::GameServer> server;
};

TEST_F(EditorIdLists, TheGameServersIdsReplaceTheLists) {
    // A list with an entry beforehand makes the last check meaningful: the empty answer has to
    // remove something.
    config->shopEventItems = {Talewind::ShopEvents::ShopEvent::Item::Of("old")};
    ConfigEditor::UpdateAllItems(*config);
    std::vector<std::string> books;
    for (const auto& key : config->BookItems()) books.push_back(key.id);
    // An exact comparison shows that the server's ids replace the fixture's two books and are not
    // added to them, and that their order is kept.
    EXPECT_EQ(books, (std::vector<std::string>{"b1", "b2", "b3", "101", "102"}));
    EXPECT_FALSE(config->PackItems().empty());
    EXPECT_FALSE(config->PackActionItems().empty());
    EXPECT_FALSE(config->QuestItems().empty());
    EXPECT_FALSE(config->QuestActionItems().empty());
    EXPECT_TRUE(config->ShopEventItems().empty()) << "an empty answer empties the list";
}

TEST_F(EditorIdLists, AnAnswerThatCannotBeReadKeepsTheList) {
    // The token is changed after SetUp, with the server already running, so the request is refused
    // and its answer holds no list to read.
    setenv("TALEWIND_EDITOR_TOKEN", "wrong", 1);
    ExpectLogged("editor/books > Can't deserialize");
    ConfigEditor::UpdateBookItems(*config);
    // Two is the number the fixture was loaded with. A failed request leaves the list alone,
    // unlike a valid empty answer, which clears it.
    EXPECT_EQ(config->BookItems().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error, server->baseUrl() + "editor/books > Can't deserialize "), 1u);
}

} // namespace
