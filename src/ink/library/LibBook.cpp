/*
 * Turns a summary value into its display text and achieved flag, and builds the partial copies
 * used for content editing. GetValue and GetIsEnabled both go through DescriptionFor, so text and
 * flag come from the same range. The copies start from a default record and assign chosen members,
 * so what is not assigned keeps its default.
 */
#include "ink/library/LibBook.h"

#include "base/Invariant.h"
#include "content/localisation/LocalizationPackage.h"

#include "ink/library/FirstMatch.h"

namespace Quorvane::Talewind {

namespace {

// The first description whose range holds the value text; nullptr when none or when it is no number.
const ChapterResumeDesc* DescriptionFor(const std::vector<ChapterResumeDesc>& descriptions, const std::string& value) {
    int32_t number = 0;
    if (!base::Invariant::TryParse(value, number)) return nullptr;
    // The open upper end lets neighbours share a bound: with ranges 0 to 5 and 5 to 10, the value
    // 5 falls only in the second. Where ranges overlap, the earlier entry wins.
    return FirstMatch(descriptions, [number](const ChapterResumeDesc& d) { return d.min <= number && number < d.max; });
}

} // namespace

std::string LibChapterResume::GetValue(const std::string& value) const {
    const ChapterResumeDesc* description = DescriptionFor(descriptions, value);
    if (!description) return value;
    return ::Talewind::Localization::LocalizationPackage::GetTranslation(description->description);
}

bool LibChapterResume::GetIsEnabled(const std::string& value) const {
    const ChapterResumeDesc* description = DescriptionFor(descriptions, value);
    return description && description->isEnabled;
}

LibChapter LibChapter::CopyOf(const LibChapter& source) {
    LibChapter copy;
    copy.name = source.name;
    copy.description = source.description;
    copy.title = source.title;
    copy.resumes = source.resumes;
    // The scripts in inkByLanguage are not carried over, so the copy counts as localised for no
    // language until they are filled in.
    copy.bundles = source.bundles;
    return copy;
}

LibCharacter LibCharacter::CopyOf(const LibCharacter& source) {
    LibCharacter copy;
    copy.name = source.name;
    copy.spineName = source.spineName;
    return copy;
}

float LibCharacter::GetFramerateForState(const std::string& state) const {
    const auto* entry = FirstMatch(framerates, [&](const CharacterAnimationFramerate& f) { return f.animationState == state; });
    return entry ? static_cast<float>(entry->frameRate) : 30.0f;
}

// The id is taken from the list without adding the book to it: ids 3 and 7 give 8, and a second
// copy made before this one is added gets 8 too.
LibBook::LibBook(const LibBook& source, const std::vector<LibBook>& list) : LibID(GenID(&list)) {
    name = source.name;
    description = source.description;
    chapters.reserve(source.chapters.size());
    for (const auto& chapter : source.chapters) chapters.push_back(LibChapter::CopyOf(chapter));
    dressesCharacterId = source.dressesCharacterId;
}

} // namespace Quorvane::Talewind
