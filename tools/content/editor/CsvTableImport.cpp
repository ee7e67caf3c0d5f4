#include "content/editor/CsvTableImport.h"

#include "base/Strings.h"
#include "content/editor/CsvReader.h"
#include "content/localisation/LocalizationData.h"
#include "engine/Debug.h"
#include "foundation/utilities/ExceptionText.h"

#include <algorithm>
#include <optional>

namespace Talewind::Editor {

using Localization::Language;

namespace {

// The aliases come first and must equal the cell exactly; only the lookup among the Language
// members trims blanks. Both alias tables share one index, so their entries have to stay in the
// same order.
std::optional<Language> LanguageOfCell(const std::string& cell) {
    const auto& aliases = Localization::LocalizationData::LanguageNames;
    for (size_t i = 0; i < aliases.size(); ++i) {
        if (aliases[i] == cell) return Localization::LocalizationData::SystemLanguageNames[i];
    }
    const auto* member = Nimbrel::Utilities::EnumTableOf<Language>().FindName(base::Trim(cell));
    if (member) return member->value;
    engine::Debug::LogWarning(cell + " not found in " + Nimbrel::Utilities::TypeName(typeid(Language)));
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string joined;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) joined += ",";
        joined += cells[i];
    }
    return joined;
}

} // namespace

bool CsvTableImport::HeaderLanguages(const std::vector<std::string>& header, std::vector<Language>& columns) {
    for (size_t i = 1; i < header.size(); ++i) {
        auto language = LanguageOfCell(header[i]);
        if (!language) continue;
        if (std::find(columns.begin(), columns.end(), *language) != columns.end()) {
            engine::Debug::LogError("The header names the language " + Localization::LanguageName(*language) +
                                    " twice; the table is not imported");
            return false;
        }
        columns.push_back(*language);
    }
    return true;
}

bool CsvTableImport::Import(std::string_view text, const std::function<bool(const std::string&)>& contains,
                            const std::function<void(const std::string&, const RowTexts&)>& add) {
    std::vector<CsvLine> lines = CsvReader::Read(text);
    std::vector<Language> columns;
    for (size_t n = 0; n < lines.size(); ++n) {
        const CsvLine& cells = lines[n];
        const std::string& key = cells[0];
        if (contains(key)) {
            engine::Debug::LogError("Key " + key + " not add " + Joined(cells));
            continue;
        }
        // The header is judged before its own row is added, so a refusal returns while the
        // caller's table is still untouched.
        if (n == 0 && !HeaderLanguages(cells, columns)) return false;
        RowTexts texts;
        // Stops at the shorter side: with two column languages, the cells {k, a} give one text for
        // the first language and none for the second, not an empty one.
        for (size_t i = 0; i + 1 < cells.size() && i < columns.size(); ++i) texts.emplace_back(columns[i], cells[i + 1]);
        add(key, texts);
    }
    return true;
}

} // namespace Talewind::Editor
