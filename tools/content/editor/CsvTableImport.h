#pragma once
// The row import shared by the localisation table and the chapters' text-block tables. Line 0 is the
// header: its cells after the first name the column languages ("Portugal" is Portuguese, any other
// cell a member name of Language, blanks around it ignored); a cell naming no language logs the
// warning "{0} not found in {1}" and takes no column, so later columns shift one place left. Every line
// (the header too) becomes an entry: its first cell is the key, cell i+1 the text of column language i;
// cells beyond the languages are ignored. A key already present logs the error
// "Key {key} not add {cells joined with ','}" and the line is skipped (the first row wins).
// A header naming one language twice is refused: an error names the language and nothing is imported.
#include "content/localisation/Language.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Talewind::Editor {

using RowTexts = std::vector<std::pair<Localization::Language, std::string>>;

class CsvTableImport {
public:
    /// Reads `text` and hands every accepted row to `add`; `contains` tells the keys added so far.
    /// False when the header was refused (then `add` was never called).
    static bool Import(std::string_view text, const std::function<bool(const std::string& key)>& contains,
                       const std::function<void(const std::string& key, const RowTexts& texts)>& add);

private:
    static bool HeaderLanguages(const std::vector<std::string>& header, std::vector<Localization::Language>& columns);
};

} // namespace Talewind::Editor
