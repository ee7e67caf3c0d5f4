// Reads compiled story JSON into StoryData: one pass builds the nodes and containers, a second
// resolves every path (diverts, read counts, choice targets) to container indices.
#include "inkrt/StoryData.h"

#include "inkrt/JsonDepth.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <cstring>

namespace inkrt {

namespace {

// Pairs a story token with an enumeration value narrowed to a byte, so one table type serves both
// ControlCommand and NativeOp. The code ends up in Node::sub and has a meaning only together with
// Node::kind.
struct NamedCmd { std::string_view name; uint8_t code; };

// Searched before kNatives, so a token listed in both tables would be read as a control command.
constexpr NamedCmd kControls[] = {
    {"ev", (uint8_t)ControlCommand::EvalStart}, {"out", (uint8_t)ControlCommand::EvalOutput},
    {"/ev", (uint8_t)ControlCommand::EvalEnd}, {"du", (uint8_t)ControlCommand::Duplicate},
    {"pop", (uint8_t)ControlCommand::PopEvaluatedValue}, {"~ret", (uint8_t)ControlCommand::PopFunction},
    {"->->", (uint8_t)ControlCommand::PopTunnel}, {"str", (uint8_t)ControlCommand::BeginString},
    {"/str", (uint8_t)ControlCommand::EndString}, {"nop", (uint8_t)ControlCommand::NoOp},
    {"choiceCnt", (uint8_t)ControlCommand::ChoiceCount}, {"turn", (uint8_t)ControlCommand::Turns},
    {"turns", (uint8_t)ControlCommand::TurnsSince}, {"readc", (uint8_t)ControlCommand::ReadCount},
    {"rnd", (uint8_t)ControlCommand::Random}, {"srnd", (uint8_t)ControlCommand::SeedRandom},
    {"visit", (uint8_t)ControlCommand::VisitIndex}, {"seq", (uint8_t)ControlCommand::SequenceShuffleIndex},
    {"thread", (uint8_t)ControlCommand::StartThread}, {"done", (uint8_t)ControlCommand::Done},
    {"end", (uint8_t)ControlCommand::End}, {"listInt", (uint8_t)ControlCommand::ListFromInt},
    {"range", (uint8_t)ControlCommand::ListRange}, {"lrnd", (uint8_t)ControlCommand::ListRandom},
    {"#", (uint8_t)ControlCommand::BeginTag}, {"/#", (uint8_t)ControlCommand::EndTag},
};

// Subtraction is "-" and negation is "_", as the token alone decides the operation. No token here
// may start with "^", since readString takes such a string as text before it looks here; "L^"
// keeps clear of that.
constexpr NamedCmd kNatives[] = {
    {"+", (uint8_t)NativeOp::Add}, {"-", (uint8_t)NativeOp::Subtract}, {"/", (uint8_t)NativeOp::Divide},
    {"*", (uint8_t)NativeOp::Multiply}, {"%", (uint8_t)NativeOp::Mod}, {"_", (uint8_t)NativeOp::Negate},
    {"==", (uint8_t)NativeOp::Equal}, {">", (uint8_t)NativeOp::Greater}, {"<", (uint8_t)NativeOp::Less},
    {">=", (uint8_t)NativeOp::GreaterThanOrEquals}, {"<=", (uint8_t)NativeOp::LessThanOrEquals},
    {"!=", (uint8_t)NativeOp::NotEquals}, {"!", (uint8_t)NativeOp::Not}, {"&&", (uint8_t)NativeOp::And},
    {"||", (uint8_t)NativeOp::Or}, {"MIN", (uint8_t)NativeOp::Min}, {"MAX", (uint8_t)NativeOp::Max},
    {"POW", (uint8_t)NativeOp::Pow}, {"FLOOR", (uint8_t)NativeOp::Floor}, {"CEILING", (uint8_t)NativeOp::Ceiling},
    {"INT", (uint8_t)NativeOp::Int}, {"FLOAT", (uint8_t)NativeOp::Float}, {"?", (uint8_t)NativeOp::Has},
    {"!?", (uint8_t)NativeOp::Hasnt}, {"L^", (uint8_t)NativeOp::Intersect}, {"LIST_MIN", (uint8_t)NativeOp::ListMin},
    {"LIST_MAX", (uint8_t)NativeOp::ListMax}, {"LIST_ALL", (uint8_t)NativeOp::All},
    {"LIST_COUNT", (uint8_t)NativeOp::Count}, {"LIST_VALUE", (uint8_t)NativeOp::ValueOfList},
    {"LIST_INVERT", (uint8_t)NativeOp::Invert},
};

template <size_t N>
int lookup(const NamedCmd (&table)[N], std::string_view s) {
    // Codes are bytes widened to int, 0 to 255, so -1 cannot be mistaken for one of them.
    for (const auto& e : table)
        if (s == e.name) return e.code;
    return -1;
}

using JValue = rapidjson::Value;

// The view points into the buffer that run parses in place, so text that must outlive the load has
// to be copied. v must be a string.
std::string_view sv(const JValue& v) { return {v.GetString(), v.GetStringLength()}; }

// Compares length and bytes, so "->" does not match "->t->". With duplicate keys the first one
// wins. obj must be a JSON object; a missing key gives nullptr.
const JValue* member(const JValue& obj, std::string_view name) {
    for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it)
        if (it->name.GetStringLength() == name.size() && std::memcmp(it->name.GetString(), name.data(), name.size()) == 0)
            return &it->value;
    return nullptr;
}

// Only a JSON true counts: a missing key, or a number such as 1, is false.
bool truthy(const JValue* v) { return v && v->IsBool() && v->GetBool(); }

}  // namespace

// Holds the state of one load and writes straight into the caller's StoryData, error text and
// warnings. run drives the steps; readContainer and readObject call each other for nested arrays,
// and readString and readMap turn the remaining tokens and objects into nodes. What makes the
// story unusable goes through fail and ends the load, while lesser trouble adds a warning and
// reading goes on.
class Loader {
public:
    Loader(StoryData& d, std::string& err, std::vector<std::string>& warn) : d_(d), err_(err), warn_(warn) {}

    bool run(std::string_view json);

private:
    // A path may name a container that appears later in the text, so it is parked here with the
    // index of its still empty entry in d_.targets. from is the node the path starts at, or kNone;
    // asPointerAtPath keeps the resolved pointer unadjusted.
    struct PendingPath { uint32_t targetSlot; std::string text; uint32_t from; bool asPointerAtPath; };

    // Keeps the first message, which is nearest to the cause, and returns false so that callers
    // can return its result directly.
    bool fail(std::string msg) { if (err_.empty()) err_ = std::move(msg); return false; }
    uint32_t readContainer(const JValue& arr, uint32_t parent, int32_t indexInParent, std::string_view name, int depth);
    bool readObject(const JValue& v, uint32_t container, uint32_t index, int depth);
    bool readString(std::string_view s, Node& n);
    bool readMap(const JValue& v, Node& n, uint32_t nodeId);
    bool readList(const JValue& v, Value& out);
    bool readListDefs(const JValue* defs);
    uint32_t addConstant(Value v) { d_.constants.push_back(std::move(v)); return (uint32_t)d_.constants.size() - 1; }
    uint32_t pendingTarget(std::string text, uint32_t from, bool atPath);
    void computePaths();
    void resolvePending();

    StoryData& d_;
    std::string& err_;
    std::vector<std::string>& warn_;
    std::vector<PendingPath> pending_;
};

// The slot can be stored in a node at once: targets are only appended, so its index stays valid
// until resolvePending fills the entry.
uint32_t Loader::pendingTarget(std::string text, uint32_t from, bool atPath) {
    d_.targets.push_back({});
    uint32_t slot = (uint32_t)d_.targets.size() - 1;
    pending_.push_back({slot, std::move(text), from, atPath});
    return slot;
}

bool Loader::readString(std::string_view s, Node& n) {
    // The caret marks text and must be tested first: "^ev" is the text "ev", while "ev" is a
    // command. A lone "^" gives an empty string.
    if (!s.empty() && s[0] == '^') {
        n.kind = NodeKind::Value;
        n.payload = addConstant(Value::makeString(s.substr(1)));
        return true;
    }
    // The newline is the one text that is accepted without a caret.
    if (s == "\n") {
        n.kind = NodeKind::Value;
        n.payload = addConstant(Value::makeString(s));
        return true;
    }
    if (s == "<>") { n.kind = NodeKind::Glue; return true; }
    if (s == "void") { n.kind = NodeKind::Value; n.payload = addConstant(Value::makeVoid()); return true; }
    int c = lookup(kControls, s);
    if (c >= 0) { n.kind = NodeKind::Control; n.sub = (uint8_t)c; return true; }
    c = lookup(kNatives, s);
    if (c >= 0) { n.kind = NodeKind::Native; n.sub = (uint8_t)c; return true; }
    return fail("inkrt: unknown command \"" + std::string(s) + "\" in story content");
}

bool Loader::readList(const JValue& v, Value& out) {
    const JValue* items = member(v, "list");
    if (!items || !items->IsObject()) return fail("inkrt: list value without a \"list\" object");
    auto list = ListObj::make();
    for (auto it = items->MemberBegin(); it != items->MemberEnd(); ++it) {
        ListItem li;
        // findListItem fills li from the list definitions, which is why run reads those before any
        // content. An unknown item is dropped with a warning and the rest of the list is kept.
        if (!d_.findListItem(sv(it->name), li) || !it->value.IsInt()) {
            warn_.push_back("inkrt: unknown list item " + std::string(sv(it->name)));
            continue;
        }
        li.value = it->value.GetInt();
        list->items.push_back(li);
        bool known = false;
        // Each origin is recorded once: two items of the same list add two entries to items but
        // one to origins.
        for (auto o : list->origins) known = known || o == li.origin;
        if (!known) list->origins.push_back(li.origin);
    }
    // Origins can also be named outright, which lets a list with no items still know the lists it
    // belongs to. Names that match no list are skipped.
    if (const JValue* origins = member(v, "origins"); origins && origins->IsArray()) {
        for (const auto& o : origins->GetArray()) {
            if (!o.IsString()) continue;
            int64_t idx = d_.findList(sv(o));
            if (idx < 0) continue;
            bool known = false;
            for (auto x : list->origins) known = known || x == (uint32_t)idx;
            if (!known) list->origins.push_back((uint32_t)idx);
        }
    }
    out = Value::makeList(std::move(list));
    return true;
}

bool Loader::readMap(const JValue& v, Node& n, uint32_t nodeId) {
    const JValue* p;
    // The key that is present decides the kind of node, and the first match in this order wins.
    // Each test leaves p on the matched value, which the branch then reads.
    if ((p = member(v, "^->")) && p->IsString()) {
        n.kind = NodeKind::Value;
        // A target used as a value has no starting node, hence kNone.
        Value tv = Value::makeTarget(pendingTarget(std::string(sv(*p)), Pointer::kNone, true));
        n.payload = addConstant(std::move(tv));
        return true;
    }
    if ((p = member(v, "^var")) && p->IsString()) {
        const JValue* ci = member(v, "ci");
        n.kind = NodeKind::Value;
        // Without an integer "ci" the context index is -1.
        n.payload = addConstant(Value::makePointer(d_.nameId(sv(*p)), ci && ci->IsInt() ? ci->GetInt() : -1));
        return true;
    }
    DivertInfo dv;
    bool isDivert = false;
    if ((p = member(v, "->")) && p->IsString()) { isDivert = true; dv.kind = DivertKind::Plain; }
    else if ((p = member(v, "f()")) && p->IsString()) { isDivert = true; dv.kind = DivertKind::Function; }
    else if ((p = member(v, "->t->")) && p->IsString()) { isDivert = true; dv.kind = DivertKind::Tunnel; }
    else if ((p = member(v, "x()")) && p->IsString()) {
        isDivert = true; dv.kind = DivertKind::External;
        const JValue* a = member(v, "exArgs");
        dv.externalArgs = a && a->IsInt() ? a->GetInt() : 0;
    }
    if (isDivert) {
        dv.conditional = truthy(member(v, "c"));
        dv.variableTarget = dv.kind != DivertKind::External && truthy(member(v, "var"));
        // p still points at the string of whichever divert key matched above.
        dv.text = std::string(sv(*p));
        // A variable target or an external function is known by name only, so no path is queued
        // for it; queuing one would try to resolve a variable's name as a place in the story.
        if (dv.variableTarget || dv.kind == DivertKind::External) dv.name = d_.nameId(dv.text);
        else dv.target = pendingTarget(dv.text, nodeId, false);
        n.kind = NodeKind::Divert;
        d_.diverts.push_back(std::move(dv));
        n.payload = (uint32_t)d_.diverts.size() - 1;
        return true;
    }
    if ((p = member(v, "*")) && p->IsString()) {
        ChoicePointInfo cp;
        const JValue* f = member(v, "flg");
        cp.flags = f && f->IsInt() ? (uint8_t)f->GetInt() : 0;
        cp.target = pendingTarget(std::string(sv(*p)), nodeId, true);
        n.kind = NodeKind::ChoicePoint;
        d_.choicePoints.push_back(cp);
        n.payload = (uint32_t)d_.choicePoints.size() - 1;
        return true;
    }
    if ((p = member(v, "VAR?")) && p->IsString()) { n.kind = NodeKind::VarRef; n.payload = d_.nameId(sv(*p)); return true; }
    if ((p = member(v, "CNT?")) && p->IsString()) {
        n.kind = NodeKind::ReadCount;
        n.payload = pendingTarget(std::string(sv(*p)), nodeId, false);
        return true;
    }
    bool global = false;
    // global is set inside the condition, so it becomes true only when "VAR=" holds a string; a
    // "temp=" match leaves it false.
    if (((p = member(v, "VAR=")) && p->IsString() && (global = true)) || ((p = member(v, "temp=")) && p->IsString())) {
        AssignInfo a;
        a.name = d_.nameId(sv(*p));
        a.global = global;
        // "re" marks an assignment to a variable that exists already, so its absence means a
        // declaration.
        a.newDeclaration = !truthy(member(v, "re"));
        n.kind = NodeKind::VarAssign;
        d_.assigns.push_back(a);
        n.payload = (uint32_t)d_.assigns.size() - 1;
        return true;
    }
    if ((p = member(v, "#")) && p->IsString()) {
        n.kind = NodeKind::Tag;
        n.payload = addConstant(Value::makeString(sv(*p)));
        return true;
    }
    if (member(v, "list")) {
        Value lv;
        if (!readList(v, lv)) return false;
        n.kind = NodeKind::Value;
        n.payload = addConstant(std::move(lv));
        return true;
    }
    return fail("inkrt: unknown object in story content");
}

bool Loader::readObject(const JValue& v, uint32_t container, uint32_t index, int depth) {
    // The node's slot is taken before its children are read, so the id in the parent's content is
    // fixed and a parent's id is lower than those of its descendants.
    uint32_t nodeId = (uint32_t)d_.nodes.size();
    d_.nodes.push_back({});
    d_.containers[container].content.push_back(nodeId);
    // Built as a local and stored at the end: reading a nested container appends to d_.nodes,
    // which may move the table and leave a reference into it dangling.
    Node n;
    n.parent = container;
    n.index = (int32_t)index;
    bool ok = true;
    if (v.IsArray()) {
        uint32_t c = readContainer(v, container, (int32_t)index, {}, depth + 1);
        if (c == Pointer::kNone) return false;
        n.kind = NodeKind::Container;
        n.payload = c;
        d_.containers[c].node = nodeId;
    } else if (v.IsString()) {
        ok = readString(sv(v), n);
    } else if (v.IsBool()) {
        // The order of the number tests matters, since IsNumber is true for integers too. 5
        // becomes an int, while 5.0 and integers beyond 64 signed bits become floats.
        n.kind = NodeKind::Value; n.payload = addConstant(Value::makeBool(v.GetBool()));
    } else if (v.IsInt64()) {
        n.kind = NodeKind::Value; n.payload = addConstant(Value::makeInt(v.GetInt64()));
    } else if (v.IsNumber()) {
        n.kind = NodeKind::Value; n.payload = addConstant(Value::makeFloat(v.GetDouble()));
    } else if (v.IsObject()) {
        ok = readMap(v, n, nodeId);
    } else {
        ok = fail("inkrt: null inside container content");
    }
    if (!ok) return false;
    d_.nodes[nodeId] = n;
    return true;
}

uint32_t Loader::readContainer(const JValue& arr, uint32_t parent, int32_t indexInParent, std::string_view name, int depth) {
    // The root is at depth 0, so kMaxContainerDepth itself is still accepted. This bounds the
    // recursion between readContainer and readObject.
    if (depth > kMaxContainerDepth) { fail("inkrt: containers nested too deeply"); return Pointer::kNone; }
    uint32_t c = (uint32_t)d_.containers.size();
    d_.containers.push_back({});
    // The container is reached by index each time, because reading children grows d_.containers
    // and may move it.
    d_.containers[c].parent = parent;
    d_.containers[c].indexInParent = indexInParent;
    if (!name.empty()) d_.containers[c].name = d_.nameId(name);
    auto items = arr.GetArray();
    uint32_t count = items.Size();
    // A closing object or null is metadata, not content: ["^Hi", "\n", {"#f": 1}] has count 3 and
    // contentCount 2. An array whose last content item is an object therefore needs a null after
    // it, or that item is taken as metadata.
    const JValue* meta = count > 0 && (items[count - 1].IsObject() || items[count - 1].IsNull()) ? &items[count - 1] : nullptr;
    uint32_t contentCount = meta ? count - 1 : count;
    d_.containers[c].content.reserve(contentCount);
    for (uint32_t i = 0; i < contentCount; ++i)
        if (!readObject(items[i], c, i, depth)) return Pointer::kNone;
    if (meta && meta->IsObject()) {
        for (auto it = meta->MemberBegin(); it != meta->MemberEnd(); ++it) {
            std::string_view key = sv(it->name);
            if (key == "#f") { if (it->value.IsInt()) d_.containers[c].flags = (uint8_t)it->value.GetInt(); continue; }
            if (key == "#n") { if (it->value.IsString()) d_.containers[c].name = d_.nameId(sv(it->value)); continue; }
            if (!it->value.IsArray()) { warn_.push_back("inkrt: named content '" + std::string(key) + "' is not a container"); continue; }
            // Named-only content gets a node as well but is not added to content, so it has no
            // position: the index passed down is -1 and it can be reached by name only.
            uint32_t nodeId = (uint32_t)d_.nodes.size();
            d_.nodes.push_back({});
            uint32_t child = readContainer(it->value, c, -1, key, depth + 1);
            if (child == Pointer::kNone) return Pointer::kNone;
            Node n; n.kind = NodeKind::Container; n.parent = c; n.payload = child;
            d_.nodes[nodeId] = n;
            d_.containers[child].node = nodeId;
            // The name is taken from the child rather than from key, since a "#n" inside the child
            // replaces the name it was given.
            d_.containers[c].named.push_back({d_.containers[child].name, child});
        }
    }
    // Named children that also sit in the content array are reachable by name too.
    for (uint32_t nodeId : d_.containers[c].content) {
        const Node& n = d_.nodes[nodeId];
        if (n.kind != NodeKind::Container) continue;
        uint32_t nm = d_.containers[n.payload].name;
        // 0xffffffff marks a container without a name. The loop walks content while it appends to
        // named, a different vector, so the iteration is not disturbed.
        if (nm != 0xffffffffu) d_.containers[c].named.push_back({nm, n.payload});
    }
    return c;
}

void Loader::computePaths() {
    // Containers were created parents first, so one forward pass suffices.
    for (uint32_t c = 0; c < d_.containers.size(); ++c) {
        auto& ci = d_.containers[c];
        if (ci.parent == Pointer::kNone) { ci.path.clear(); continue; }
        // A name takes precedence over the position. Under the root, whose path is empty, a
        // container "knot" gets the path "knot", and its unnamed child at position 3 gets
        // "knot.3".
        std::string comp = ci.name != 0xffffffffu ? d_.names[ci.name] : std::to_string(ci.indexInParent);
        const std::string& pp = d_.containers[ci.parent].path;
        ci.path = pp.empty() ? comp : pp + "." + comp;
    }
}

void Loader::resolvePending() {
    // Runs once the whole tree and its paths exist, so forward references resolve like backward
    // ones.
    for (auto& p : pending_) {
        uint32_t from = Pointer::kNone;
        bool fromChild = false;
        if (p.from != Pointer::kNone) {
            const Node& n = d_.nodes[p.from];
            fromChild = n.kind != NodeKind::Container;
            // A node that is not a container starts from its parent, and fromChild tells
            // resolvePath that the start was a child of it. Diverts, choices and read counts all
            // take this way.
            from = fromChild ? n.parent : n.payload;
        }
        Target t = d_.resolvePath(p.text, from, fromChild);
        // A divert whose target does not exist fails when taken, rather than landing somewhere near.
        if (!p.asPointerAtPath && t.approximate) t.pointer = {};
        // For diverts and read counts, a pointer to a container with index -1 is moved to index 0,
        // its first content position. Choice targets and target values keep the -1.
        if (!p.asPointerAtPath && !t.pointer.isNull() && t.pointer.index == -1) t.pointer.index = 0;
        d_.targets[p.targetSlot] = std::move(t);
    }
}

bool Loader::readListDefs(const JValue* defs) {
    // A story without list definitions is valid.
    if (!defs) return true;
    if (!defs->IsObject()) return fail("inkrt: \"listDefs\" is not an object");
    for (auto it = defs->MemberBegin(); it != defs->MemberEnd(); ++it) {
        ListDefinition def;
        def.name = std::string(sv(it->name));
        if (!it->value.IsObject()) return fail("inkrt: list definition " + def.name + " is not an object");
        for (auto jt = it->value.MemberBegin(); jt != it->value.MemberEnd(); ++jt) {
            if (!jt->value.IsInt()) return fail("inkrt: list item value of " + def.name + " is not an integer");
            def.items.push_back({std::string(sv(jt->name)), jt->value.GetInt()});
        }
        d_.lists.push_back(std::move(def));
    }
    return true;
}

bool Loader::run(std::string_view json) {
    // JSON text never holds a raw NUL; refusing it lets the parser work in place on a copy.
    if (json.find('\0') != std::string_view::npos) return fail("inkrt: story JSON contains a NUL character");
    // Checked on the raw text because the parser recurses too; the depth test in readContainer
    // would come only after parsing.
    if (!base::JsonTextNestsWithin(json, kMaxStoryJsonDepth))
        return fail("inkrt: story JSON nests deeper than " + std::to_string(kMaxStoryJsonDepth) + " levels");
    // In-place parsing rewrites this copy and leaves the document's strings pointing into it, so
    // buffer is declared before doc and outlives it.
    std::string buffer(json);
    rapidjson::Document doc;
    doc.ParseInsitu<rapidjson::kParseFullPrecisionFlag>(buffer.data());
    if (doc.HasParseError())
        return fail(std::string("inkrt: story JSON does not parse: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                    " at offset " + std::to_string(doc.GetErrorOffset()));
    if (!doc.IsObject()) return fail("inkrt: story JSON is not an object");
    const JValue* ver = member(doc, "inkVersion");
    if (!ver || !ver->IsInt()) return fail("inkrt: not an ink story: no integer \"inkVersion\"");
    d_.inkVersion = ver->GetInt();
    // Versions 18 to 21 load: 17 and 22 are refused, 18 to 20 add a warning, and 21 passes
    // silently.
    if (d_.inkVersion > 21) return fail("Version of ink used to build story was newer than the current version of the engine");
    if (d_.inkVersion < 18) return fail("Version of ink used to build story is too old to be loaded by this version of the engine");
    if (d_.inkVersion != 21) warn_.push_back("Version of ink used to build story doesn't match current version of engine. Non-critical, but recommend synchronising.");
    const JValue* root = member(doc, "root");
    if (!root || !root->IsArray()) return fail("inkrt: not an ink story: no \"root\" container");
    if (!readListDefs(member(doc, "listDefs"))) return false;
    // Rough sizes from the text length, to grow the tables rarely.
    d_.nodes.reserve(json.size() / 10);
    // For a text of 100,000 bytes this reserves 4,000 constants, beside 10,000 nodes. A wrong
    // estimate costs only memory or a reallocation.
    d_.constants.reserve(json.size() / 25);
    // Pushed before any content is read, so the root's node has index 0, which the lines below
    // rely on.
    d_.nodes.push_back({});  // the root's own node
    d_.root = readContainer(*root, Pointer::kNone, -1, {}, 0);
    if (d_.root == Pointer::kNone) return false;
    d_.nodes[0].kind = NodeKind::Container;
    d_.nodes[0].parent = Pointer::kNone;
    d_.nodes[0].payload = d_.root;
    d_.containers[d_.root].node = 0;
    computePaths();
    resolvePending();
    d_.globalDecl = d_.childNamed(d_.root, d_.nameId("global decl"));
    // The caller's error text must be empty at the start: fail keeps what is already there, and a
    // leftover message would turn a good load into a failure here.
    return err_.empty();
}

// Meant for a StoryData that holds nothing yet, since the loader appends to its tables and takes
// node 0 as the root. After a failure, whatever was read so far stays in it.
bool StoryData::load(std::string_view json, std::string& error, std::vector<std::string>& warnings) {
    Loader l(*this, error, warnings);
    return l.run(json);
}

}  // namespace inkrt
