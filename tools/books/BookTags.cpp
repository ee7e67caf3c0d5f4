#include "books/BookTags.h"

#include "ink/BookParser.h"
#include "ink/CommandFactory.h"
#include "inkrt/Runner.h"

#include <fstream>
#include <sstream>

namespace Quorvane::Talewind::BookTools {

namespace {

/// Walks one value of the story tree. A "#" ... "/#" tag opens and closes inside one container, so each
/// container starts with none open.
void Walk(const nlohmann::json& value, std::vector<std::string>& tags) {
    if (value.is_object()) {
        if (auto old = value.find("#"); old != value.end() && old->is_string()) {
            tags.push_back(old->get<std::string>());
            return;
        }
        for (const auto& [name, member] : value.items()) Walk(member, tags);
        return;
    }
    if (!value.is_array()) return;
    std::string tag;
    bool inTag = false;
    for (const auto& item : value) {
        if (item.is_string()) {
            const std::string& text = item.get_ref<const std::string&>();
            if (text == "#") {
                if (inTag && !tag.empty()) tags.push_back(inkrt::cleanOutputWhitespace(tag));
                tag.clear();
                inTag = true;
            } else if (text == "/#") {
                if (inTag && !tag.empty()) tags.push_back(inkrt::cleanOutputWhitespace(tag));
                tag.clear();
                inTag = false;
            } else if (inTag && !text.empty() && text[0] == '^') {
                tag += text.substr(1);
            }
        } else {
            Walk(item, tags);
        }
    }
}

} // namespace

std::vector<std::string> CompiledTags(const nlohmann::json& story) {
    std::vector<std::string> tags;
    if (auto root = story.find("root"); root != story.end()) Walk(*root, tags);
    return tags;
}

std::vector<std::string> TagCommandNames(const std::vector<std::string>& tags) {
    std::vector<std::string> names;
    names.reserve(tags.size());
    for (const auto& tag : tags) names.push_back(BookParser::BookParserImpl::ParseTag(tag).commandName);
    return names;
}

bool IsCommandTag(const std::string& name) {
    for (const auto& tag : CommandFactory::TagNames()) {
        if (tag.name == name) return true;
    }
    return false;
}

std::vector<std::string> CheckChapterTags(const std::filesystem::path& file, const std::string& shown) {
    const std::string name = shown.empty() ? file.string() : shown;
    std::ifstream in(file, std::ios::binary);
    if (!in) return {name + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json story = nlohmann::json::parse(text.str(), nullptr, false);
    if (story.is_discarded() || !story.is_object()) return {name + ": is not a compiled ink story"};
    std::vector<std::string> faults;
    const auto tags = CompiledTags(story);
    const auto names = TagCommandNames(tags);
    for (size_t i = 0; i < tags.size(); ++i) {
        if (!IsCommandTag(names[i])) {
            faults.push_back(name + ": tag '" + tags[i] + "' names no story command ('" + names[i] + "')");
        }
    }
    return faults;
}

} // namespace Quorvane::Talewind::BookTools
