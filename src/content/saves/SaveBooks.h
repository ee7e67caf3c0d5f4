#pragma once
// All node-book progress on the device: per book its status record and its save, plus the book chosen.
// Stored as JSON in the encrypted preference "BooksPreference"; the game scene keeps a second instance
// as its working copy. Entries are never removed.
#include "content/localisation/Language.h"
#include "content/saves/SaveBook.h"
#include "foundation/utilities/SerializedDateTime.h"

namespace Talewind::Game {

/// One book's status, shared by ink and node books.
class SaveBookInfo {
public:
    /// When the save was last uploaded (UTC); earliest time until then.
    Nimbrel::Utilities::SerializedDateTime send;
    /// When the save last changed on the device (UTC).
    Nimbrel::Utilities::SerializedDateTime modify;
    bool bookFirstEntrance = true;
    Localization::Language language = Localization::Language::Russian;
    int32_t currentChapterIndex = 0;
    bool isComingSoon = false;
    float rating = 0;
    /// Seconds.
    float readTime = 0;
    int32_t availableChapters = 0;
    bool showReward = false;
    int32_t reward = 0;
    bool isAdultRatePassed = false;

    Nimbrel::Utilities::SerializedDateTime& Send() { return send; }
    Nimbrel::Utilities::SerializedDateTime& Modify() { return modify; }
    /// The save changed since it was last uploaded (modify strictly later than send).
    bool NeedsUpload() const { return modify.value > send.value; }

    NIMBREL_RECORD(SaveBookInfo, send, modify, bookFirstEntrance, language, currentChapterIndex, isComingSoon, rating,
                   readTime, availableChapters, showReward, reward, isAdultRatePassed)
};

class SaveBooks {
public:
    using BookInfos = Nimbrel::Utilities::SerializedDictionary<Books::Book::Item, SaveBookInfo>;
    using Books = Nimbrel::Utilities::SerializedDictionary<Game::Books::Book::Item, SaveBook>;

    BookInfos bookInfos;
    Books books;
    Game::Books::Book::Item currentBookItem;

    /// The book's status, created with its defaults and stored when missing; change it in place. The
    /// reference stays valid while this object lives.
    SaveBookInfo& GetBookInfo(const Game::Books::Book::Item& bookItem) { return bookInfos[bookItem]; }
    /// The book's save, created empty and stored when missing.
    SaveBook& Get(const Game::Books::Book::Item& bookItem) { return books[bookItem]; }
    /// Stores `book` under the key, replacing an existing entry in its place.
    void Set(const Game::Books::Book::Item& bookItem, SaveBook book) { books.insert_or_assign(bookItem, std::move(book)); }

    NIMBREL_RECORD(SaveBooks, bookInfos, books, currentBookItem)
};

} // namespace Talewind::Game
