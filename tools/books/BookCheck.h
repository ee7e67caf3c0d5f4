#pragma once
// The consistency check of an ink book's built content: every address its library or a tag names
// (characters, locations, cutscenes, wings, the items atlas, covers, music, sounds, the wardrobe
// figure, bundles) is in the catalogue; every localisation key the library names has a text in each of
// the book's languages; every speaker, item, dress set, dress and hair named in the ink is in the library,
// and every answer of a graphic choice names an item.
#include "assets/Catalogue.h"
#include "books/BookLibrary.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane::Talewind::BookTools {

struct BuiltBook {
    std::string description;                 // the description's path, in messages
    LibraryData library;
    nlohmann::json package;                  // the localisation package: {"terms": {key: {language: text}}}
    std::string packageFile;
    /// Each compiled chapter with the path it is named by in messages.
    std::vector<std::pair<std::string, nlohmann::json>> chapters;
    assets::Catalogue catalogue;
    /// The stage character templates packed in the bundles (their "data"), for the wings they name.
    std::vector<nlohmann::json> characterTemplates;
};

/// Reads what the content build made of the book: the description `bookFile`, the resources folder
/// (LocalizationPackage.json and the compiled chapters the library names) and the bundles folder
/// (catalogue.json and the bundles). Throws DescriptionError for what cannot be read.
BuiltBook ReadBuiltBook(const std::filesystem::path& bookFile, const std::filesystem::path& resources,
                        const std::filesystem::path& bundles);

/// One message per fault, each starting with the file it concerns; empty when the book is consistent.
std::vector<std::string> CheckBook(const BuiltBook& book);

} // namespace Quorvane::Talewind::BookTools
