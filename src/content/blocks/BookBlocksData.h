#pragma once
// A chapter's table of text blocks: block key -> block. Filled in the editor from one CSV sheet
// (tools/content), only read by a player build. Blocks are shared objects: a lookup hands out the
// table's own block.
#include "content/blocks/BookBlock.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <memory>
#include <string>
#include <vector>

namespace Talewind::BookBlocks {

class BookBlocksData {
public:
    using BookBlocksDictionary = Nimbrel::Utilities::SerializedDictionary<BookBlock::Item, std::shared_ptr<BookBlock>>;

    /// Header aliases, as in the localisation table.
    static const std::vector<std::string> LanguageNames;
    static const std::vector<Localization::Language> SystemLanguageNames;

    /// The spreadsheet and sheet of the chapter's texts, and the resource path of its CSV asset.
    std::string tableId;
    std::string tableGId = "0";
    std::string path;
    BookBlocksDictionary bookBlocks;

    const std::string& Path() const { return path; }
    const BookBlocksDictionary& BookBlocks() const { return bookBlocks; }

    /// The block stored under `id` (compared by id text); false and nullptr when absent.
    bool TryGetBlock(const BookBlock::Item& id, std::shared_ptr<const BookBlock>& block) const {
        auto it = bookBlocks.find(id);
        if (it == bookBlocks.end() || !it->second) {
            block = nullptr;
            return false;
        }
        block = it->second;
        return true;
    }

    NIMBREL_RECORD(BookBlocksData, tableId, tableGId, path, bookBlocks)
};

} // namespace Talewind::BookBlocks
