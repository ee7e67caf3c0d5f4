#pragma once
// The editor operations of the localisation table: rebuilding it from CSV text, from CSV text assets
// of the resources, or from sheets of the spreadsheet service, and opening its first sheet for editing.
#include "content/localisation/LocalizationData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Talewind::Editor {

class LocalizationImport {
public:
    /// Replaces the whole table with the rows of `text` (a refused header leaves it unchanged).
    static void Rebuild(Localization::LocalizationData& data, std::string_view text);
    /// Joins the CSV assets at `paths` (each followed by a line break; a missing one logs the warning
    /// "Asset <path> not found") and rebuilds. Without paths: the table's own.
    static void Parse(Localization::LocalizationData& data, const std::vector<std::string>& paths);
    static void Parse(Localization::LocalizationData& data) { Parse(data, data.paths); }
    /// Downloads every sheet of every table in order (a failed one adds an empty text), each followed
    /// by a line break, and rebuilds. Without tables: the table's own.
    static void LoadFromGoogle(Localization::LocalizationData& data,
                               const std::vector<Localization::LocalizationData::Table>& tables);
    static void LoadFromGoogle(Localization::LocalizationData& data) { LoadFromGoogle(data, data.tables); }
    /// Opens the first sheet of the first table in the browser; logs an error when there is none.
    static void OpenForEdit(const Localization::LocalizationData& data);
};

} // namespace Talewind::Editor
