/*
 * Reads a compiled ink story as plain JSON, without running it, to list its tags and the answers
 * of its graphic choices. Two separate passes start at the story's "root": a recursive walk that
 * gathers tag texts, and a reader that goes through each container item by item, remembering
 * whether it stands in a tag, an evaluation or a string. The chapter check loads a file, gathers
 * its tags, turns each into a command name and looks that up in the command table. Nothing is kept
 * between calls.
 */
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
                // An opening "#" also ends a tag that is still open: "#", "^a", "#", "^b", "/#"
                // gives the two tags a and b. Empty tags are dropped.
                if (inTag && !tag.empty()) tags.push_back(inkrt::cleanOutputWhitespace(tag));
                tag.clear();
                inTag = true;
            } else if (text == "/#") {
                if (inTag && !tag.empty()) tags.push_back(inkrt::cleanOutputWhitespace(tag));
                tag.clear();
                inTag = false;
            } else if (inTag && !text.empty() && text[0] == '^') {
                // A leading "^" marks literal text and is cut off; a tag split over several
                // strings is joined here, and other strings are ignored.
                tag += text.substr(1);
            }
        } else {
            Walk(item, tags);
        }
    }
}

std::string TrimmedAnswer(const std::string& text) {
    const size_t b = text.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

/// Reads the graphic-choice lines of a story. A "ShowGraphicChoices" tag opens a group in its container
/// that takes the choice points after it there and in the containers nested in it, until the story moves
/// on (text, a divert, done or end). Each choice point's texts are the "str" blocks of the evaluation
/// before it: the start text first when it has one, then the bracketed text, then its condition's.
class GraphicChoiceReader {
public:
    explicit GraphicChoiceReader(std::vector<GraphicChoice>& out) : _out(out) {}

    // `group` is an index into _out and is passed by value: a nested container goes on with the
    // group open at that point, but what it opens or closes itself does not reach the container
    // around it.
    void Container(const nlohmann::json& items, std::optional<size_t> group) {
        State st{items, group};
        for (const auto& item : items) {
            if (item.is_string()) {
                Text(st, item.get_ref<const std::string&>());
            } else if (item.is_array()) {
                if (!st.inEval) Container(item, st.group);
            } else if (item.is_object()) {
                Object(st, item);
            }
        }
    }

    /// Named containers (branches, gathers, knots) start with no group open.
    void Named(const nlohmann::json& object) {
        for (const auto& [name, member] : object.items()) {
            if (member.is_array()) Container(member, std::nullopt);
            else if (member.is_object()) Named(member);
        }
    }

private:
    struct State {
        State(const nlohmann::json& items, std::optional<size_t> group) : items(items), group(group) {}

        const nlohmann::json& items;
        std::optional<size_t> group;
        bool inTag = false, inEval = false, inStr = false, strTag = false;
        std::string tag;
        std::optional<std::string> str;               // the "str" block being read; none once it is made at run time
        std::vector<std::optional<std::string>> texts; // the finished blocks of this evaluation
    };

    void Text(State& st, const std::string& text) {
        if (st.inStr) {
            // A tag inside the string adds nothing to the answer. An inner "ev" means a value is
            // worked out at run time, so the block becomes nullopt and stays so, as later pieces
            // are added only while it has a value.
            if (text == "/str") st.inStr = false, st.texts.push_back(st.str);
            else if (text == "#" || text == "/#") st.strTag = text == "#";
            else if (text == "ev") st.str.reset();
            else if (!st.strTag && st.str && !text.empty() && text[0] == '^') *st.str += text.substr(1);
        } else if (st.inEval) {
            if (text == "str") st.inStr = true, st.str = std::string();
            else if (text == "/ev") st.inEval = false;
        } else if (text == "#" || text == "/#") {
            // EndTag must run before inTag changes, because it uses the old value to tell whether
            // a tag was open.
            EndTag(st);
            st.inTag = text == "#";
        } else if (st.inTag && !text.empty() && text[0] == '^') {
            st.tag += text.substr(1);
        } else if (text == "ev") {
            st.inEval = true;
            st.texts.clear();
        } else if ((!text.empty() && text[0] == '^') || text == "done" || text == "end") {
            // Literal text gets here only outside a tag, so the words of a tag do not close a
            // group; a newline string does not close it either.
            st.group.reset();
        }
    }

    void EndTag(State& st) {
        if (st.inTag && !st.tag.empty()) Tag(st, inkrt::cleanOutputWhitespace(st.tag));
        st.tag.clear();
    }

    void Tag(State& st, const std::string& tag) {
        const auto input = BookParser::BookParserImpl::ParseTag(tag);
        if (input.commandName != "ShowGraphicChoices") return;
        const auto& p = input.parameters;
        _out.push_back({p && !p->empty() ? p->front() : std::string(), {}});
        // An index stays right when _out grows and moves its elements; a pointer would not. Tags
        // of other commands return above and leave the open group as it is.
        st.group = _out.size() - 1;
    }

    void Object(State& st, const nlohmann::json& object) {
        if (st.inStr) {
            // The start text of a choice lives in the container's "s", reached by a divert.
            auto to = object.find("->");
            if (to == object.end()) return;
            // Only a divert to ".^.s" can be read ahead; with another target, or no "s" there, the
            // text counts as unknown. The st.str test must come before StartText, which gets the
            // value by reference.
            if (!st.str || !to->is_string() || *to != ".^.s" || !StartText(st.items, *st.str)) st.str.reset();
            return;
        }
        if (st.inEval) return;
        if (auto old = object.find("#"); old != object.end() && old->is_string()) {
            Tag(st, old->get<std::string>());
        } else if (object.contains("*")) {
            Choice(st, object.value("flg", 0));
        } else if (object.contains("->")) {
            st.group.reset();
        } else {
            Named(object);
        }
    }

    // The last item of a container holds its named parts. Reading "s" stops at the first piece
    // that is not a string, and the literal text before it is appended to `into`.
    static bool StartText(const nlohmann::json& items, std::string& into) {
        if (items.empty() || !items.back().is_object() || !items.back().contains("s")) return false;
        for (const auto& piece : items.back().at("s")) {
            if (!piece.is_string()) break;
            const std::string& text = piece.get_ref<const std::string&>();
            if (!text.empty() && text[0] == '^') into += text.substr(1);
        }
        return true;
    }

    void Choice(State& st, int flags) {
        constexpr int kStartContent = 0x2, kChoiceOnlyContent = 0x4;
        std::optional<std::string> text = std::string();
        size_t next = 0;
        // `next` moves on only for a part the flags announce, so flags 0x4 takes the bracketed
        // text from texts[0], while 0x6 with "Take " and "the hat" gives "Take the hat". Blocks
        // after these belong to the condition and are not used. One unknown or lacking piece makes
        // the whole answer nullopt.
        for (int part : {kStartContent, kChoiceOnlyContent}) {
            if (!(flags & part)) continue;
            const std::optional<std::string> piece = next < st.texts.size() ? st.texts[next] : std::nullopt;
            ++next;
            text = text && piece ? std::optional(*text + *piece) : std::nullopt;
        }
        // An unknown text is still recorded, so the number and order of the answers stay those of
        // the story.
        if (st.group) _out[*st.group].answers.push_back(text ? std::optional(TrimmedAnswer(*text)) : std::nullopt);
        st.texts.clear();
    }

    std::vector<GraphicChoice>& _out;
};

} // namespace

std::vector<GraphicChoice> GraphicChoices(const nlohmann::json& story) {
    std::vector<GraphicChoice> out;
    if (auto root = story.find("root"); root != story.end() && root->is_array()) {
        GraphicChoiceReader(out).Container(*root, std::nullopt);
    }
    return out;
}

std::vector<std::string> CompiledTags(const nlohmann::json& story) {
    std::vector<std::string> tags;
    if (auto root = story.find("root"); root != story.end()) Walk(*root, tags);
    return tags;
}

// The result runs parallel to `tags`: names[i] belongs to tags[i], which CheckChapterTags relies
// on.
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
    // With exceptions off, bad JSON comes back as a discarded value, and the test below turns it,
    // like a JSON value that is no object, into a fault message.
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
