#pragma once
// Lookups over a book's records by language and name: first match in file order. A found entry's text
// is returned as stored (none included); "" stands only for a missing entry.
#include "ink/library/LibBook.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane::Talewind {

class LibBookHelper {
public:
    /// "art" of the first cover of that language.
    static std::optional<std::string> CoverByLanguage(const LibBook& book, int32_t language);
    /// The displayed name of the first entry of that language.
    static std::optional<std::string> NameByLanguage(const LibCharacter& character, int32_t language);
    /// The first story character of that name; nullptr when none.
    static const LibCharacter* GetCharacter(const LibBook& book, const std::string& name);
    static const LibCharacter* GetCharacterBySpineName(const LibBook& book, const std::string& spineName);
    /// "inkPath" of the chapter's first script of that language.
    static std::optional<std::string> InkPathByLanguage(const LibChapter& chapter, int32_t language);
    /// Whether the chapter has a script of that language; false for no chapter.
    static bool IsLocalizedFor(const LibChapter* chapter, int32_t language);
};

} // namespace Quorvane::Talewind
