#pragma once
// The request the assets-loading scene carries out, stored as JSON in "AssetsLoadingInfoPreference".
#include "content/saves/Keys.h"
#include "foundation/utilities/Record.h"

#include <string>

namespace Talewind {

enum class AssetLoadingType : int32_t { Lobby = 0, Chapter = 1, Book = 2 };

class AssetsLoadingInfo {
public:
    AssetLoadingType type = AssetLoadingType::Book;
    int32_t chapterIndex = 0;
    Game::Books::Book::Item bookItem;
    /// The scene loaded once the assets are in.
    std::string nextScenePath;

    NIMBREL_RECORD(AssetsLoadingInfo, type, chapterIndex, bookItem, nextScenePath)
};

} // namespace Talewind
