#pragma once
// The scene shell's table of interface texts: text key -> text per language. A player build only reads
// it; the editor import (tools/content) fills it from CSV. Loaded from the resources by the name
// "LocalizationData" (the JSON form of this record).
#include "content/localisation/Language.h"
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Talewind::Localization {

/// A key's texts: at most one per language.
class LanguageBlock {
public:
    using TextsDictionary = Nimbrel::Utilities::SerializedDictionary<Language, std::string>;
    TextsDictionary texts;
    const TextsDictionary& Texts() const { return texts; }
    NIMBREL_RECORD(LanguageBlock, texts)
};

class LocalizationData {
public:
    /// One sheet of a spreadsheet: an editor label and the sheet's id.
    struct Gid {
        std::string name;
        std::string gid;
        NIMBREL_RECORD(Gid, name, gid)
    };
    /// A spreadsheet source of the editor import.
    struct Table {
        std::string id;
        std::vector<Gid> gids{Gid{"Base", "0"}};
        NIMBREL_RECORD(Table, id, gids)
    };
    using LanguageBlocksDictionary = Nimbrel::Utilities::SerializedDictionary<std::string, LanguageBlock>;

    static constexpr std::string_view AssetName = "LocalizationData";
    static constexpr std::string_view AssetPath = "Assets/Talewind/Utilities/Localization";
    /// Header aliases: "Portugal" names Portuguese.
    static const std::vector<std::string> LanguageNames;
    static const std::vector<Language> SystemLanguageNames;

    std::vector<Table> tables;
    std::vector<std::string> paths;
    LanguageBlocksDictionary languageBlocks;

    /// The table, loaded from the resources on first use; a missing or unreadable asset gives the
    /// warning "Cannot find settings, creating default settings" and an empty table kept in memory.
    static LocalizationData& Instance();
    /// Uses `data` as the table from now on (tests and tools); none makes the next Instance load again.
    static void SetInstance(std::shared_ptr<LocalizationData> data);

    /// The keys in the table's order.
    std::vector<std::string> Keys() const;
    /// Key present: true with its text for `language`, or false with no text (nullopt) when the block
    /// lacks it. Key absent: false and "".
    bool TryGetText(std::string_view key, Language language, std::optional<std::string>& text) const;

    NIMBREL_RECORD(LocalizationData, tables, paths, languageBlocks)
};

} // namespace Talewind::Localization
