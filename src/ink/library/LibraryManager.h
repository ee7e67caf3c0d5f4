#pragma once
// Owns one loaded content library and finds its records by id (first match in file order, nullptr when
// none). Made empty and not loaded; Initialize, Load or LinkData load it, and a later load replaces the
// whole library. The records handed out are the manager's own: valid until the next load, read-only for
// everybody but the content editor.
#include "di/DiContainer.h"
#include "ink/library/LibraryData.h"

#include <filesystem>
#include <memory>

namespace Quorvane::Talewind {

class LibraryManager : public di::IInitializable {
public:
    LibraryManager();

    /// The container's start: Load, or, when it fails, an error naming the file and the reason in the
    /// log and the library left as it was (empty at start), so the shell still starts.
    void Initialize() override;
    /// Reads the six files; throws LibraryLoadError (keeping the previous data) when one fails.
    void Load();
    bool IsLoaded() const { return _loaded; }

    const LibraryData& Data() const { return *_data; }
    /// The library shared with callers that must keep it alive (record handles alias it).
    std::shared_ptr<const LibraryData> SharedData() const { return _data; }
    int32_t Version() const { return _data->version; }
    /// The library-wide wardrobe defaults: premiumPrice 14, paidPrice 1, empty lists.
    const LibCharDresses& Dresses() const { return _data->dresses; }
    const LibBooks& Books() const { return _data->books; }
    const LibOffers& Offers() const { return _data->offers; }
    const LibChars& Characters() const { return _data->characters; }
    const LibProfileMigrations& ProfileMigrations() const { return _data->profileMigrations; }
    const LibCommonConfig& CommonConfig() const { return _data->commonConfig; }

    const LibBook* GetBookByID(int32_t id) const;
    const LibChar* GetCharByID(int32_t id) const;
    /// A library whose offers file has no list has no offers.
    const LibOffer* GetOfferByID(int32_t id) const;
    const LibProfileMigration* GetProfileMigrationByID(int32_t id) const;
    /// The book as a handle that keeps this library alive (for containers and payloads that hold
    /// books by handle; read-only like every record); empty when there is no such book.
    std::shared_ptr<LibBook> ShareBook(int32_t id) const;

    /// Content editing: version + 1, taking a library as the data, writing it back.
    void IncVersion() { ++_data->version; }
    void LinkData(LibraryData data);
    void Save(const std::filesystem::path& folder) const;
    void Save() const;
    /// The data for the content editor to change.
    LibraryData& EditableData() { return *_data; }

private:
    std::shared_ptr<LibraryData> _data;
    bool _loaded = false;
};

} // namespace Quorvane::Talewind
