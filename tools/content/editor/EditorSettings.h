#pragma once
// Settings of the editing tools, never built into the program. Looked up, first match wins:
//   TALEWIND_EDITOR_TOKEN / TALEWIND_SPREADSHEET_URL in the environment;
//   "editorToken" / "spreadsheetBaseUrl" of <app data>/config/editor.json.
// The editor token is the bearer token of the game server's editor id lists; the spreadsheet base
// address is where the CSV exports and edit pages of the text tables live.
#include <functional>
#include <string>

namespace Talewind::Editor {

class EditorSettings {
public:
    /// "" when none is configured.
    static std::string EditorToken();
    static std::string SpreadsheetBaseUrl();

    /// Opens `url` in the system's web browser (xdg-open, run without a shell); tests replace it.
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    /// `value` percent-encoded for use inside an address (letters, digits and "-._~" stay).
    static std::string EscapeUrlPart(const std::string& value);
};

} // namespace Talewind::Editor
