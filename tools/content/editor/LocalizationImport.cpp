/*
 * Gathers CSV text from assets or downloaded sheets into one string, then builds the localisation
 * table from it. Parse and LoadFromGoogle differ only in where the text comes from, and both end
 * in Rebuild. Rebuild fills a separate dictionary first, so the live table is replaced in one step
 * or not at all.
 */
#include "content/editor/LocalizationImport.h"

#include "content/editor/CsvTableImport.h"
#include "content/editor/EditorSettings.h"
#include "content/editor/SpreadsheetSheets.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

namespace Talewind::Editor {

using Localization::LocalizationData;

void LocalizationImport::Rebuild(LocalizationData& data, std::string_view text) {
    LocalizationData::LanguageBlocksDictionary blocks;
    // The importer reaches the new dictionary only through these two callbacks: one tells whether
    // a key was already stored in this run, the other stores a row.
    bool imported = CsvTableImport::Import(
        text, [&blocks](const std::string& key) { return blocks.contains(key); },
        [&blocks](const std::string& key, const RowTexts& texts) {
            Localization::LanguageBlock block;
            for (const auto& [language, value] : texts) block.texts.insert_or_assign(language, value);
            blocks.insert_or_assign(key, std::move(block));
        });
    // Moving only on success keeps the old blocks when the import returns false.
    if (imported) data.languageBlocks = std::move(blocks);
}

void LocalizationImport::Parse(LocalizationData& data, const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& path : paths) {
        auto asset = engine::Resources::Load(path);
        if (!asset) {
            engine::Debug::LogWarning("Asset " + path + " not found");
            continue;
        }
        // The added break keeps an asset's last row from merging with the next asset's first row.
        joined += asset->text + "\n";
    }
    Rebuild(data, joined);
}

void LocalizationImport::LoadFromGoogle(LocalizationData& data, const std::vector<LocalizationData::Table>& tables) {
    std::string joined;
    for (const auto& table : tables) {
        for (const auto& gid : table.gids) joined += SpreadsheetSheets::Download(table.id, gid.gid) + "\n";
    }
    Rebuild(data, joined);
}

void LocalizationImport::OpenForEdit(const LocalizationData& data) {
    if (data.tables.empty()) {
        engine::Debug::LogError("Localization tables in LocalizationData file are null. You need to add new Table to that file.");
        return;
    }
    // front() needs a non-empty vector, hence the check before each use.
    const auto& table = data.tables.front();
    if (table.gids.empty()) {
        engine::Debug::LogError("Gids in Tables from LocalizationData file are null. You need to set gids in table.");
        return;
    }
    EditorSettings::OpenUrl(SpreadsheetSheets::EditUrl(table.id, table.gids.front().gid));
}

} // namespace Talewind::Editor
