/*
 * Loads the built content of an ink book into memory and compares it with the library records
 * derived from its description. ReadBuiltBook gathers the inputs first and throws when one cannot
 * be read; CheckBook then works on what is in memory and collects messages. One Checker carries
 * the growing fault list through the library records and then through each chapter, whose tags and
 * spoken lines are taken apart by BookParser. Addresses are looked up in the catalogue, text keys
 * in the localisation package, and speakers, items and clothes in the library.
 */
#include "books/BookCheck.h"

#include "assets/BundleFile.h"
#include "books/BookTags.h"
#include "ink/BookParser.h"
#include "ink/library/LibBookHelper.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace Quorvane::Talewind::BookTools {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Parses with exceptions off, so bad syntax comes back as a discarded value and ends in the same
// kind of error, with the file's path, as a file that does not open.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw DescriptionError(file.string() + ": cannot be read");
    json value = json::parse(in, nullptr, false);
    if (value.is_discarded()) throw DescriptionError(file.string() + ": is not JSON");
    return value;
}

/// The story's lines of text, each as the runtime would hand it over: the text pieces of one container
/// joined up to each line break, tags left out.
void WalkLines(const json& value, std::vector<std::string>& lines) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if (name != "#") WalkLines(member, lines);
        }
        return;
    }
    if (!value.is_array()) return;
    // The pieces "^Good ", "#", "^mood", "/#", "^day", "\n" give the single line "Good day": the
    // text between the two tag markers is dropped and the rest is joined.
    std::string line;
    bool inTag = false;
    for (const json& item : value) {
        if (!item.is_string()) {
            // A nested container starts with its own empty line and tag state, and its lines are
            // pushed before the one being gathered here, which carries on afterwards: "^a",
            // ["^b"], "^c", "\n" yields "b" and then "ac".
            WalkLines(item, lines);
            continue;
        }
        const std::string& text = item.get_ref<const std::string&>();
        if (text == "#" || text == "/#") {
            inTag = text == "#";
        } else if (text == "\n") {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else if (!inTag && !text.empty() && text[0] == '^') {
            line += text.substr(1);
        }
    }
    // A container may end without a line break; without this push its last text would go
    // unchecked.
    if (!line.empty()) lines.push_back(line);
}

// Collects the faults of one check. It refers to the built book without copying it, so the book
// must outlive it.
struct Checker {
    const BuiltBook& book;
    std::vector<std::string> faults;
    std::set<std::string> reported;

    // The set remembers place and message together: a missing sound played by ten tags of one
    // chapter is listed once, while another chapter's file still gets its own message. The vector
    // keeps the order of discovery.
    void Fault(const std::string& where, const std::string& what) {
        if (reported.insert(where + what).second) faults.push_back(where + ": " + what);
    }
    // An empty address counts as a reference that is not set and passes, which lets callers hand
    // over optional fields with value_or("").
    void Address(const std::string& where, const std::string& kind, const std::string& address) {
        if (address.empty()) return;
        if (!book.catalogue.FindAsset(address)) Fault(where, kind + " \"" + address + "\" is not in the catalogue");
    }
    void Key(const std::string& key) {
        if (key.empty()) return;
        // The conditional yields a temporary that this reference keeps alive until the function
        // ends. A package without "terms" reads as an empty one, so its keys are reported as
        // missing instead of at() throwing.
        const json& terms = book.package.contains("terms") ? book.package.at("terms") : json::object();
        for (const BookLanguage& language : BookLanguages()) {
            const bool has = terms.contains(key) && terms.at(key).contains(language.name) &&
                             terms.at(key).at(language.name).is_string() && !terms.at(key).at(language.name).get<std::string>().empty();
            // Each language is judged by itself, so a key that is absent altogether gives two
            // messages, one for English and one for Russian.
            if (!has) Fault(book.packageFile, "key \"" + key + "\" has no " + language.name + " text");
        }
    }
};

void CheckLibrary(Checker& c, const LibBook& book, const LibChar* wardrobe) {
    const std::string& where = c.book.description;
    for (const LibCharacter& character : book.characters) c.Address(where, "character", character.spineName.value_or(""));
    for (const std::string* cover : {&book.covers.bookshelf, &book.covers.window, &book.covers.loadingCover, &book.covers.loadingAnimCover}) {
        c.Address(where, "cover", *cover);
    }
    for (const auto& info : book.coversInfo) c.Address(where, "cover art", info.art.value_or(""));
    c.Address(where, "items atlas", book.itemsAtlasName.value_or(""));
    c.Address(where, "items bundle", book.itemsBundle.value_or(""));
    if (wardrobe) c.Address(where, "wardrobe figure", wardrobe->dresses.wardrobePrefab);
    c.Key(book.name.value_or(""));
    c.Key(book.description.value_or(""));
    for (const LibItem& item : book.items) c.Key(item.title.value_or("")), c.Key(item.description.value_or(""));
    // Shared by the book's own resumes and those of each chapter: the text key of the resume
    // itself is checked, then those of its nested descriptions.
    auto resumes = [&c](const std::vector<LibChapterResume>& list) {
        for (const LibChapterResume& resume : list) {
            c.Key(resume.desc);
            for (const ChapterResumeDesc& d : resume.descriptions) c.Key(d.description);
        }
    };
    resumes(book.resumes);
    for (const LibChapter& chapter : book.chapters) {
        for (const std::string& bundle : chapter.bundles) c.Address(where, "bundle", bundle);
        c.Address(where, "wardrobe location", chapter.wardbrobeLocation.value_or(""));
        c.Key(chapter.description.value_or(""));
        resumes(chapter.resumes);
    }
    // Wings are named by the packed stage templates and not by the library records. The templates
    // are kept without the bundle they came from, so a fault here is filed under the description.
    for (const json& data : c.book.characterTemplates) {
        if (!data.contains("wings")) continue;
        for (const json& kind : data.at("wings").value("kinds", json::array())) c.Address(where, "wings", kind.value("wingsName", ""));
    }
}

// Accepts the library name or the spine name. The speaker checks are stricter and call
// GetCharacter alone.
bool IsCharacter(const LibBook& book, const std::string& name) {
    return LibBookHelper::GetCharacter(book, name) || LibBookHelper::GetCharacterBySpineName(book, name);
}

bool IsItem(const LibBook& book, const std::string& name) {
    for (const LibItem& item : book.items) {
        if (item.name == name) return true;
    }
    return false;
}

/// What each tag names, by command: the first parameter, or every one for PreloadBackgrounds.
void CheckTag(Checker& c, const std::string& where, const LibBook& book, const LibChar* wardrobe,
              const CommandFactory::CommandCreateInput& tag) {
    // A tag without parameters leaves `first` empty. The address checks let that pass, while the
    // character, item and wardrobe checks still look the empty name up. Commands are matched by
    // exact name, and one that has no branch below is not checked.
    const std::vector<std::string> p = tag.parameters.value_or(std::vector<std::string>{});
    const std::string first = p.empty() ? std::string() : p[0];
    const std::string& name = tag.commandName;
    // `found` is computed by the caller with a null test first, so a book without a wardrobe
    // figure reports each wardrobe name it uses instead of dereferencing null.
    auto inWardrobe = [&](const std::string& what, bool found) {
        if (!found) c.Fault(where, what + " \"" + first + "\" of " + name + " is not in the book's wardrobe");
    };
    if (name == "ChangeLocation") c.Address(where, "location", first);
    if (name == "PreloadBackgrounds") {
        for (const std::string& location : p) c.Address(where, "location", location);
    }
    if (name == "Cutscene" || name == "StartCutscene") c.Address(where, "cutscene", first);
    if (name == "PlayMusic") c.Address(where, "music", first);
    if (name == "PlaySound") c.Address(where, "sound", first);
    // The address is fixed for this command, so the tag's parameters are not looked at.
    if (name == "Alert") c.Address(where, "sound", "Alert");
    if (name == "SetCharacterSide" || name == "ReleaseCharacter" || name == "EnableSilhoutte" || name == "DisableSilhoutte" ||
        name == "ShowPhone") {
        if (!IsCharacter(book, first)) c.Fault(where, "character \"" + first + "\" of " + name + " is not in the library");
    }
    if (name == "ShowText" && !first.empty() && !LibBookHelper::GetCharacter(book, first)) {
        c.Fault(where, "speaker \"" + first + "\" of ShowText is not in the library");
    }
    if ((name == "GiveItem" || name == "ShowItem" || name == "ShowGraphicChoices" || name == "SendImageToChat") &&
        !IsItem(book, first)) {
        c.Fault(where, "item \"" + first + "\" of " + name + " is not in the library");
    }
    if (name == "ShowDressingRoom") inWardrobe("dress set", wardrobe && wardrobe->GetDressSetByName(first));
    if (name == "SetDress" || name == "GiveDress") inWardrobe("dress", wardrobe && wardrobe->GetDressByName(first));
    if (name == "SetHair") inWardrobe("hair", wardrobe && wardrobe->GetHairByName(first));
    if (name == "AddAccessory" || name == "ResetAccessory") {
        // from_chars leaves the id untouched when the text does not start with a number, so "7"
        // looks up dress 7 and "hat" looks up -1.
        int32_t id = -1;
        std::from_chars(first.data(), first.data() + first.size(), id);
        inWardrobe("dress id", wardrobe && wardrobe->GetDressByID(id));
    }
}

/// A graphic choice shows one card per answer, the picture of the item the answer names: an answer that is
/// no item's name has no card, and a line without answers leaves the reader nothing to pick.
void CheckGraphicChoices(Checker& c, const std::string& where, const json& story, const LibBook& book) {
    for (const GraphicChoice& choice : GraphicChoices(story)) {
        const std::string line = "ShowGraphicChoices(" + choice.cardBack + ")";
        if (choice.answers.empty()) c.Fault(where, line + " has no answers on its line");
        for (const std::optional<std::string>& answer : choice.answers) {
            if (!answer) {
                c.Fault(where, "an answer of " + line + " is made while the story runs, so it names no item for certain");
            } else if (!IsItem(book, *answer)) {
                c.Fault(where, "answer \"" + *answer + "\" of " + line + " is not an item of the library");
            }
        }
    }
}

// Tags are taken from the whole compiled story, spoken lines from its "root" member; a story
// without that member has only its tags and graphic choices checked.
void CheckChapter(Checker& c, const std::string& where, const json& story, const LibBook& book, const LibChar* wardrobe) {
    for (const std::string& tag : CompiledTags(story)) CheckTag(c, where, book, wardrobe, BookParser::BookParserImpl::ParseTag(tag));
    CheckGraphicChoices(c, where, story, book);
    std::vector<std::string> lines;
    if (story.contains("root")) WalkLines(story.at("root"), lines);
    for (const std::string& line : lines) {
        const BookParser::Line parsed = BookParser::BookParserImpl::ParseLine(line);
        // A line that parses without a speaker's name is accepted as it is.
        if (!parsed.name.empty() && !LibBookHelper::GetCharacter(book, parsed.name)) {
            c.Fault(where, "speaker \"" + parsed.name + "\" is not in the library");
        }
    }
}

// The result points into the library's own list and is valid while that list is unchanged. Null
// means that no character has the id, and the checks accept null.
const LibChar* WardrobeOf(const LibraryData& library, const LibBook& book) {
    for (const LibChar& character : library.characters.characters) {
        if (character.id == book.dressesCharacterId) return &character;
    }
    return nullptr;
}

} // namespace

BuiltBook ReadBuiltBook(const fs::path& bookFile, const fs::path& resources, const fs::path& bundles) {
    BuiltBook built;
    built.description = bookFile.string();
    // The library is derived afresh from the description, not loaded from the resources folder, so
    // the description has to be the one the content was built from for paths and keys to match.
    built.library = ReadBookDescription(bookFile).library;
    built.packageFile = (resources / "LocalizationPackage.json").string();
    built.package = ReadJson(resources / "LocalizationPackage.json");
    for (const LibBook& book : built.library.books.books) {
        for (const LibChapter& chapter : book.chapters) {
            for (const auto& ink : chapter.inkByLanguage) {
                const std::string path = ink.inkPath.value_or("");
                built.chapters.emplace_back((resources / path).string(), ReadJson(resources / path));
            }
        }
    }
    const fs::path catalogueFile = bundles / "catalogue.json";
    std::ifstream in(catalogueFile);
    std::ostringstream text;
    text << in.rdbuf();
    // One try covers the catalogue and the reading of its bundles, so a bundle that fails to open
    // is also reported under the catalogue's path, with the exception's own text after it.
    try {
        built.catalogue = assets::Catalogue::Parse(text.str());
        for (const auto& [name, bundle] : built.catalogue.bundles()) {
            auto reader = assets::BundleReader::OpenFile(bundles / bundle.file);
            for (const std::string& entry : reader->names()) {
                // The suffix is 14 characters long: "hero.template.json" has 18, so the comparison
                // starts at 4. The length test comes first because the unsigned subtraction would
                // wrap round for a shorter name.
                if (entry.size() < 14 || entry.compare(entry.size() - 14, 14, ".template.json") != 0) continue;
                const json entryJson = json::parse(reader->Read(entry), nullptr, false);
                if (!entryJson.is_discarded() && entryJson.value("builder", "") == "StageCharacter") {
                    built.characterTemplates.push_back(entryJson.value("data", json::object()));
                }
            }
        }
    } catch (const std::exception& e) {
        throw DescriptionError(catalogueFile.string() + ": " + e.what());
    }
    return built;
}

std::vector<std::string> CheckBook(const BuiltBook& built) {
    Checker c{built, {}, {}};
    for (const LibBook& book : built.library.books.books) {
        const LibChar* wardrobe = WardrobeOf(built.library, book);
        CheckLibrary(c, book, wardrobe);
        // The chapters are one list that is not split by book. This fits because
        // ReadBookDescription puts exactly one book into the library; with a second one, each
        // chapter would be checked against both.
        for (const auto& [where, story] : built.chapters) CheckChapter(c, where, story, book, wardrobe);
    }
    return c.faults;
}

} // namespace Quorvane::Talewind::BookTools
