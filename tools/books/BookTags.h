#pragma once
// The tags of a compiled ink chapter, read without playing it: every tag the story holds, in every
// branch, as the runtime hands it to the line parser; and the check that each names a command of the
// story command table.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind::BookTools {

/// Every tag of a compiled story (ink JSON), in the order the file holds them, with the runtime's
/// whitespace cleaning applied. Both tag forms count: text between the "#" and "/#" commands, and the
/// older {"#": "text"} object.
std::vector<std::string> CompiledTags(const nlohmann::json& story);

/// One "ShowGraphicChoices" line of a compiled story: the card back it names and its answers, each as the
/// runtime makes the answer's text (start and bracketed text joined, blanks and tabs trimmed). An answer
/// whose text is made while the story runs (an interpolated value) is given as `std::nullopt`.
struct GraphicChoice {
    std::string cardBack;
    std::vector<std::optional<std::string>> answers;
};

/// Every "ShowGraphicChoices" line of a compiled story with the answers that follow it in its container,
/// in every branch, in the order the file holds them.
std::vector<GraphicChoice> GraphicChoices(const nlohmann::json& story);

/// The command name of each tag, read with the line parser's tag grammar.
std::vector<std::string> TagCommandNames(const std::vector<std::string>& tags);

/// Whether the story command table holds that name (exact, case-sensitive).
bool IsCommandTag(const std::string& name);

/// What is wrong with the compiled chapter in `file`, one message per fault, each starting with `shown`
/// (the file's path when empty): a file that does not read as JSON, or a tag whose name the table
/// lacks. Empty when the chapter is sound.
std::vector<std::string> CheckChapterTags(const std::filesystem::path& file, const std::string& shown = {});

} // namespace Quorvane::Talewind::BookTools
