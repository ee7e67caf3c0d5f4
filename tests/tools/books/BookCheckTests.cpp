// The consistency check on the sample book as the build made it, and on copies of it with one fault each.
#include "books/BookCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace Quorvane::Talewind;
using namespace Quorvane::Talewind::BookTools;
using nlohmann::json;

// Build output: the chapters and bundles below this folder must have been made before these tests
// run.
const fs::path kContent = fs::path(HOUSE_BINARY_DIR) / "content";

// The description comes from the source tree, the chapters and bundles from the build tree.
BuiltBook SampleBook() {
    return ReadBuiltBook(fs::path(HOUSE_SOURCE_DIR) / "data/books/lighthouse/book.json", kContent / "resources",
                         kContent / "bundles" / "lighthouse");
}

/// The catalogue without one address.
assets::Catalogue Without(const assets::Catalogue& catalogue, const std::string& address) {
    // The copy keeps all bundles and drops only the asset entry with that address. An address that
    // is not in the catalogue gives a full copy, so a misspelt one shows up as a case without
    // faults.
    assets::Catalogue copy;
    for (const auto& [name, bundle] : catalogue.bundles()) copy.AddBundle(bundle);
    for (const auto& [key, asset] : catalogue.assets()) {
        if (key != address) copy.AddAsset(key, asset);
    }
    return copy;
}

/// Appends a line of text with one tag to the first chapter's story root.
void AddLine(BuiltBook& book, const std::string& text, const std::string& tag = "") {
    // The line becomes one nested array at the front of the root, ahead of the existing story.
    // With the text "A key." and the tag GiveItem(brass_key) it is "^A key.", "#",
    // "^GiveItem(brass_key)", "/#", "\n"; the caret marks literal text in ink's story JSON. Cases
    // that use this expect ch1.en.json in the message, so the first entry of `chapters` has to be
    // that file.
    json& root = book.chapters.front().second.at("root");
    json line = json::array();
    line.push_back("^" + text);
    if (!tag.empty()) line.push_back("#"), line.push_back("^" + tag), line.push_back("/#");
    line.push_back("\n");
    root.insert(root.begin(), line);
}

/// Appends a graphic-choice line with these answers to the first chapter's story root.
void AddGraphicChoice(BuiltBook& book, const std::string& back, const std::vector<std::string>& answers) {
    json line = json::array({"^Pick a card.", "#", "^ShowGraphicChoices(" + back + ")@0.5", "/#", "\n"});
    json branches = json::object();
    for (size_t i = 0; i < answers.size(); ++i) {
        // Answer i gets the branch "c-i", and its choice point refers to it by the relative path
        // ".^.c-i". Two answers thus need the keys c-0 and c-1 in `branches`; if the names differ,
        // the choice leads nowhere.
        const std::string branch = "c-" + std::to_string(i);
        for (json piece : {json("ev"), json("str"), json("^" + answers[i]), json("/str"), json("/ev")}) line.push_back(piece);
        line.push_back({{"*", ".^." + branch}, {"flg", 20}});
        branches[branch] = json::array({"\n", "done", nullptr});
    }
    // Ink keeps a container's named content in its last element, so the branches go in after all
    // the choice points. With no answers the object is empty and the line has a tag but no choice.
    line.push_back(branches);
    json& root = book.chapters.front().second.at("root");
    root.insert(root.begin(), line);
}

TEST(BookCheck, TheSampleBookAsBuiltIsConsistent) {
    const BuiltBook book = SampleBook();
    ASSERT_FALSE(book.chapters.empty());
    EXPECT_EQ(book.chapters.size(), 4u); // two chapters in two languages
    // The book's name is a key into the terms table, not the title itself; the case of the missing
    // Russian text erases one language under this same key.
    EXPECT_TRUE(book.package.at("terms").contains(book.library.books.books.at(0).name.value_or("")));
    const auto faults = CheckBook(book);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Each case spoils its own copy of the sample in one place. CheckBook must then report at least
// one fault, every reported fault must contain `names`, and at least one must carry `file`.
TEST(BookCheck, EachFaultIsNamedWithItsFile) {
    struct Case {
        const char* what;
        std::function<void(BuiltBook&)> spoil;
        std::string file;  // the message starts with it
        std::string names; // and says this
    };
    const std::string ch1 = (kContent / "resources" / "Books/lighthouse/ch1.en.json").string();
    const std::string description = (fs::path(HOUSE_SOURCE_DIR) / "data/books/lighthouse/book.json").string();
    // The catalogue cases take away an address the sample refers to; the story cases insert a line
    // naming something that is absent. `file` is where the reference stands: the chapter for
    // locations, sounds and tags, the book description for figures, bundles, the cover and wings.
    // A new case must cause no second, unrelated fault, or the check on `names` fails.
    const std::vector<Case> cases = {
        {"a location outside the catalogue", [](BuiltBook& b) { b.catalogue = Without(b.catalogue, "harbour"); }, ch1,
         "location \"harbour\""},
        {"a sound outside the catalogue", [](BuiltBook& b) { b.catalogue = Without(b.catalogue, "bell"); }, ch1, "sound \"bell\""},
        {"a character's figure outside the catalogue", [](BuiltBook& b) { b.catalogue = Without(b.catalogue, "angel"); }, description,
         "character \"angel\""},
        {"a chapter's bundle outside the catalogue", [](BuiltBook& b) { b.catalogue = Without(b.catalogue, "lighthouse_ch2"); },
         description, "bundle \"lighthouse_ch2\""},
        {"the animated cover outside the catalogue",
         [](BuiltBook& b) { b.catalogue = Without(b.catalogue, "lighthouse_cover_anim"); }, description, "cover \"lighthouse_cover_anim\""},
        {"wings the catalogue lacks",
         [](BuiltBook& b) { b.characterTemplates.push_back({{"wings", {{"kinds", {{{"wingsName", "wings_gold"}}}}}}}); }, description,
         "wings \"wings_gold\""},
        {"a title without its Russian text",
         [](BuiltBook& b) { b.package["terms"][b.library.books.books[0].name.value()].erase("Russian"); }, "LocalizationPackage.json",
         "has no Russian text"},
        {"a speaker the library lacks", [](BuiltBook& b) { AddLine(b, "Ghost: Who rang the bell?"); }, ch1, "speaker \"Ghost\""},
        {"a cutscene the catalogue lacks", [](BuiltBook& b) { AddLine(b, "The sky opens.", "Cutscene(sky_fall)"); }, ch1,
         "cutscene \"sky_fall\""},
        {"an item the library lacks", [](BuiltBook& b) { AddLine(b, "A key.", "GiveItem(brass_key)"); }, ch1, "item \"brass_key\""},
        {"a dress set the wardrobe lacks", [](BuiltBook& b) { AddLine(b, "Dress up.", "ShowDressingRoom(winter)"); }, ch1,
         "dress set \"winter\""},
        {"a dress the wardrobe lacks", [](BuiltBook& b) { AddLine(b, "A scarf.", "SetDress(scarf)"); }, ch1, "dress \"scarf\""},
        {"a dress id the wardrobe lacks", [](BuiltBook& b) { AddLine(b, "A ring.", "AddAccessory(99)"); }, ch1, "dress id \"99\""},
        {"a graphic choice's answer that is no item",
         [](BuiltBook& b) { AddGraphicChoice(b, "card_back", {"card_tide", "The Moon"}); }, ch1,
         "answer \"The Moon\" of ShowGraphicChoices(card_back) is not an item"},
        {"a graphic choice without answers", [](BuiltBook& b) { AddGraphicChoice(b, "card_back", {}); }, ch1,
         "ShowGraphicChoices(card_back) has no answers"},
        {"a card back that is no item", [](BuiltBook& b) { AddGraphicChoice(b, "moon_back", {"card_key"}); }, ch1,
         "item \"moon_back\" of ShowGraphicChoices"},
        {"a phone contact the library lacks", [](BuiltBook& b) { AddLine(b, "A call.", "ShowPhone(Nobody)"); }, ch1,
         "character \"Nobody\""},
    };
    // Read from disk once and copied for each case, so one case's damage does not carry over to
    // the next.
    const BuiltBook sound = SampleBook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuiltBook book = sound;
        c.spoil(book);
        const auto faults = CheckBook(book);
        // An assert, not an expectation, because front() below needs an element; when it fails,
        // the remaining cases are not run.
        ASSERT_FALSE(faults.empty());
        bool named = false;
        for (const std::string& fault : faults) {
            EXPECT_NE(fault.find(c.names), std::string::npos) << fault; // nothing else is found wrong
            // The file is what stands before the first colon and space; a message without them
            // counts as a file name in full.
            const std::string file = fault.substr(0, fault.find(": "));
            // Compares only the end of the path, so the bare LocalizationPackage.json matches in
            // whatever folder it lies. The size test must come first: with a shorter file name the
            // unsigned subtraction would wrap and compare would throw.
            named = named || (file.size() >= c.file.size() && file.compare(file.size() - c.file.size(), c.file.size(), c.file) == 0);
        }
        EXPECT_TRUE(named) << faults.front();
    }
}

TEST(BookCheck, TheCommandFailsTheBuildNamingTheFault) {
    const fs::path bundles = kContent / "bundles" / "lighthouse";
    // Both runs share this command line up to the bundles folder, so that folder is the only
    // difference between them.
    const std::string base = std::string(HOUSE_BOOKTOOL) + " check " + HOUSE_SOURCE_DIR + "/data/books/lighthouse/book.json " +
                             (kContent / "resources").string() + " ";
    // This run shows that the tool starts and accepts the arguments. Without it, the non-zero
    // status expected next could just as well come from a command that cannot be run.
    EXPECT_EQ(std::system((base + bundles.string() + " 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((base + (kContent / "no-such-bundles").string() + " 2>/dev/null").c_str()), 0);
}

} // namespace
