// The sample book's library as the build writes it from its description: read back by the game's own
// loader, consistent with what the chapters name, and a broken description stopped with its file named.
#include "books/BookLibrary.h"
#include "books/BookTags.h"
#include "engine/Paths.h"
#include "ink/BookParser.h"
#include "ink/library/LibraryLoader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace Quorvane::Talewind::BookTools {
namespace {

namespace fs = std::filesystem;

// These point into the build tree, so the tests need the sample content built before they run;
// kSource is the checked-in input that content is made from.
const fs::path kContent = fs::path(HOUSE_BINARY_DIR) / "content";
const fs::path kResources = kContent / "resources";
const fs::path kSource = fs::path(HOUSE_SOURCE_DIR) / "data" / "books" / "lighthouse";

// Loads the built library afresh for each test through the same loader the game uses, and reads
// the localisation package as raw JSON beside it.
class BuiltLibrary : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Load takes no path, so the data path has to point at the built content before the call.
        engine::Paths::SetDataPath(kContent);
        library = LibraryLoader::Load();
        // A fatal check here keeps front() off an empty list, and GoogleTest then skips the test
        // body, so the tests can use book without checking it.
        ASSERT_EQ(library.books.books.size(), 1u);
        book = &library.books.books.front();
        std::ifstream in(kResources / "LocalizationPackage.json");
        package = nlohmann::json::parse(in);
    }

    // Searches the loaded characters for the id the book gives as its dresses' owner. The result
    // points into library, and is nullptr when no character has that id.
    const LibChar* Wardrobe() const {
        for (const auto& character : library.characters.characters) {
            if (character.id == book->dressesCharacterId) return &character;
        }
        return nullptr;
    }

    LibraryData library;
    // Points into library's own vector, so it holds only while that vector is left unchanged.
    const LibBook* book = nullptr;
    nlohmann::json package;
};

TEST_F(BuiltLibrary, IsTheShellsFirstBookWithOneEntryInEachOtherFile) {
    EXPECT_EQ(book->id, 1);
    EXPECT_EQ(library.commonConfig.fallbackStartBookID, 1);
    EXPECT_EQ(library.offers.List().size(), 1u);
    EXPECT_EQ(library.profileMigrations.migrations.size(), 1u);
    EXPECT_EQ(library.characters.characters.size(), 2u);
    ASSERT_NE(Wardrobe(), nullptr);
    EXPECT_EQ(Wardrobe()->name, "hero_girl");
}

// Ids are checked as plain numbers because content refers to them directly: the accessory tags in
// the chapters carry a dress id. Dress 8 must be the pendant, and harbour_day must list 1, 2, 3,
// 4, 6 and 7 in that order, leaving out 5 and 8.
TEST_F(BuiltLibrary, IdsFollowTheDescriptionsOrderAndSetsNameThem) {
    const LibChar& wardrobe = *Wardrobe();
    const LibCharDress* pendant = wardrobe.GetDressByID(8);
    ASSERT_NE(pendant, nullptr);
    EXPECT_EQ(pendant->name, "pendant");
    EXPECT_EQ(pendant->type, LibCharDress::DressType::Accessory);
    ASSERT_FALSE(pendant->arts.empty());
    EXPECT_EQ(pendant->arts[0].gameSkin, "acc/neck/pendant");
    const LibCharDressSet* day = wardrobe.GetDressSetByName("harbour_day");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->id, 1);
    EXPECT_EQ(day->dresses, (std::vector<int32_t>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(wardrobe.defaultDressID, 3);
    // defaultHairID is an id to look up, while defaultHairColorIdx is a position in that hair's
    // colors list.
    EXPECT_EQ(wardrobe.GetHairByID(wardrobe.defaultHairID)->colors[wardrobe.defaultHairColorIdx].color,
              LibCharHair::HairColor::Dark);
}

TEST_F(BuiltLibrary, EveryLocalisationKeyHasBothLanguages) {
    // Gathers the keys from the loaded book instead of a fixed list, so a new chapter, item or
    // parameter is covered without a change here. A parameter's name is itself used as the key.
    std::vector<std::string> keys = {*book->name, *book->description};
    for (const auto& chapter : book->chapters) keys.insert(keys.end(), {*chapter.title, *chapter.description});
    for (const auto& item : book->items) keys.insert(keys.end(), {*item.title, *item.description});
    for (const auto& parameter : book->parameters) keys.push_back(parameter.name);
    for (const auto& key : keys) {
        for (const char* language : {"English", "Russian"}) {
            // contains comes first because operator[] on a missing key of a non-const JSON object
            // would insert null, and value() throws on null. A missing language reads as "" and
            // fails like an empty text.
            EXPECT_TRUE(package["terms"].contains(key) && package["terms"][key].value(language, "") != "") << key << " " << language;
        }
    }
    // Comparing the exact Russian title also shows that non-ASCII text comes through the build
    // unchanged.
    EXPECT_EQ(package["terms"]["Book/lighthouse/Title"]["Russian"], "Письма маяка");
    EXPECT_TRUE(package["terms"].contains("Notification/NoInternetConnection")) << "the shell's own terms stay";
}

/// Every name a chapter's lines and tags use that the library must hold.
TEST_F(BuiltLibrary, EverySpeakerItemDressAndSetOfTheChaptersIsInTheLibrary) {
    const LibChar& wardrobe = *Wardrobe();
    // The first three sets are complete before any chapter is read; saved starts empty and grows
    // as the tags are walked.
    std::set<std::string> characters, stageNames, items, saved;
    for (const auto& c : book->characters) characters.insert(*c.name), stageNames.insert(*c.spineName);
    for (const auto& i : book->items) items.insert(*i.name);
    auto dress = [&](const std::string& name) { return wardrobe.GetDressByName(name) != nullptr; };
    // Accessory tags name a dress by its numeric id, unlike SetDress and GiveDress, which use its
    // name. The id must exist and also belong to an accessory, so the id of another kind of dress
    // fails.
    auto accessory = [&](const std::string& id) {
        const LibCharDress* d = wardrobe.GetDressByID(std::stoi(id));
        return d && d->type == LibCharDress::DressType::Accessory;
    };
    // Maps a command to the test its first parameter must pass. The lambdas capture by reference,
    // so ApplyEquipment sees the names saved up to that tag.
    const std::map<std::string, std::function<bool(const std::string&)>> checks = {
        {"GiveItem", [&](auto& p) { return items.count(p) > 0; }},
        {"ShowItem", [&](auto& p) { return items.count(p) > 0; }},
        {"SendImageToChat", [&](auto& p) { return items.count(p) > 0; }},
        {"ShowGraphicChoices", [&](auto& p) { return items.count(p) > 0; }},
        {"ShowDressingRoom", [&](auto& p) { return wardrobe.GetDressSetByName(p) != nullptr; }},
        {"SetDress", dress},
        {"GiveDress", dress},
        {"SetHair", [&](auto& p) { return wardrobe.GetHairByName(p) != nullptr; }},
        {"AddAccessory", accessory},
        {"ResetAccessory", accessory},
        {"EnableSilhoutte", [&](auto& p) { return characters.count(p) > 0; }},
        {"DisableSilhoutte", [&](auto& p) { return characters.count(p) > 0; }},
        {"ReleaseCharacter", [&](auto& p) { return characters.count(p) > 0; }},
        {"ShowPhone", [&](auto& p) { return characters.count(p) > 0; }},
        {"SetCharacterSide", [&](auto& p) { return stageNames.count(p) > 0; }},
        {"ApplyEquipment", [&](auto& p) { return saved.count(p) > 0; }},
    };
    // saved is not cleared between files, so a later chapter may apply equipment that an earlier
    // one saved.
    for (const auto& chapter : book->chapters) {
        for (const auto& ink : chapter.inkByLanguage) {
            SCOPED_TRACE(*ink.inkPath);
            std::ifstream in(kResources / *ink.inkPath);
            const auto story = nlohmann::json::parse(in);
            for (const auto& tag : CompiledTags(story)) {
                const auto input = BookParser::BookParserImpl::ParseTag(tag);
                // Recorded before the lookup and in tag order, so an ApplyEquipment passes only
                // when a SaveEquipment with the same name came before it.
                if (input.commandName == "SaveEquipment" && !input.parameters->empty()) saved.insert(input.parameters->front());
                auto check = checks.find(input.commandName);
                // Commands without an entry name nothing that has to be in the library.
                if (check == checks.end()) continue;
                // Fatal, because the next line calls front() on the parameters.
                ASSERT_FALSE(input.parameters->empty()) << tag;
                EXPECT_TRUE(check->second(input.parameters->front())) << tag;
            }
            // Spoken lines are the texts of the story outside its tags.
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
                // Text counts only as an element of an array and with a leading "^", which is cut
                // off before parsing: "^Hello" is parsed as "Hello". inTag belongs to one array,
                // so "#" and "/#" pair up within it. Other strings reach walk and do nothing
                // there, which also keeps the {"#": "..."} tag form from being read as speech.
                if (value.is_array()) {
                    bool inTag = false;
                    for (const auto& item : value) {
                        if (item == "#") inTag = true;
                        else if (item == "/#") inTag = false;
                        else if (item.is_string() && !inTag && item.get<std::string>().rfind("^", 0) == 0) {
                            const auto line = BookParser::BookParserImpl::ParseLine(item.get<std::string>().substr(1));
                            if (!line.name.empty()) {
                                EXPECT_TRUE(characters.count(line.name) > 0) << item;
                            }
                        } else {
                            walk(item);
                        }
                    }
                } else if (value.is_object()) {
                    for (const auto& [name, member] : value.items()) walk(member);
                }
            };
            walk(story["root"]);
            EXPECT_TRUE(fs::exists(kResources / *ink.inkPath));
        }
    }
}

// Works on a temporary copy of the sample book. A test edits the JSON in description or removes a
// copied ink file, then Error() writes the description out and reads it back.
class BrokenDescription : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart, while the last part stays
        // lighthouse as in the source tree.
        dir = fs::temp_directory_path() / ("bookdesc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) / "lighthouse";
        // Clearing the whole folder first lets a test call SetUp again to get back an unbroken
        // copy.
        fs::remove_all(dir.parent_path());
        fs::create_directories(dir);
        for (const char* ink : {"ch1.en.ink", "ch1.ru.ink", "ch2.en.ink", "ch2.ru.ink"}) fs::copy_file(kSource / ink, dir / ink);
        std::ifstream in(kSource / "book.json");
        description = nlohmann::json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir.parent_path()); }

    // Returns the message of the DescriptionError, or "" when the description reads without one.
    // Any other exception passes through and fails the test.
    std::string Error() {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read.
        std::ofstream(dir / "book.json") << description.dump();
        try {
            ReadBookDescription(dir / "book.json");
        } catch (const DescriptionError& e) {
            return e.what();
        }
        return "";
    }

    fs::path dir;
    nlohmann::json description;
};

// Shows that the unedited copy reads cleanly, so the errors in the next test come from its edits.
TEST_F(BrokenDescription, TheSampleDescriptionReads) { EXPECT_EQ(Error(), ""); }

// SetUp between the cases undoes the previous fault; otherwise two faults would be present and the
// message could be about the wrong one. file stays right throughout, since the folder is the same
// for the whole test.
TEST_F(BrokenDescription, EachFaultIsNamedWithTheFile) {
    const std::string file = (dir / "book.json").string() + ": ";
    description["chapters"][1]["title"].erase("ru");
    EXPECT_EQ(Error(), file + "chapter ch2: \"title\" has no Russian text");
    SetUp();
    description["wardrobes"][0]["sets"][0]["dresses"].push_back("cape");
    EXPECT_EQ(Error(), file + "wardrobe hero_girl set harbour_day names no dress 'cape'");
    SetUp();
    fs::remove(dir / "ch2.ru.ink");
    EXPECT_EQ(Error(), file + "chapter ch2 has no Russian source ch2.ru.ink");
    SetUp();
    description["wardrobe"] = "stranger";
    EXPECT_EQ(Error(), file + "the book's wardrobe 'stranger' is no wardrobe of the description");
    SetUp();
    description["offers"][0]["price"] = "cheap";
    // Only the start of the message is compared, up to "offer: ", so the wording after it is free
    // to change.
    EXPECT_NE(Error().find(file + "offer: "), std::string::npos);
}

TEST_F(BrokenDescription, AMissingDescriptionIsNamed) {
    EXPECT_THROW(ReadBookDescription(dir / "none.json"), DescriptionError);
}

} // namespace
} // namespace Quorvane::Talewind::BookTools
