/*
 * Moves the whole library between its JSON files and a LibraryData. Loading asks the engine's
 * resources for names without an extension, while saving writes ".json" files into a folder. A
 * missing resource, a ReadError and a failed write all leave as a LibraryLoadError that begins
 * with the file's name. Load fills a local library, so a failure part way hands nothing half-read
 * to the caller.
 */
#include "ink/library/LibraryLoader.h"

#include "engine/AtomicFile.h"
#include "engine/Paths.h"
#include "engine/Resources.h"

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

constexpr const char* kVersionFile = "version";
constexpr const char* kCharsFile = "library_chars";
constexpr const char* kBooksFile = "library_books";
constexpr const char* kOffersFile = "library_offers";
constexpr const char* kMigrationsFile = "library_profile_migrations";
constexpr const char* kCommonFile = "library_common";

std::string FileName(const std::string& stem) { return std::string(LibraryLoader::kFolder) + "/" + stem + ".json"; }

// Replaces `record` with the file's record; a JSON null keeps it as it is.
template <class T>
void ReadFile(const std::string& stem, T& record) {
    auto asset = engine::Resources::Load(std::string(LibraryLoader::kFolder) + "/" + stem);
    if (!asset) throw LibraryLoadError(FileName(stem) + ": no such resource");
    try {
        const RecordJson::Json json = RecordJson::Parse(asset->text);
        if (json.is_null()) return;
        // Reading goes into a separate record that is moved over only at the end, so a ReadError
        // leaves `record` untouched.
        T read{};
        RecordJson::Read(json, read);
        record = std::move(read);
    } catch (const RecordJson::ReadError& e) {
        throw LibraryLoadError(FileName(stem) + ": " + e.what());
    }
}

// Minor-character skins list their own "skin" too.
void MergeMinorCharacterSkins(LibChars& chars) {
    for (auto& character : chars.characters) {
        for (auto& dress : character.dresses.dresses) {
            for (auto& part : dress.arts) {
                for (auto& minor : part.minorCharSkins) {
                    if (minor.skin.empty()) continue;
                    // The search keeps the list free of a second copy: skin "a" with skins "b"
                    // gives "b", "a", and merging again changes nothing.
                    if (std::find(minor.skins.begin(), minor.skins.end(), minor.skin) == minor.skins.end()) {
                        minor.skins.push_back(minor.skin);
                    }
                }
            }
        }
    }
}

template <class T>
void WriteFile(const std::filesystem::path& folder, const std::string& stem, const T& record) {
    std::string error;
    if (!engine::AtomicFile::Write(folder / (stem + ".json"), RecordJson::ToText(record), error)) {
        throw LibraryLoadError(FileName(stem) + ": " + error);
    }
}

} // namespace

LibraryData LibraryLoader::Load() {
    LibraryData data;
    // Starts from the library's own default, so a version file that is JSON null leaves the
    // version at 1.
    LibraryData::Version version{data.version};
    ReadFile(kVersionFile, version);
    data.version = version.version;
    ReadFile(kCharsFile, data.characters);
    // Must follow the reading of the characters, which replaces the whole record and would drop
    // earlier merges.
    MergeMinorCharacterSkins(data.characters);
    ReadFile(kBooksFile, data.books);
    ReadFile(kOffersFile, data.offers);
    ReadFile(kMigrationsFile, data.profileMigrations);
    ReadFile(kCommonFile, data.commonConfig);
    return data;
}

void LibraryLoader::Save(const LibraryData& data, const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code form does not throw. A folder that could not be made shows up as a failed
    // write of the migrations file just below.
    std::filesystem::create_directories(folder, ec);
    WriteFile(folder, kMigrationsFile, data.profileMigrations);
    WriteFile(folder, kOffersFile, data.offers);
    WriteFile(folder, kBooksFile, data.books);
    WriteFile(folder, kCharsFile, data.characters);
    WriteFile(folder, kCommonFile, data.commonConfig);
    // Written last: when an earlier file fails, the exception skips this line and the old version
    // number stays, although files already written keep their new content.
    WriteFile(folder, kVersionFile, LibraryData::Version{data.version});
}

std::filesystem::path LibraryLoader::DefaultFolder() { return engine::Paths::resourcesPath() / kFolder; }

} // namespace Quorvane::Talewind
