/*
 * Builds a sheet's export and edit addresses on one shared, escaped path and fetches the export
 * with a blocking request.
 */
#include "content/editor/SpreadsheetSheets.h"

#include "content/editor/EditorSettings.h"
#include "engine/Debug.h"
#include "foundation/utilities/Web.h"

#include <stdexcept>

namespace Talewind::Editor {

namespace {
std::string SheetPath(const std::string& tableId) {
    return EditorSettings::SpreadsheetBaseUrl() + "/spreadsheets/d/" + EditorSettings::EscapeUrlPart(tableId);
}
} // namespace

std::string SpreadsheetSheets::ExportUrl(const std::string& tableId, const std::string& gid) {
    return SheetPath(tableId) + "/export?format=csv&gid=" + EditorSettings::EscapeUrlPart(gid);
}

std::string SpreadsheetSheets::EditUrl(const std::string& tableId, const std::string& gid) {
    // The gid follows "#" here, so it is a fragment, which a browser keeps to itself, unlike the
    // query parameter of the export.
    return SheetPath(tableId) + "/edit#gid=" + EditorSettings::EscapeUrlPart(gid);
}

std::string SpreadsheetSheets::Download(const std::string& tableId, const std::string& gid) {
    try {
        // Only std::invalid_argument becomes a log line and ""; other exceptions reach the caller.
        return Nimbrel::Utilities::Utils::SendGetRequest(ExportUrl(tableId, gid), "text/csv");
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("[Editor] ") + e.what());
        return "";
    }
}

} // namespace Talewind::Editor
