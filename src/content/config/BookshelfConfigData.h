#pragma once
// One main-screen shelf: its heading and its books, left to right.
#include "content/saves/Keys.h"
#include "foundation/utilities/Record.h"

#include <string>
#include <vector>

namespace Talewind::Configs {

class BookshelfConfigData {
public:
    struct BookItem {
        Game::Books::Book::Item item;
        Game::Books::Book::Item Item() const { return item; }
        NIMBREL_RECORD(BookItem, item)
    };

    /// A localisation key.
    std::string title;
    std::vector<BookItem> bookItems;

    const std::string& Title() const { return title; }
    const std::vector<BookItem>& BookItems() const { return bookItems; }

    NIMBREL_RECORD(BookshelfConfigData, title, bookItems)
};

} // namespace Talewind::Configs
