/*
 * Holds the current library behind a shared pointer and answers lookups by id from it. Loading or
 * linking swaps in a new LibraryData instead of refilling the old one, so holders of a shared
 * handle keep the library they were given, while plain pointers from the lookups do not keep it
 * alive.
 */
#include "ink/library/LibraryManager.h"

#include "engine/Debug.h"
#include "ink/library/LibraryLoader.h"

#include "ink/library/FirstMatch.h"

namespace Quorvane::Talewind {

LibraryManager::LibraryManager() : _data(std::make_shared<LibraryData>()) {}

void LibraryManager::Initialize() {
    try {
        Load();
    } catch (const LibraryLoadError& e) {
        engine::Debug::LogError(std::string("[LibraryManager] Can't load the content library: ") + e.what());
    }
}

void LibraryManager::Load() {
    // LibraryLoader::Load finishes before the assignment, so a throw leaves both _data and _loaded
    // as they were.
    _data = std::make_shared<LibraryData>(LibraryLoader::Load());
    _loaded = true;
}

const LibBook* LibraryManager::GetBookByID(int32_t id) const { return FirstWithId(_data->books.books, id); }

const LibChar* LibraryManager::GetCharByID(int32_t id) const { return FirstWithId(_data->characters.characters, id); }

const LibOffer* LibraryManager::GetOfferByID(int32_t id) const { return FirstWithId(_data->offers.List(), id); }

const LibProfileMigration* LibraryManager::GetProfileMigrationByID(int32_t id) const {
    return FirstWithId(_data->profileMigrations.migrations, id);
}

std::shared_ptr<LibBook> LibraryManager::ShareBook(int32_t id) const {
    LibBook* book = FirstWithId(_data->books.books, id);
    if (!book) return nullptr;
    // The aliasing constructor points at the book but shares ownership of the whole library, so
    // the book is not copied.
    return std::shared_ptr<LibBook>(_data, book);
}

void LibraryManager::LinkData(LibraryData data) {
    _data = std::make_shared<LibraryData>(std::move(data));
    _loaded = true;
}

void LibraryManager::Save(const std::filesystem::path& folder) const { LibraryLoader::Save(*_data, folder); }

void LibraryManager::Save() const { LibraryLoader::Save(*_data); }

} // namespace Quorvane::Talewind
