/*
 * Answers lookups on the compiled story: names to ids, path texts to places in the container tree,
 * and list names to items. Names are interned, so other tables compare ids instead of strings. A
 * path is split into components and walked from the root or a given container, and the outcome is
 * a Target that also tells whether the walk had to stop early. Targets and container paths are
 * cached, targets by the text asked for. Unknown names come back as -1, kNone or false, not as
 * exceptions.
 */
#include "inkrt/StoryData.h"

#include <algorithm>
#include <charconv>

namespace inkrt {

namespace {

// One step of a path. The text is a view into the caller's string, which must outlive the
// component.
struct Component {
    std::string_view text;
    int64_t index = -1;  // >= 0 for index components
    bool isParent() const { return text == "^"; }
};

// Path components, held inline for the usual short paths.
struct Components {
    Component inline_[16];
    std::vector<Component> more;
    size_t n = 0;
    void push_back(const Component& c) {
        // The first 16 components stay inline; the 17th becomes more[0], which operator[] undoes
        // by subtracting 16.
        if (n < 16) inline_[n] = c;
        else more.push_back(c);
        ++n;
    }
    size_t size() const { return n; }
    bool empty() const { return n == 0; }
    const Component& operator[](size_t i) const { return i < 16 ? inline_[i] : more[i - 16]; }
    // Needs at least one component, since n - 1 would wrap around on an empty path.
    const Component& back() const { return (*this)[n - 1]; }
};

// Splits at dots and reports a leading dot as relative: ".^.3.knot" gives relative = true and the
// components "^", 3 and "knot".
Components splitPath(std::string_view path, bool& relative) {
    relative = !path.empty() && path[0] == '.';
    if (relative) path.remove_prefix(1);
    Components out;
    while (!path.empty()) {
        size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        Component c{part};
        if (!part.empty()) {
            int64_t v = -1;
            const char* b = part.data();
            // from_chars does not accept a plus sign, so it is skipped by hand and "+5" reads as
            // index 5.
            if (*b == '+') ++b;
            auto r = std::from_chars(b, part.data() + part.size(), v);
            // Only a component that is a number to its last character counts as an index; "3a",
            // "-1" and numbers too large for int64_t remain names.
            if (r.ec == std::errc() && r.ptr == part.data() + part.size() && v >= 0) c.index = v;
        }
        out.push_back(c);
        if (dot == std::string_view::npos) break;
        // After a trailing dot nothing is left and the loop ends, so "a." has one component;
        // "a..b" has an empty name in the middle.
        path.remove_prefix(dot + 1);
    }
    return out;
}

}  // namespace

// Returns the id of a name, adding it if new. Ids are positions in names, so entries must not be
// removed or reordered.
uint32_t StoryData::nameId(std::string_view name) {
    auto it = nameIds_.find(name);
    if (it != nameIds_.end()) return it->second;
    uint32_t id = (uint32_t)names.size();
    names.emplace_back(name);
    nameIds_.emplace(std::string(name), id);
    return id;
}

int64_t StoryData::findName(std::string_view name) const {
    auto it = nameIds_.find(name);
    return it == nameIds_.end() ? -1 : (int64_t)it->second;
}

uint32_t StoryData::childNamed(uint32_t container, uint32_t nameId) const {
    for (const auto& [n, c] : containers[container].named)
        if (n == nameId) return c;
    return Pointer::kNone;
}

// Walks the tree one component at a time, objNode being the node reached so far. On a miss it
// stops there and returns that place marked approximate, so callers must check the flag when they
// need an exact hit.
Target StoryData::resolvePath(std::string_view path, uint32_t fromContainer, bool fromChild) const {
    Target t;
    t.path = std::string(path);
    bool relative = false;
    auto comps = splitPath(path, relative);
    uint32_t cur = relative ? fromContainer : root;
    // Leaves early also because comps.back() further down needs a component.
    if (cur == Pointer::kNone || comps.empty()) { t.approximate = true; return t; }
    // A relative path from a non-container object starts with "^" meaning its own container.
    size_t start = 0;
    // The walk already starts at the object's own container, so taking this "^" as a step would
    // climb one level too far.
    if (relative && fromContainer != Pointer::kNone && !comps.empty() && comps[0].isParent() && fromChild) start = 1;
    uint32_t objNode = containers[cur].node;
    uint32_t partialContainer = cur;  // container holding the last component
    for (size_t i = start; i < comps.size(); ++i) {
        const Component& c = comps[i];
        const Node& on = nodes[objNode];
        if (on.kind != NodeKind::Container) { t.approximate = true; break; }
        uint32_t cc = on.payload;
        partialContainer = cc;
        uint32_t found = Pointer::kNone;
        if (c.index >= 0) {
            if ((size_t)c.index < containers[cc].content.size()) found = containers[cc].content[(size_t)c.index];
        } else if (c.isParent()) {
            if (containers[cc].parent != Pointer::kNone) found = containers[containers[cc].parent].node;
        } else {
            int64_t nid = findName(c.text);
            uint32_t child = nid < 0 ? Pointer::kNone : childNamed(cc, (uint32_t)nid);
            if (child != Pointer::kNone) found = containers[child].node;
        }
        if (found == Pointer::kNone) { t.approximate = true; break; }
        // Only the last component may name a non-container. objNode still moves to it, so the
        // approximate pointer lands on that node.
        if (i + 1 < comps.size() && nodes[found].kind != NodeKind::Container) { t.approximate = true; objNode = found; break; }
        objNode = found;
    }
    const Node& obj = nodes[objNode];
    if (obj.kind == NodeKind::Container) t.container = obj.payload;
    bool lastIsIndex = comps.back().index >= 0;
    // A container gives its start, index -1; any other node gives its own slot in its parent.
    if (t.approximate) {
        if (obj.kind == NodeKind::Container) t.pointer = {obj.payload, -1};
        else t.pointer = {obj.parent, indexOfNode(objNode)};
    } else if (lastIsIndex) {
        // Points at the slot, not into what it holds: "knot.2" becomes container knot, index 2,
        // even if that item is itself a container.
        t.pointer = {partialContainer, (int32_t)comps.back().index};
    } else {
        t.pointer = obj.kind == NodeKind::Container ? Pointer{obj.payload, -1} : Pointer{};
    }
    // An exact hit gets its path rewritten from the root, so a relative path ends up absolute; an
    // approximate one keeps the text that was asked for.
    if (!t.approximate && !t.pointer.isNull()) t.path = pointerPath(t.pointer);
    return t;
}

int32_t StoryData::indexOfNode(uint32_t node) const { return nodes[node].index; }

// Resolves each path text once and returns a lasting id, approximate results included. Keep the
// id, not a reference into targets, since a later call can grow the vector and move its elements.
uint32_t StoryData::targetFor(std::string_view path) {
    auto it = targetIds_.find(path);
    if (it != targetIds_.end()) return it->second;
    targets.push_back(resolvePath(path));
    uint32_t id = (uint32_t)targets.size() - 1;
    targetIds_.emplace(std::string(path), id);
    return id;
}

int64_t StoryData::containerByPath(std::string_view path) const {
    if (path.empty()) return root;
    // The index is built at the first lookup, so the containers must all be loaded by then; ones
    // added later would not be found.
    if (containerByPath_.empty()) {
        containerByPath_.reserve(containers.size());
        for (uint32_t c = 0; c < containers.size(); ++c)
            if (containers[c].parent != Pointer::kNone) containerByPath_.emplace(containers[c].path, c);
    }
    auto it = containerByPath_.find(path);
    return it == containerByPath_.end() ? -1 : (int64_t)it->second;
}

// Index -1 means the container itself: for container "knot", -1 gives "knot" and 2 gives "knot.2".
// The root's path is empty, so its item 2 is just "2".
std::string StoryData::pointerPath(const Pointer& p) const {
    if (p.isNull()) return {};
    const std::string& cp = containers[p.container].path;
    if (p.index < 0) return cp;
    return cp.empty() ? std::to_string(p.index) : cp + "." + std::to_string(p.index);
}

// Looks only at direct children of the root; a stitch inside a knot is not found by its own name.
uint32_t StoryData::knotContainer(std::string_view name) const {
    int64_t id = findName(name);
    return id < 0 ? Pointer::kNone : childNamed(root, (uint32_t)id);
}

int64_t StoryData::findList(std::string_view name) const {
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i].name == name) return (int64_t)i;
    return -1;
}

// Takes "list.item" or a bare item name. A bare name goes to the first list, in stored order, that
// has such an item; out is left unchanged when nothing matches.
bool StoryData::findListItem(std::string_view name, ListItem& out) const {
    size_t dot = name.find('.');
    std::string_view origin = dot == std::string_view::npos ? std::string_view{} : name.substr(0, dot);
    std::string_view item = dot == std::string_view::npos ? name : name.substr(dot + 1);
    for (size_t l = 0; l < lists.size(); ++l) {
        if (!origin.empty() && lists[l].name != origin) continue;
        const auto& items = lists[l].items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].first == item) {
                out = {(uint32_t)l, (uint32_t)i, items[i].second};
                return true;
            }
        }
    }
    return false;
}

// If several items share the value, the first in stored order is returned.
bool StoryData::listItemWithValue(uint32_t origin, int32_t value, ListItem& out) const {
    if (origin >= lists.size()) return false;
    const auto& items = lists[origin].items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].second == value) {
            out = {origin, (uint32_t)i, value};
            return true;
        }
    }
    return false;
}

// Collects global names from assignments lying directly in the declaration container. A name
// assigned twice keeps its first position: a, b, a gives a, b.
std::vector<uint32_t> StoryData::globalDeclOrder() const {
    std::vector<uint32_t> out;
    if (globalDecl == Pointer::kNone) return out;
    for (uint32_t n : containers[globalDecl].content) {
        const Node& node = nodes[n];
        if (node.kind != NodeKind::VarAssign) continue;
        const AssignInfo& a = assigns[node.payload];
        if (a.global && std::find(out.begin(), out.end(), a.name) == out.end()) out.push_back(a.name);
    }
    return out;
}

// Both indices are used unchecked, so the item must refer to lists of this same story data.
std::string StoryData::listItemFullName(const ListItem& it) const {
    return lists[it.origin].name + "." + lists[it.origin].items[it.item].first;
}

}  // namespace inkrt
