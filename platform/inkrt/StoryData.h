#pragma once
// The immutable content of a loaded story: every runtime object of the compiled JSON in flat
// arrays, containers with their children and named content, all paths resolved to indices.

#include "inkrt/Value.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace inkrt {

enum class NodeKind : uint8_t {
    Container,
    Value,       // constant value (payload: index into StoryData::constants)
    Glue,
    Control,     // payload: ControlCommand
    Native,      // payload: NativeOp
    Divert,      // payload: index into StoryData::diverts
    VarAssign,   // payload: index into StoryData::assigns
    VarRef,      // payload: name id
    ReadCount,   // payload: index into StoryData::targets (a path to a container)
    ChoicePoint, // payload: index into StoryData::choicePoints
    Tag,         // legacy tag object (payload: constant string index)
};

enum class ControlCommand : uint8_t {
    EvalStart, EvalOutput, EvalEnd, Duplicate, PopEvaluatedValue, PopFunction, PopTunnel,
    BeginString, EndString, NoOp, ChoiceCount, Turns, TurnsSince, ReadCount, Random, SeedRandom,
    VisitIndex, SequenceShuffleIndex, StartThread, Done, End, ListFromInt, ListRange, ListRandom,
    BeginTag, EndTag,
};

enum class NativeOp : uint8_t {
    Add, Subtract, Divide, Multiply, Mod, Negate, Equal, Greater, Less, GreaterThanOrEquals,
    LessThanOrEquals, NotEquals, Not, And, Or, Min, Max, Pow, Floor, Ceiling, Int, Float, Has,
    Hasnt, Intersect, ListMin, ListMax, All, Count, ValueOfList, Invert,
};

struct Node {
    NodeKind kind = NodeKind::Control;
    uint8_t sub = 0;          // ControlCommand or NativeOp
    uint32_t parent = 0;      // container index holding this node
    uint32_t payload = 0;
    int32_t index = -1;       // position in the parent's content, -1 when only named
};

struct ContainerInfo {
    uint32_t node = 0;                       // the container's own node
    uint32_t parent = Pointer::kNone;        // parent container index
    int32_t indexInParent = -1;              // -1 when only named
    uint32_t name = 0xffffffffu;             // string id of its name, if any
    uint8_t flags = 0;                       // 1 visits, 2 turns, 4 count at start only
    std::vector<uint32_t> content;           // node indices
    std::vector<std::pair<uint32_t, uint32_t>> named;  // (name id, container index), named-only and named children
    std::string path;                        // global path text
    bool countVisits() const { return flags & 1; }
    bool countTurns() const { return flags & 2; }
    bool countAtStartOnly() const { return flags & 4; }
};

// A path resolved at load. `pointer` is where a divert lands (container start or element).
struct Target {
    std::string path;         // global path text
    Pointer pointer;          // Pointer::isNull when it could not be resolved
    uint32_t container = Pointer::kNone;  // container the path names, if it names one
    bool approximate = false;
};

enum class DivertKind : uint8_t { Plain, Function, Tunnel, External };

struct DivertInfo {
    DivertKind kind = DivertKind::Plain;
    bool conditional = false;
    bool variableTarget = false;  // the target is read from the variable `name`
    uint32_t target = 0;      // Target index (fixed targets)
    uint32_t name = 0;        // variable name id (variable targets) or external name id
    int32_t externalArgs = 0;
    std::string text;         // the target as written, for messages
};

struct AssignInfo {
    uint32_t name = 0;
    bool global = false;
    bool newDeclaration = false;
};

struct ChoicePointInfo {
    uint32_t target = 0;      // Target index of the container to run when chosen
    uint8_t flags = 0;
    uint32_t sourceContainer = 0;
    int32_t sourceIndex = 0;
    bool hasCondition() const { return flags & 1; }
    bool hasStartContent() const { return flags & 2; }
    bool hasChoiceOnlyContent() const { return flags & 4; }
    bool isInvisibleDefault() const { return flags & 8; }
    bool onceOnly() const { return flags & 16; }
};

struct ListDefinition {
    std::string name;
    std::vector<std::pair<std::string, int32_t>> items;  // in declaration order
};

class StoryData {
public:
    // Loads the compiled JSON; on failure returns false with a message in `error`.
    bool load(std::string_view json, std::string& error, std::vector<std::string>& warnings);

    int inkVersion = 0;
    std::vector<Node> nodes;
    std::vector<ContainerInfo> containers;
    std::vector<Value> constants;
    std::vector<Target> targets;
    std::vector<DivertInfo> diverts;
    std::vector<AssignInfo> assigns;
    std::vector<ChoicePointInfo> choicePoints;
    std::vector<ListDefinition> lists;
    std::vector<std::string> names;          // identifiers by id
    uint32_t root = 0;                       // root container index

    uint32_t nameId(std::string_view name);  // interns
    int64_t findName(std::string_view name) const;  // -1 when unknown
    const std::string& nameText(uint32_t id) const { return names[id]; }

    // Path lookups by text (not on the hot path).
    // fromChild: the path is relative to a non-container object inside fromContainer.
    Target resolvePath(std::string_view path, uint32_t fromContainer = Pointer::kNone, bool fromChild = false) const;
    int32_t indexOfNode(uint32_t node) const;
    uint32_t targetFor(std::string_view path);  // resolves and interns a global path target
    // False when a divert to the target could land nowhere (no content, and no approximation below the root).
    bool leadsSomewhere(const Target& t) const { return !t.pointer.isNull() && !(t.approximate && t.pointer.container == root); }
    int64_t containerByPath(std::string_view path) const;
    std::string pointerPath(const Pointer& p) const;
    uint32_t knotContainer(std::string_view name) const;  // kNone when absent

    // Lists
    int64_t findList(std::string_view name) const;
    bool findListItem(std::string_view name, ListItem& out) const;  // "item" or "List.item"
    bool listItemWithValue(uint32_t origin, int32_t value, ListItem& out) const;
    std::string listItemFullName(const ListItem& it) const;

    uint32_t childNamed(uint32_t container, uint32_t nameId) const;  // kNone when absent
    uint32_t globalDecl = Pointer::kNone;
    // Names of the globals the story declares, in declaration order.
    std::vector<uint32_t> globalDeclOrder() const;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TextMap = std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>>;
    TextMap nameIds_;
    TextMap targetIds_;
    mutable TextMap containerByPath_;  // built on first use
    friend class Loader;
};

}  // namespace inkrt
