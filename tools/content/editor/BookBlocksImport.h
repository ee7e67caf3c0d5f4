#pragma once
// The editor operations of a chapter's text-block table: the row import of the localisation table
// with block keys, from one CSV asset or one spreadsheet sheet, and opening that sheet for editing.
#include "content/blocks/BookBlocksData.h"

#include <string>
#include <string_view>

namespace Talewind::Editor {

class BookBlocksImport {
public:
    /// Replaces every block with the rows of `text` (a refused header leaves the table unchanged).
    static void Rebuild(BookBlocks::BookBlocksData& data, std::string_view text);
    /// Rebuilds from the CSV asset at `path`, unchanged; a missing asset logs the error
    /// "Asset <path> not found" and leaves the table as it is. Without a path: the table's own.
    static void Parse(BookBlocks::BookBlocksData& data, const std::string& path);
    static void Parse(BookBlocks::BookBlocksData& data) { Parse(data, data.path); }
    /// Rebuilds from the sheet `gId` of the spreadsheet `tId` (an empty text after a failed request).
    static void LoadFromGoogle(BookBlocks::BookBlocksData& data, const std::string& tId, const std::string& gId);
    static void LoadFromGoogle(BookBlocks::BookBlocksData& data) { LoadFromGoogle(data, data.tableId, data.tableGId); }
    static void OpenForEdit(const BookBlocks::BookBlocksData& data);
};

} // namespace Talewind::Editor
