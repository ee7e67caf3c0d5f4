#pragma once
// The content library's ink books: the book with its chapters (an ink script per chapter and language),
// summary lines, characteristics, story characters and memory items. Stored as JSON members named as
// the fields, in the order declared; a text that may be null is an optional. Copies (content editing)
// take only the members their constructor names.
#include "ink/RecordJson.h"
#include "ink/library/LibID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

using OptionalText = std::optional<std::string>;

/// One characteristic shown while reading.
struct BookBaseParameter {
    std::string name;
    /// The ink variable holding the value.
    std::string parameter;
    /// Picture name.
    std::string icon;

    TALEWIND_RECORD_FIELDS(BookBaseParameter, name, parameter, icon)
    bool operator==(const BookBaseParameter&) const = default;
};

/// One text of a summary line: the values from min up to, not including, max.
struct ChapterResumeDesc {
    int32_t min = 0;
    int32_t max = 1;
    /// Localisation key.
    std::string description;
    bool isEnabled = false;

    TALEWIND_RECORD_FIELDS(ChapterResumeDesc, min, max, description, isEnabled)
    bool operator==(const ChapterResumeDesc&) const = default;
};

/// One line of the chapter-end summary.
struct LibChapterResume {
    enum class ResumeType : int32_t {
        /// A number with its change since the previous chapter.
        BASE = 0,
        /// A described value.
        ADDITIONAL = 1,
    };

    std::string name;
    /// Localisation key of the line's title.
    std::string desc;
    /// The ink variable shown.
    std::string parameter;
    ResumeType type = ResumeType::BASE;
    std::vector<ChapterResumeDesc> descriptions;

    /// The display text of a value: the text of the first description's key whose range holds it, in the
    /// localisation package's current language;
    /// the value text itself when none does or when it is no whole number.
    std::string GetValue(const std::string& value) const;
    /// Whether the value counts as achieved: the flag of the first description whose range holds it.
    bool GetIsEnabled(const std::string& value) const;

    TALEWIND_RECORD_FIELDS(LibChapterResume, name, desc, parameter, type, descriptions)
    bool operator==(const LibChapterResume&) const = default;
};

struct LibChapter {
    /// The chapter's compiled ink script in one language.
    struct InkInfo {
        int32_t language = 0;
        /// File name, without ".json", of the device copy of the script.
        OptionalText inkTitle;
        /// Path of the compiled ink JSON among the built-in resources, ending in ".json".
        OptionalText inkPath;

        TALEWIND_RECORD_FIELDS(InkInfo, language, inkTitle, inkPath)
        bool operator==(const InkInfo&) const = default;
    };

    /// Folder name of the chapter's device copy.
    OptionalText name;
    /// Localisation key of the chapter's description.
    OptionalText description;
    OptionalText title;
    std::vector<InkInfo> inkByLanguage;
    /// Location behind the dressing room opened in this chapter.
    OptionalText wardbrobeLocation;
    bool isComingSoon = false;
    /// The chapter-end summary asks the rate-the-app question.
    bool showFeedbackAfterComplete = false;
    /// Keys of the asset bundles the chapter needs.
    std::vector<std::string> bundles;
    std::vector<LibChapterResume> resumes;

    LibChapter() = default;
    /// A copy for content editing: name, description, title, resumes and bundles.
    static LibChapter CopyOf(const LibChapter& source);

    TALEWIND_RECORD_FIELDS(LibChapter, name, description, title, inkByLanguage, wardbrobeLocation, isComingSoon,
                           showFeedbackAfterComplete, bundles, resumes)
    bool operator==(const LibChapter&) const = default;
};

/// One story character.
struct LibCharacter {
    struct NameByLanguage {
        int32_t language = 0;
        /// The displayed name.
        OptionalText name;

        TALEWIND_RECORD_FIELDS(NameByLanguage, language, name)
        bool operator==(const NameByLanguage&) const = default;
    };
    struct CharacterAnimationFramerate {
        std::string animationState;
        int32_t frameRate = 30;

        TALEWIND_RECORD_FIELDS(CharacterAnimationFramerate, animationState, frameRate)
        bool operator==(const CharacterAnimationFramerate&) const = default;
    };

    /// The speaker name as written in the ink lines.
    OptionalText name;
    std::vector<NameByLanguage> names;
    std::vector<CharacterAnimationFramerate> framerates;
    /// Name of the character's skeletal-animation asset.
    OptionalText spineName;
    /// Avatar picture in the phone chat.
    OptionalText icon;
    std::vector<std::string> animations;

    LibCharacter() = default;
    /// A copy for content editing: name and spineName.
    static LibCharacter CopyOf(const LibCharacter& source);

    /// The frame rate of the first entry of that animation state; 30 when none.
    float GetFramerateForState(const std::string& state) const;

    TALEWIND_RECORD_FIELDS(LibCharacter, name, names, framerates, spineName, icon, animations)
    bool operator==(const LibCharacter&) const = default;
};

/// One memory item of a book.
struct LibItem {
    enum class Type : int32_t { Memories = 0, Choice = 1 };

    Type type = Type::Memories;
    /// The item's id text as the hosts store it among the player's memory items.
    OptionalText name;
    OptionalText icon;
    OptionalText title;
    OptionalText description;
    /// The 1-based chapter number of the memory.
    int32_t chapter = 0;
    /// The ink knot where replaying the memory starts.
    OptionalText knot;

    TALEWIND_RECORD_FIELDS(LibItem, type, name, icon, title, description, chapter, knot)
    bool operator==(const LibItem&) const = default;
};

struct LibBook : LibID {
    struct CoverInfo {
        int32_t language = 0;
        OptionalText art;

        TALEWIND_RECORD_FIELDS(CoverInfo, language, art)
        bool operator==(const CoverInfo&) const = default;
    };
    /// Names of the book's cover templates.
    struct Covers {
        std::string bookshelf;
        std::string window;
        std::string loadingCover;
        std::string loadingAnimCover;

        TALEWIND_RECORD_FIELDS(Covers, bookshelf, window, loadingCover, loadingAnimCover)
        bool operator==(const Covers&) const = default;
    };

    /// Localisation key of the title.
    OptionalText name;
    OptionalText title;
    /// Localisation key of the description.
    OptionalText description;
    std::vector<CoverInfo> coversInfo;
    Covers covers;
    OptionalText art;
    /// Folder name of the book's device copy.
    OptionalText bookRootPath;
    bool isComingSoon = false;
    bool hideFromBookshelf = false;
    /// Id of the wardrobe character whose wardrobe the book uses; -1 none.
    int32_t dressesCharacterId = -1;
    /// In reading order: the position is the book profile's chapter index.
    std::vector<LibChapter> chapters;
    std::vector<LibChapterResume> resumes;
    std::vector<BookBaseParameter> parameters;
    std::vector<LibCharacter> characters;
    OptionalText itemsAtlasName;
    /// Asset name of the memory items' pictures; "" for none.
    OptionalText itemsBundle;
    OptionalText assetFolder;
    bool needConfirmAgeRating = false;
    std::vector<LibItem> items;

    LibBook() = default;
    explicit LibBook(int32_t givenId) : LibID(givenId) {}
    /// A new book with the next free id of `list`.
    explicit LibBook(const std::vector<LibBook>& list) : LibID(GenID(&list)) {}
    /// A copy of `source` (name, description, each chapter copied, dressesCharacterId) with the next
    /// free id of `list`.
    LibBook(const LibBook& source, const std::vector<LibBook>& list);

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibBook, LibID, name, title, description, coversInfo, covers, art, bookRootPath,
                                     isComingSoon, hideFromBookshelf, dressesCharacterId, chapters, resumes, parameters,
                                     characters, itemsAtlasName, itemsBundle, assetFolder, needConfirmAgeRating, items)
    bool operator==(const LibBook&) const = default;
};

} // namespace Quorvane::Talewind
