/*
 * Finds a book's covers, characters and chapter scripts by scanning the record's own vectors. The
 * language lookups share one predicate, and the character lookups return pointers into the book,
 * which stay valid only while its character list is unchanged.
 */
#include "ink/library/LibBookHelper.h"

#include "ink/library/FirstMatch.h"

namespace Quorvane::Talewind {

namespace {

// The language is captured by value because the predicate is used after this function has
// returned. It fits any record with a language member.
auto OfLanguage(int32_t language) {
    return [language](const auto& entry) { return entry.language == language; };
}

} // namespace

std::optional<std::string> LibBookHelper::CoverByLanguage(const LibBook& book, int32_t language) {
    const auto* cover = FirstMatch(book.coversInfo, OfLanguage(language));
    return cover ? cover->art : std::optional<std::string>("");
}

std::optional<std::string> LibBookHelper::NameByLanguage(const LibCharacter& character, int32_t language) {
    const auto* name = FirstMatch(character.names, OfLanguage(language));
    return name ? name->name : std::optional<std::string>("");
}

const LibCharacter* LibBookHelper::GetCharacter(const LibBook& book, const std::string& name) {
    // A character with no stored name matches nothing, not even an empty search text, because an
    // empty optional never equals a string.
    return FirstMatch(book.characters, [&](const LibCharacter& c) { return c.name == name; });
}

const LibCharacter* LibBookHelper::GetCharacterBySpineName(const LibBook& book, const std::string& spineName) {
    return FirstMatch(book.characters, [&](const LibCharacter& c) { return c.spineName == spineName; });
}

std::optional<std::string> LibBookHelper::InkPathByLanguage(const LibChapter& chapter, int32_t language) {
    const auto* ink = FirstMatch(chapter.inkByLanguage, OfLanguage(language));
    return ink ? ink->inkPath : std::optional<std::string>("");
}

bool LibBookHelper::IsLocalizedFor(const LibChapter* chapter, int32_t language) {
    // The entry alone decides: a script entry whose inkPath is none still counts as localised.
    return chapter && FirstMatch(chapter->inkByLanguage, OfLanguage(language)) != nullptr;
}

} // namespace Quorvane::Talewind
