#pragma once
// The whole content library in memory, and the root records of its six files.
#include "ink/RecordJson.h"
#include "ink/library/LibBook.h"
#include "ink/library/LibChar.h"
#include "ink/library/LibOffer.h"
#include "ink/library/LibProfileMigration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// "library_chars.json".
struct LibChars {
    std::vector<LibChar> characters;
    TALEWIND_RECORD_FIELDS(LibChars, characters)
    bool operator==(const LibChars&) const = default;
};

/// "library_books.json".
struct LibBooks {
    std::vector<LibBook> books;
    TALEWIND_RECORD_FIELDS(LibBooks, books)
    bool operator==(const LibBooks&) const = default;
};

/// "library_offers.json". A file without "offers" has no list at all; the lookups and walks over
/// offers take a missing list as empty.
struct LibOffers {
    std::optional<std::vector<LibOffer>> offers;

    /// The list, or an empty one when there is none.
    const std::vector<LibOffer>& List() const;

    TALEWIND_RECORD_FIELDS(LibOffers, offers)
    bool operator==(const LibOffers&) const = default;
};

/// "library_profile_migrations.json".
struct LibProfileMigrations {
    std::vector<LibProfileMigration> migrations;
    TALEWIND_RECORD_FIELDS(LibProfileMigrations, migrations)
    bool operator==(const LibProfileMigrations&) const = default;
};

/// The start book for devices with at least that much memory.
struct BookBySystemMemory {
    /// Device memory in megabytes.
    int32_t minMemoryCount = 0;
    int32_t bookId = -1;
    TALEWIND_RECORD_FIELDS(BookBySystemMemory, minMemoryCount, bookId)
    bool operator==(const BookBySystemMemory&) const = default;
};

/// "library_common.json".
struct LibCommonConfig {
    int32_t payedAnswerCost = 0;
    int32_t expensiveAnswerCost = 0;
    std::optional<std::string> AssetBundleVersion;
    /// The book to open first when the memory rule gives none.
    int32_t fallbackStartBookID = 0;
    /// Listed from the largest memory size down.
    std::vector<BookBySystemMemory> booksByMemory;

    /// The book of the first entry whose memory size the device has; -1 when none.
    int32_t GetBookByMemory() const;

    TALEWIND_RECORD_FIELDS(LibCommonConfig, payedAnswerCost, expensiveAnswerCost, AssetBundleVersion,
                           fallbackStartBookID, booksByMemory)
    bool operator==(const LibCommonConfig&) const = default;
};

struct LibraryData {
    /// "version.json".
    struct Version {
        int32_t version = 1;
        TALEWIND_RECORD_FIELDS(Version, version)
        bool operator==(const Version&) const = default;
    };

    int32_t version = 1;
    /// The library-wide wardrobe defaults; no file fills them.
    LibCharDresses dresses;
    LibChars characters;
    LibBooks books;
    LibOffers offers;
    LibProfileMigrations profileMigrations;
    LibCommonConfig commonConfig;

    bool operator==(const LibraryData&) const = default;
};

} // namespace Quorvane::Talewind
