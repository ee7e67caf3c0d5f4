#pragma once
// The content library's profile migration rules: a range of the app versions that wrote a profile, a
// range of the running versions, and actions on one book's profile.
#include "ink/RecordJson.h"
#include "ink/library/LibID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Talewind {

/// The numbers from minNumber up to, not including, maxNumber.
struct LibProfileVersionPart {
    int32_t minNumber = 0;
    int32_t maxNumber = 0;

    LibProfileVersionPart() = default;
    LibProfileVersionPart(int32_t min, int32_t max) : minNumber(min), maxNumber(max) {}

    bool Check(int32_t number) const { return minNumber <= number && number < maxNumber; }

    TALEWIND_RECORD_FIELDS(LibProfileVersionPart, minNumber, maxNumber)
    bool operator==(const LibProfileVersionPart&) const = default;
};

/// A range of versions; a new one holds none (every part 0 to 0).
struct LibProfileVersion {
    LibProfileVersionPart major;
    LibProfileVersionPart minor;
    LibProfileVersionPart patch;

    /// Whether a version text of two to four point-separated numbers lies in the range: major, minor
    /// and build (-1 when the text has two parts) each in their part; a fourth number is ignored. A text
    /// that is no version gives false.
    bool Check(std::string_view versionText) const;

    TALEWIND_RECORD_FIELDS(LibProfileVersion, major, minor, patch)
    bool operator==(const LibProfileVersion&) const = default;
};

struct RestartChapterAction {
    /// 0-based chapter index the profile must be at.
    int32_t chapterIdx = 1;

    TALEWIND_RECORD_FIELDS(RestartChapterAction, chapterIdx)
    bool operator==(const RestartChapterAction&) const = default;
};

struct LibMigrationAction {
    enum class ActionType : int32_t { None = 0, RestartChapter = 1, RestartBook = 2, MoveOnNewEquipmentSystem = 3 };

    ActionType type = ActionType::None;
    /// The book whose profile the action changes.
    int32_t bookId = 1;
    std::optional<RestartChapterAction> restartChapter;

    LibMigrationAction() = default;
    explicit LibMigrationAction(ActionType actionType) : type(actionType) {}

    TALEWIND_RECORD_FIELDS(LibMigrationAction, type, bookId, restartChapter)
    bool operator==(const LibMigrationAction&) const = default;
};

struct LibProfileMigration : LibID {
    std::string name;
    /// The versions that wrote the profile.
    LibProfileVersion fromVersion;
    /// The running versions.
    LibProfileVersion toVersion;
    std::vector<LibMigrationAction> actions;

    LibProfileMigration() = default;
    explicit LibProfileMigration(int32_t givenId) : LibID(givenId) {}
    explicit LibProfileMigration(const std::vector<LibProfileMigration>& list) : LibID(GenID(&list)) {}
    /// name, each action's type and bookId, both ranges, with the next free id of `list`.
    LibProfileMigration(const LibProfileMigration& source, const std::vector<LibProfileMigration>& list);

    /// A new action of that type for book 1; RestartChapter also gets a chapter action for index 1; any
    /// number that is no action gives None.
    static LibMigrationAction CreateActionByType(LibMigrationAction::ActionType type);

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibProfileMigration, LibID, name, fromVersion, toVersion, actions)
    bool operator==(const LibProfileMigration&) const = default;
};

} // namespace Quorvane::Talewind
