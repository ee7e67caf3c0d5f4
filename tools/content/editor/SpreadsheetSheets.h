#pragma once
// Addresses of a spreadsheet sheet on the spreadsheet service: its CSV export and its edit page, and
// the blocking download of the export.
#include <string>

namespace Talewind::Editor {

class SpreadsheetSheets {
public:
    /// <base>/spreadsheets/d/{0}/export?format=csv&gid={1}
    static std::string ExportUrl(const std::string& tableId, const std::string& gid);
    /// <base>/spreadsheets/d/{0}/edit#gid={1}
    static std::string EditUrl(const std::string& tableId, const std::string& gid);
    /// The sheet's CSV text; "" when the request failed (the request layer logs why).
    static std::string Download(const std::string& tableId, const std::string& gid);
};

} // namespace Talewind::Editor
