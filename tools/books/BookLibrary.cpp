/*
 * Turns a book's JSON description into library records and localisation terms, and writes both out
 * for the game. ReadBookDescription passes one Reader through the Add functions; it fetches
 * members, stops at the first fault it finds and gathers the terms on the way. Names become ids or
 * list positions as they are read, so order matters: wardrobes come before the book that picks
 * one, dresses and hairs before the sets and defaults that name them, parameters before chapters.
 * WriteBookContent saves the library and merges the terms into the contents of a base package.
 */
#include "books/BookLibrary.h"

#include "engine/AtomicFile.h"
#include "ink/RecordJson.h"
#include "ink/library/LibraryLoader.h"

#include <fstream>
#include <sstream>

namespace Quorvane::Talewind::BookTools {

namespace fs = std::filesystem;
using nlohmann::json;
using Terms = ::Talewind::Localization::LocalizationPackage::Terms;

// The suffix keys the texts inside a description and ends the names of chapter sources, the number
// goes into library records, and the name keys the localisation terms and appears in messages.
// Adding a language makes its texts and chapter sources mandatory for the book. The list is built
// once, so the returned reference stays valid.
const std::vector<BookLanguage>& BookLanguages() {
    static const std::vector<BookLanguage> languages = {{"en", 10, "English"}, {"ru", 30, "Russian"}};
    return languages;
}

namespace {

/// One reading of a description: its path for the messages, the book's folder name and the terms made.
class Reader {
public:
    Reader(fs::path file, std::string book) : _file(std::move(file)), _book(std::move(book)) {}

    // Marked noreturn because callers rely on it: they dereference an iterator or pointer right
    // after the failing branch, and ReadHairColor ends in this call without returning a value.
    [[noreturn]] void Fail(const std::string& what) const { throw DescriptionError(_file.string() + ": " + what); }

    // The reference points into `object`, so it lives no longer than the parsed description does.
    const json& Member(const json& object, const char* name, const std::string& where) const {
        auto found = object.find(name);
        if (found == object.end()) Fail(where + " has no \"" + name + "\"");
        return *found;
    }
    std::string Text(const json& object, const char* name, const std::string& where) const {
        const json& value = Member(object, name, where);
        if (!value.is_string()) Fail(where + ": \"" + name + "\" is not a text");
        return value.get<std::string>();
    }
    // A member of the wrong type gives the fallback just as a missing one does; use Text where a
    // mistake has to stop the build.
    std::string TextOr(const json& object, const char* name, const std::string& fallback) const {
        auto found = object.find(name);
        return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
    }
    // Only a missing member gives the fallback. One that is present must be written as an integer:
    // 3 is accepted, while 3.0 and "3" fail.
    int32_t Number(const json& object, const char* name, int32_t fallback, const std::string& where) const {
        auto found = object.find(name);
        if (found == object.end()) return fallback;
        if (!found->is_number_integer()) Fail(where + ": \"" + name + "\" is not a whole number");
        return found->get<int32_t>();
    }
    const json& List(const json& object, const char* name, const std::string& where) const {
        // Static, so that the reference returned for a missing list outlives the call. Callers can
        // loop over an optional list without testing for it.
        static const json empty = json::array();
        auto found = object.find(name);
        if (found == object.end()) return empty;
        if (!found->is_array()) Fail(where + ": \"" + name + "\" is not a list");
        return *found;
    }

    /// Adds the texts of `object`.`name` (one per language) under `key` and gives the key.
    std::string Localized(const json& object, const char* name, const std::string& key, const std::string& where) {
        // Every language must have a non-empty text, because the library record keeps nothing but
        // the key and the texts are found through it later. For the title of a book in folder
        // Dawn, the term "Book/Dawn/Title" receives one entry for English and one for Russian.
        const json& texts = Member(object, name, where);
        for (const auto& language : BookLanguages()) {
            auto text = texts.find(language.suffix);
            if (text == texts.end() || !text->is_string() || text->get<std::string>().empty()) {
                Fail(where + ": \"" + name + "\" has no " + language.name + " text");
            }
            terms[key][language.name] = text->get<std::string>();
        }
        return key;
    }
    /// The key of a book text: "Book/BOOK/" and the rest.
    std::string Key(const std::string& rest) const { return "Book/" + _book + "/" + rest; }

    const fs::path& file() const { return _file; }
    const std::string& book() const { return _book; }
    // Filled by Localized and moved out at the end of ReadBookDescription, so nothing may add a
    // text after that.
    Terms terms;

private:
    fs::path _file;
    std::string _book;
};

/// A record of the library's own JSON form (offers, migrations) with the next free id of its list.
template <class T>
void AddRecord(Reader& reader, const json& value, std::vector<T>& list, const std::string& where) {
    T record;
    try {
        // The value goes back to text because RecordJson parses its own form; its read errors are
        // given the description's path and the record's place.
        RecordJson::Read(RecordJson::Parse(value.dump()), record);
    } catch (const RecordJson::ReadError& e) {
        reader.Fail(where + ": " + e.what());
    }
    // Set after the record has been read, so an id written in the description is replaced, and
    // before the push, while the list holds just the earlier records.
    record.id = LibID::GenID(&list);
    list.push_back(std::move(record));
}

// The same skin serves the wardrobe and the game view, since a description gives one skin for each
// part.
SpritePart Part(const std::string& name, const std::string& skin) {
    SpritePart part;
    part.name = name;
    part.wardrobeSkin = skin;
    part.gameSkin = skin;
    return part;
}

// Called once each for bodies, wears and accessories, which share a single list and differ in
// their type. The position in the description decides the order of the records.
void AddDresses(Reader& reader, const json& wardrobe, const char* list, LibCharDress::DressType type,
                LibCharDresses& dresses, const std::string& where) {
    for (const json& item : reader.List(wardrobe, list, where)) {
        LibCharDress dress(dresses.dresses);
        dress.type = type;
        dress.name = reader.Text(item, "name", where + " " + list);
        const std::string at = where + " dress " + *dress.name;
        // Names must be unique across the three kinds together, because sets and defaults look a
        // dress up by name alone: a body and an accessory both called "Plain" are refused. The
        // test runs before the push, so a dress does not meet itself.
        if (dresses.dresses.end() != std::find_if(dresses.dresses.begin(), dresses.dresses.end(),
                                                   [&](const LibCharDress& d) { return d.name == dress.name; })) {
            reader.Fail(at + " is named twice");
        }
        dress.price = reader.Number(item, "price", 0, at);
        // A dress that gives no layer gets -1, and one without a price gets 0.
        dress.layer = reader.Number(item, "layer", -1, at);
        dress.arts.push_back(Part(*dress.name, reader.Text(item, "skin", at)));
        dresses.dresses.push_back(std::move(dress));
    }
}

LibCharHair::HairColor ReadHairColor(Reader& reader, const std::string& name, const std::string& where) {
    // The position in this array is cast to the enum, so the order has to match HairColor: "Red"
    // is found at 3 and becomes the value 3. The match is case-sensitive. A new colour needs a
    // place here, a higher loop bound and a mention in the message.
    static const char* names[] = {"Blonde", "Brown", "Dark", "Red", "Gray", "Pink"};
    for (int32_t i = 0; i < 6; ++i) {
        if (name == names[i]) return static_cast<LibCharHair::HairColor>(i);
    }
    reader.Fail(where + ": \"" + name + "\" is no hair colour (Blonde, Brown, Dark, Red, Gray, Pink)");
}

void AddHairs(Reader& reader, const json& wardrobe, LibCharDresses& dresses, const std::string& where) {
    for (const json& item : reader.List(wardrobe, "hairs", where)) {
        LibCharHair hair(dresses.hairs);
        hair.name = reader.Text(item, "name", where + " hairs");
        const std::string at = where + " hair " + *hair.name;
        hair.price = reader.Number(item, "price", 0, at);
        for (const json& colour : reader.List(item, "colors", at)) {
            LibCharHair::Color color;
            color.color = ReadHairColor(reader, reader.Text(colour, "color", at), at);
            color.price = reader.Number(colour, "price", 0, at);
            // Each colour carries its own skin, while the part keeps the name of the hair, so the
            // colours of one hair differ by skin and not by part name.
            color.spines.push_back(Part(*hair.name, reader.Text(colour, "skin", at)));
            hair.colors.push_back(std::move(color));
        }
        // A missing "colors" list reads as an empty one, so this catches both cases. A hair
        // without a colour could not supply the colour that the defaults must pick.
        if (hair.colors.empty()) reader.Fail(at + " has no colours");
        dresses.hairs.push_back(std::move(hair));
    }
}

// Turns a name from the description into the id that library records refer to. It searches the
// dresses added so far, so it may be called only once bodies, wears and accessories are in.
int32_t DressId(Reader& reader, const LibChar& character, const std::string& name, const std::string& where) {
    const LibCharDress* dress = character.GetDressByName(name);
    if (!dress) reader.Fail(where + " names no dress '" + name + "'");
    return dress->id;
}

int32_t HairId(Reader& reader, const LibChar& character, const std::string& name, const std::string& where) {
    const LibCharHair* hair = character.GetHairByName(name);
    if (!hair) reader.Fail(where + " names no hair '" + name + "'");
    return hair->id;
}

// Both lists of a set are optional, but each name in them must already belong to this wardrobe.
// The set stores ids, so it does not depend on the names afterwards.
void AddSets(Reader& reader, const json& wardrobe, LibChar& character, const std::string& where) {
    for (const json& item : reader.List(wardrobe, "sets", where)) {
        LibCharDressSet set(character.dresses.sets);
        set.name = reader.Text(item, "name", where + " sets");
        const std::string at = where + " set " + *set.name;
        for (const json& dress : reader.List(item, "dresses", at)) set.dresses.push_back(DressId(reader, character, dress.get<std::string>(), at));
        for (const json& hair : reader.List(item, "hairs", at)) set.hairs.push_back(HairId(reader, character, hair.get<std::string>(), at));
        character.dresses.sets.push_back(std::move(set));
    }
}

// Picks what the character has on at first. Body, wear, hair and hair colour are required; without
// an accessory, the record's field keeps its initial value.
void AddDefaults(Reader& reader, const json& wardrobe, LibChar& character, const std::string& where) {
    const json& defaults = reader.Member(wardrobe, "defaults", where);
    const std::string at = where + " defaults";
    character.defaultBodyID = DressId(reader, character, reader.Text(defaults, "body", at), at);
    character.defaultDressID = DressId(reader, character, reader.Text(defaults, "wear", at), at);
    const std::string accessory = reader.TextOr(defaults, "accessory", "");
    if (!accessory.empty()) character.defaultAccessoryID = DressId(reader, character, accessory, at);
    character.defaultHairID = HairId(reader, character, reader.Text(defaults, "hair", at), at);
    // The id was taken from this same character a line earlier, so the lookup finds the hair and
    // the loop below uses it without a null test.
    const LibCharHair* hair = character.GetHairByID(character.defaultHairID);
    const auto color = ReadHairColor(reader, reader.Text(defaults, "hairColor", at), at);
    // The default is stored as a position in the hair's own colour list, not as the enum value:
    // with the colours Brown and Red, a default of "Red" gives 1 although its enum value is 3.
    // Reordering a hair's colours therefore changes what a stored index means.
    for (size_t i = 0; i < hair->colors.size(); ++i) {
        if (hair->colors[i].color == color) {
            character.defaultHairColorIdx = static_cast<int32_t>(i);
            return;
        }
    }
    // Reached when the colour is a valid one but this hair does not offer it.
    reader.Fail(at + ": hair '" + *hair->name + "' has no colour " + reader.Text(defaults, "hairColor", at));
}

void AddWardrobes(Reader& reader, const json& description, LibraryData& library) {
    for (const json& wardrobe : reader.List(description, "wardrobes", "the description")) {
        LibChar character(library.characters.characters);
        character.name = reader.Text(wardrobe, "name", "a wardrobe");
        const std::string where = "wardrobe " + character.name;
        const std::string model = reader.Text(wardrobe, "model", where);
        // One model serves as the figure both in the wardrobe and in the game.
        character.dresses.wardrobePrefab = model;
        character.dresses.gamePrefab = model;
        AddDresses(reader, wardrobe, "bodies", LibCharDress::DressType::Body, character.dresses, where);
        AddDresses(reader, wardrobe, "wears", LibCharDress::DressType::Wear, character.dresses, where);
        AddDresses(reader, wardrobe, "accessories", LibCharDress::DressType::Accessory, character.dresses, where);
        AddHairs(reader, wardrobe, character.dresses, where);
        // Sets and defaults resolve names against the lists filled by the calls above, so they
        // have to stay last.
        AddSets(reader, wardrobe, character, where);
        AddDefaults(reader, wardrobe, character, where);
        // The character is built as a local and joins the library when complete; it is moved from
        // here on and must not be read again.
        library.characters.characters.push_back(std::move(character));
    }
}

// Characters' names are stored in the record itself, by language number, and do not go through the
// localisation terms. Each language needs a text, but unlike Localized this accepts an empty one.
void AddCharacters(Reader& reader, const json& description, LibBook& book) {
    for (const json& item : reader.List(description, "characters", "the description")) {
        LibCharacter character;
        character.name = reader.Text(item, "name", "a character");
        const std::string where = "character " + *character.name;
        character.spineName = reader.Text(item, "spineName", where);
        character.icon = reader.Text(item, "icon", where);
        const json& names = reader.Member(item, "names", where);
        for (const auto& language : BookLanguages()) {
            auto name = names.find(language.suffix);
            if (name == names.end() || !name->is_string()) reader.Fail(where + ": \"names\" has no " + language.name + " name");
            character.names.push_back({language.number, name->get<std::string>()});
        }
        book.characters.push_back(std::move(character));
    }
}

void AddItems(Reader& reader, const json& description, LibBook& book) {
    for (const json& entry : reader.List(description, "items", "the description")) {
        LibItem item;
        item.name = reader.Text(entry, "name", "an item");
        const std::string where = "item " + *item.name;
        // Only the exact word "Choice" selects that type; a missing type or any other text gives
        // Memories.
        item.type = reader.TextOr(entry, "type", "Memories") == "Choice" ? LibItem::Type::Choice : LibItem::Type::Memories;
        item.icon = reader.Text(entry, "icon", where);
        item.chapter = reader.Number(entry, "chapter", 0, where);
        item.knot = reader.TextOr(entry, "knot", "");
        // The item's name is part of both keys, so two items with one name would write to the same
        // terms.
        item.title = reader.Localized(entry, "title", reader.Key("Item/" + *item.name + "/Title"), where);
        item.description = reader.Localized(entry, "description", reader.Key("Item/" + *item.name + "/Description"), where);
        book.items.push_back(std::move(item));
    }
}

// Has to run before AddChapters, which makes a resume in each chapter from the parameters found
// here.
void AddParameters(Reader& reader, const json& description, LibBook& book) {
    for (const json& entry : reader.List(description, "parameters", "the description")) {
        BookBaseParameter parameter;
        parameter.parameter = reader.Text(entry, "parameter", "a parameter");
        const std::string where = "parameter " + parameter.parameter;
        parameter.icon = reader.Text(entry, "icon", where);
        parameter.name = reader.Localized(entry, "name", reader.Key("Parameter/" + parameter.parameter), where);
        book.parameters.push_back(parameter);
    }
}

void AddChapters(Reader& reader, const json& description, LibBook& book) {
    for (const json& entry : reader.List(description, "chapters", "the description")) {
        LibChapter chapter;
        const std::string name = reader.Text(entry, "name", "a chapter");
        const std::string where = "chapter " + name;
        chapter.name = name;
        chapter.title = reader.Localized(entry, "title", reader.Key(name + "/Title"), where);
        chapter.description = reader.Localized(entry, "description", reader.Key(name + "/Description"), where);
        chapter.wardbrobeLocation = reader.Text(entry, "wardrobeLocation", where);
        for (const json& bundle : reader.List(entry, "bundles", where)) chapter.bundles.push_back(bundle.get<std::string>());
        for (const auto& language : BookLanguages()) {
            const std::string title = name + "." + language.suffix;
            // The ink sources are expected beside the description. For a chapter ch1, both
            // ch1.en.ink and ch1.ru.ink must exist, so a missing translation stops the reading
            // here and not when the game looks for the compiled chapter.
            if (!fs::exists(reader.file().parent_path() / (title + ".ink"))) {
                reader.Fail(where + " has no " + language.name + " source " + title + ".ink");
            }
            // This is the compiled story's path relative to the resources folder, for example
            // "Books/Dawn/ch1.en.json"; the content build has to put its output there.
            chapter.inkByLanguage.push_back({language.number, title, "Books/" + reader.book() + "/" + title + ".json"});
        }
        // Every chapter gets one resume for each parameter of the book, in the same order. It
        // reuses the key of the parameter's name, so no further text is needed.
        for (const auto& parameter : book.parameters) {
            LibChapterResume resume;
            resume.name = parameter.parameter;
            resume.desc = parameter.name;
            resume.parameter = parameter.parameter;
            chapter.resumes.push_back(resume);
        }
        book.chapters.push_back(std::move(chapter));
    }
    // A missing "chapters" list reads as empty and ends up here too.
    if (book.chapters.empty()) reader.Fail("the book has no chapters");
}

// The library must already hold the wardrobes. The returned book is not yet in the library, so the
// id used when the description gives none is generated from the books before it.
LibBook ReadBook(Reader& reader, const json& description, const LibraryData& library) {
    LibBook book(reader.Number(description, "id", LibID::GenID(&library.books.books), "the description"));
    book.name = reader.Localized(description, "title", reader.Key("Title"), "the book");
    book.title = book.name;
    book.description = reader.Localized(description, "description", reader.Key("Description"), "the book");
    const json& covers = reader.Member(description, "covers", "the book");
    book.covers = {reader.Text(covers, "bookshelf", "covers"), reader.Text(covers, "window", "covers"),
                   reader.Text(covers, "loadingCover", "covers"), reader.Text(covers, "loadingAnimCover", "covers")};
    book.art = book.covers.bookshelf;
    const json& art = reader.Member(description, "coverArt", "the book");
    for (const auto& language : BookLanguages()) book.coversInfo.push_back({language.number, reader.Text(art, language.suffix, "coverArt")});
    book.bookRootPath = reader.book();
    book.assetFolder = reader.book();
    book.itemsAtlasName = reader.Text(description, "itemsAtlas", "the book");
    // The bundle of the items is addressed by the atlas's own name, so a single member of the
    // description sets both.
    book.itemsBundle = book.itemsAtlasName;
    const std::string wardrobe = reader.Text(description, "wardrobe", "the book");
    // The pointer is used only to copy the id below. That id is the book's link to its wardrobe,
    // which is why an unknown name has to fail here.
    const LibChar* wearer = nullptr;
    for (const auto& character : library.characters.characters) {
        if (character.name == wardrobe) wearer = &character;
    }
    if (!wearer) reader.Fail("the book's wardrobe '" + wardrobe + "' is no wardrobe of the description");
    book.dressesCharacterId = wearer->id;
    AddParameters(reader, description, book);
    AddCharacters(reader, description, book);
    AddItems(reader, description, book);
    AddChapters(reader, description, book);
    return book;
}

// Requires an object at the top, since callers go on to look up members by name. A file holding a
// valid JSON list is refused as well.
json ReadJsonFile(const fs::path& file, const char* what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DescriptionError(file.string() + ": " + what + " cannot be read");
    json value = json::parse(in, nullptr, false);
    if (value.is_discarded() || !value.is_object()) throw DescriptionError(file.string() + ": " + what + " is not a JSON object");
    return value;
}

} // namespace

BookContent ReadBookDescription(const fs::path& file) {
    const json description = ReadJsonFile(file, "the book's description");
    // The book is named after the folder its description lies in: data/books/Dawn/book.json gives
    // "Dawn". The path therefore has to include that folder.
    Reader reader(file, file.parent_path().filename().string());
    BookContent content;
    LibraryData& library = content.library;
    AddWardrobes(reader, description, library);
    library.books.books.push_back(ReadBook(reader, description, library));
    // The list of offers is optional in the library; it is created even when the description has
    // none, so the dereference in the loop below is valid.
    library.offers.offers.emplace();
    for (const json& offer : reader.List(description, "offers", "the description")) AddRecord(reader, offer, *library.offers.offers, "offer");
    for (const json& migration : reader.List(description, "migrations", "the description"))
        AddRecord(reader, migration, library.profileMigrations.migrations, "migration");
    // Without a "common" member the configuration keeps its initial values.
    if (auto common = description.find("common"); common != description.end()) {
        try {
            RecordJson::Read(RecordJson::Parse(common->dump()), library.commonConfig);
        } catch (const RecordJson::ReadError& e) {
            reader.Fail(std::string("common: ") + e.what());
        }
    }
    content.terms = std::move(reader.terms);
    return content;
}

void WriteBookContent(const BookContent& content, const fs::path& basePackage, const fs::path& resources) {
    // The library is written first, so a failure in the package below leaves the new library
    // beside the former package. Build again after an error before using the folder.
    LibraryLoader::Save(content.library, resources / LibraryLoader::kFolder);
    json package = ReadJsonFile(basePackage, "the localisation package");
    json& terms = package["terms"];
    for (const auto& [key, texts] : content.terms) {
        // A key already in the base package is refused instead of overwritten. The base must
        // therefore be kept apart from the output: if the merged package were used as the base,
        // the next run would stop at the first key of the book.
        if (terms.contains(key)) throw DescriptionError(basePackage.string() + ": already holds the book's key " + key);
        for (const auto& [language, text] : texts) terms[key][language] = text;
    }
    std::string error;
    const fs::path out = resources / "LocalizationPackage.json";
    if (!engine::AtomicFile::Write(out, package.dump(1), error)) throw DescriptionError(out.string() + ": " + error);
}

} // namespace Quorvane::Talewind::BookTools
