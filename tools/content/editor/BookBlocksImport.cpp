/*
 * Fills a text-block table from CSV text that comes from an asset or a downloaded sheet. Both
 * routes end in Rebuild, which collects the rows in a new dictionary and swaps it in once the
 * import has succeeded.
 */
#include "content/editor/BookBlocksImport.h"

#include "content/editor/CsvTableImport.h"
#include "content/editor/EditorSettings.h"
#include "content/editor/SpreadsheetSheets.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

namespace Talewind::Editor {

using BookBlocks::BookBlock;
using BookBlocks::BookBlocksData;

void BookBlocksImport::Rebuild(BookBlocksData& data, std::string_view text) {
    // Built apart from data, so a failed import cannot leave a half-filled table, and blocks
    // absent from the text do not linger.
    BookBlocksData::BookBlocksDictionary blocks;
    bool imported = CsvTableImport::Import(
        text, [&blocks](const std::string& key) { return blocks.contains(BookBlock::Item::Of(key)); },
        [&blocks](const std::string& key, const RowTexts& texts) {
            auto block = std::make_shared<BookBlock>();
            // If a row names a language twice, the later text wins.
            for (const auto& [language, value] : texts) block->texts.insert_or_assign(language, value);
            blocks.insert_or_assign(BookBlock::Item::Of(key), std::move(block));
        });
    if (imported) data.bookBlocks = std::move(blocks);
}

void BookBlocksImport::Parse(BookBlocksData& data, const std::string& path) {
    auto asset = engine::Resources::Load(path);
    if (!asset) {
        engine::Debug::LogError("Asset " + path + " not found");
        return;
    }
    Rebuild(data, asset->text);
}

void BookBlocksImport::LoadFromGoogle(BookBlocksData& data, const std::string& tId, const std::string& gId) {
    Rebuild(data, SpreadsheetSheets::Download(tId, gId));
}

void BookBlocksImport::OpenForEdit(const BookBlocksData& data) {
    // Uses the ids stored in the table, not those last passed to LoadFromGoogle.
    EditorSettings::OpenUrl(SpreadsheetSheets::EditUrl(data.tableId, data.tableGId));
}

} // namespace Talewind::Editor
