#pragma once
// The content library of an ink book made from its description (data/books/BOOK/book.json, the format
// is in data/books/README.md): the six library files' records with ids given in order from the next
// free id of each list, and the localisation terms of the book's titles, descriptions and names in every
// language.
#include "content/localisation/LocalizationPackage.h"
#include "ink/library/LibraryData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Quorvane::Talewind::BookTools {

/// A description that does not make a library; what() starts with the description's path.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BookContent {
    LibraryData library;
    ::Talewind::Localization::LocalizationPackage::Terms terms;
};

/// The languages a book is written in: the suffix of its chapter files, the system-language number and
/// the localisation package's language name.
struct BookLanguage {
    const char* suffix;
    int32_t number;
    const char* name;
};
const std::vector<BookLanguage>& BookLanguages();

/// Reads the description in `file`; the book's folder name is the folder holding it, and every chapter
/// must have its ink source there in each language. Throws DescriptionError.
BookContent ReadBookDescription(const std::filesystem::path& file);

/// Writes the library's six files into `resources`/Configs through the library's own writer, and
/// `resources`/LocalizationPackage.json: the terms of `basePackage` with the book's terms added.
/// Throws DescriptionError (or LibraryLoadError for a file that cannot be written).
void WriteBookContent(const BookContent& content, const std::filesystem::path& basePackage,
                      const std::filesystem::path& resources);

} // namespace Quorvane::Talewind::BookTools
