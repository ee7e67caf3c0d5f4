/*
 * Tests dotted version texts against a migration rule's ranges and builds new rules and actions
 * for the library. A range check parses the text first, and then major, minor and build must each
 * lie in their own half-open interval.
 */
#include "ink/library/LibProfileMigration.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Quorvane::Talewind {

namespace {

// Two to four point-separated decimal numbers of 0 or more; false for anything else.
bool ParseVersion(std::string_view text, std::vector<int32_t>& parts) {
    parts.clear();
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find('.', start), text.size());
        const std::string_view digits = text.substr(start, end - start);
        int32_t number = 0;
        auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars stops at the first character that does not fit, so the comparison with the
        // end rejects "3a". "1..2" and "1." give an empty piece, a number too large for int32_t
        // sets ec, and "-1" parses and is caught by the last test.
        if (digits.empty() || ec != std::errc() || last != digits.data() + digits.size() || number < 0) return false;
        parts.push_back(number);
        if (end == text.size()) break;
        start = end + 1;
    }
    return parts.size() >= 2 && parts.size() <= 4;
}

} // namespace

bool LibProfileVersion::Check(std::string_view versionText) const {
    std::vector<int32_t> parts;
    if (!ParseVersion(versionText, parts)) return false;
    // "1.4" gets build -1, so a patch range of 0 to 100 rejects it, while -1 to 100 accepts it
    // along with "1.4.7".
    const int32_t build = parts.size() > 2 ? parts[2] : -1;
    return major.Check(parts[0]) && minor.Check(parts[1]) && patch.Check(build);
}

LibProfileMigration::LibProfileMigration(const LibProfileMigration& source, const std::vector<LibProfileMigration>& list)
    : LibID(GenID(&list)) {
    name = source.name;
    for (const auto& action : source.actions) {
        LibMigrationAction copy(action.type);
        copy.bookId = action.bookId;
        actions.push_back(copy);
    }
    fromVersion = source.fromVersion;
    toVersion = source.toVersion;
}

LibMigrationAction LibProfileMigration::CreateActionByType(LibMigrationAction::ActionType type) {
    using ActionType = LibMigrationAction::ActionType;
    switch (type) {
    case ActionType::RestartChapter: {
        LibMigrationAction action(type);
        action.restartChapter = RestartChapterAction{};
        return action;
    }
    case ActionType::RestartBook:
    case ActionType::MoveOnNewEquipmentSystem: return LibMigrationAction(type);
    default: return LibMigrationAction(ActionType::None);
    }
}

} // namespace Quorvane::Talewind
