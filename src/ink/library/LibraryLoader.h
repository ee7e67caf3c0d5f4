#pragma once
// Reads and writes the content library's six JSON files, built-in text resources of the folder
// "Configs": "version.json", "library_chars.json", "library_books.json", "library_offers.json",
// "library_profile_migrations.json", "library_common.json" (read in that order). A file whose whole text
// is the JSON null keeps its container's defaults.
#include "ink/library/LibraryData.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Quorvane::Talewind {

/// A library file that is missing or does not read as its record; what() names the file and the reason.
class LibraryLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LibraryLoader {
public:
    /// The resource folder of the files.
    static constexpr const char* kFolder = "Configs";

    /// A new library read from the six files; throws LibraryLoadError when one is missing or broken.
    static LibraryData Load();

    /// Writes the library's files (content editing) into `folder`, in the order migrations, offers, books,
    /// characters, common settings, version; each file is replaced whole. The library-wide wardrobe
    /// defaults are not written. Throws LibraryLoadError naming the file that could not be written.
    static void Save(const LibraryData& data, const std::filesystem::path& folder = DefaultFolder());
    /// The resources' "Configs" folder.
    static std::filesystem::path DefaultFolder();
    /// Nothing to update: the files are read when the library loads.
    static void UpdateConfigs() {}
};

} // namespace Quorvane::Talewind
