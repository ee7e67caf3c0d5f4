// State JSON in the reference runtime's save format (inkSaveVersion 10):
// { "flows": { NAME: { "callstack": { "threads": [ { "callstack": [ { "cPath", "idx", "exp", "type",
//   "temp" } ], "threadIndex", "previousContentObject" } ], "threadCounter" }, "outputStream": [...],
//   "choiceThreads": { INDEX: thread }, "currentChoices": [ { "text", "index", "originalChoicePath",
//   "originalThreadIndex", "targetPath", "isInvisibleDefault", "tags" } ] } },
//   "currentFlowName", "variablesState": { NAME: value (only those differing from the default) },
//   "evalStack": [...], "currentDivertTarget", "visitCounts": { PATH: n }, "turnIndices": { PATH: n },
//   "turnIdx", "storySeed", "previousRandom", "inkSaveVersion", "inkFormatVersion" }
// Values are written as in story content: numbers, "^text", {"^->": path}, {"^var": name, "ci": n},
// {"list": {...}, "origins": [...]}, "void".
#include "inkrt/JsonDepth.h"
#include "inkrt/JsonWriter.h"
#include "inkrt/Runner.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>

namespace inkrt {

// Returns s as a quoted JSON string. Quotes, backslashes and control bytes are escaped, and bytes
// from 0x80 up are copied unchanged, so UTF-8 text passes through as it is.
std::string jsonQuote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    // The bytes must be read as unsigned: with a signed char, a UTF-8 byte such as 0xC3 would be
    // negative, pass the c < 0x20 test below and be escaped as a control character.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += (char)c;
            }
        }
    }
    out += '"';
    return out;
}

namespace {

// Gives the story-format spelling of a command. The table is indexed by the enum's numeric value
// without a range check, so its order must match the declaration of ControlCommand: inserting or
// moving an enumerator means changing this table in the same way.
const char* controlName(ControlCommand c) {
    static const char* names[] = {"ev", "out", "/ev", "du", "pop", "~ret", "->->", "str", "/str", "nop", "choiceCnt",
                                  "turn", "turns", "readc", "rnd", "srnd", "visit", "seq", "thread", "done", "end",
                                  "listInt", "range", "lrnd", "#", "/#"};
    return names[(size_t)c];
}

using JValue = rapidjson::Value;

// Uses the stored length rather than a terminator, so a string with an embedded NUL keeps its full
// length. The view points into the parsed document and must not outlive it.
std::string_view sv(const JValue& v) { return {v.GetString(), v.GetStringLength()}; }

// Optional lookup: null means that obj is not an object or has no such member. The type check has
// to come first because FindMember may only be called on an object. Callers still have to check
// the type of the value they get back.
const JValue* member(const JValue& obj, const char* name) {
    if (!obj.IsObject()) return nullptr;
    auto it = obj.FindMember(name);
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

// Carries a failure out of the nested reader calls. LoadJson catches it and rethrows the message
// as a StoryException, so this type stays inside the file.
struct StateError {
    std::string message;
};

// Being noreturn lets callers use the checked value straight after the test, and lets
// StateReader::value end without a return statement.
[[noreturn]] void bad(const std::string& what) { throw StateError{"inkrt: state JSON: " + what}; }

// Serialises one StoryState by walking it from run() downwards, with each method appending its
// part to the shared writer w_. The output therefore depends on call order: within an object, a
// key must be followed by exactly one value before the next key.
class StateWriter {
public:
    StateWriter(const StoryState& s, const StoryData& d, const Runner& r) : s_(s), d_(d), r_(r) {}

    std::string run();

private:
    void value(const Value& v);
    void outItem(const OutItem& o);
    void thread(const Thread& t);
    void callStack(const CallStack& cs);
    void flow(const Flow& f);
    void choice(const Choice& c);
    bool equalValues(const Value& a, const Value& b) const;

    // The state, story data and runner are held by reference and must outlive the writer. ToJson
    // meets this by creating the writer on the stack for a single run().
    const StoryState& s_;
    const StoryData& d_;
    const Runner& r_;
    JsonWriter w_;
};

// Writes a value in a form from which StateReader::value can tell the type again. It serves
// globals, temporaries, the evaluation stack and plain values in the output stream.
void StateWriter::value(const Value& v) {
    switch (v.type) {
    case ValueType::Bool: w_.boolean(v.b); break;
    case ValueType::Int: w_.integer(v.i); break;
    case ValueType::Float: {
        double f = v.f;
        // Saves hold no infinities: they are written as +-3.4e38 (about the largest single-precision
        // float), as the reference runtime writes them.
        if (!std::isfinite(f)) f = std::isnan(f) ? 0.0 : (f > 0 ? 3.4e38 : -3.4e38);
        w_.raw(formatNumber(f));
        break;
    }
    // The caret separates text from bare keywords: the text "void" is saved as "^void", while a
    // bare "void" is the void value. A newline is the one text written without a caret, and the
    // reader accepts it in that form.
    case ValueType::String: w_.string(v.str->isNewline() ? v.str->s : "^" + v.str->s); break;
    case ValueType::DivertTarget:
        // The path is saved rather than the target number, which is an index into this story's
        // in-memory table. The reader turns the path back into a number with targetFor.
        w_.beginObject(); w_.key("^->"); w_.string(d_.targets[v.target].path); w_.endObject();
        break;
    case ValueType::VariablePointer:
        w_.beginObject(); w_.key("^var"); w_.string(d_.nameText(v.var.name)); w_.key("ci"); w_.integer(v.var.context); w_.endObject();
        break;
    case ValueType::List: {
        w_.beginObject();
        w_.key("list");
        w_.beginObject();
        for (const auto& it : v.list->items) {
            w_.key(d_.listItemFullName(it));
            w_.integer(it.value);
        }
        w_.endObject();
        // Origins are needed only for an empty list. With items present, the reader rebuilds the
        // origins from the items themselves.
        if (v.list->items.empty() && !v.list->origins.empty()) {
            w_.key("origins");
            w_.beginArray();
            for (uint32_t o : v.list->origins) w_.string(d_.lists[o].name);
            w_.endArray();
        }
        w_.endObject();
        break;
    }
    case ValueType::Tag:
        w_.beginObject(); w_.key("#"); w_.string(v.str->s); w_.endObject();
        break;
    // Both types share one spelling, so a Null on the evaluation stack or in a temporary is loaded
    // as Void.
    case ValueType::Void:
    case ValueType::Null:
        w_.string("void");
        break;
    }
}

// Output items add glue and control commands to the plain values. Those are written without a
// caret, so that text which happens to spell "<>" or "str" is not mistaken for them.
void StateWriter::outItem(const OutItem& o) {
    switch (o.kind) {
    case OutKind::Glue: w_.string("<>"); break;
    case OutKind::Control: w_.string(controlName(o.cmd)); break;
    case OutKind::Tag: w_.beginObject(); w_.key("#"); w_.string(o.value.str->s); w_.endObject(); break;
    case OutKind::Value: value(o.value); break;
    }
}

// Path of the object a pointer refers to. If the indexed node is itself a container, that
// container's own path is used. Otherwise, including index -1 or an index past the end, the
// pointer's path is used. A null pointer gives an empty string.
std::string objectPath(const StoryData& d, const Pointer& p) {
    if (p.isNull()) return {};
    const ContainerInfo& c = d.containers[p.container];
    if (p.index >= 0 && (size_t)p.index < c.content.size()) {
        const Node& n = d.nodes[c.content[(size_t)p.index]];
        if (n.kind == NodeKind::Container) return d.containers[n.payload].path;
    }
    return d.pointerPath(p);
}

void StateWriter::thread(const Thread& t) {
    w_.beginObject();
    w_.key("callstack");
    w_.beginArray();
    for (const auto& e : t.callstack) {
        w_.beginObject();
        // A null pointer is expressed by leaving out both keys. They belong together: the reader
        // insists on "idx" once it has found "cPath".
        if (!e.currentPointer.isNull()) {
            w_.key("cPath"); w_.string(d_.containers[e.currentPointer.container].path);
            w_.key("idx"); w_.integer(e.currentPointer.index);
        }
        w_.key("exp"); w_.boolean(e.inExpressionEvaluation);
        // The type is stored as the enum's number, and the reader accepts 0 to 2. Renumbering
        // PushPopType would change the meaning of existing saves.
        w_.key("type"); w_.integer((int)e.type);
        if (!e.temps.empty()) {
            w_.key("temp");
            w_.beginObject();
            for (const auto& tv : e.temps) { w_.key(d_.nameText(tv.name)); value(tv.value); }
            w_.endObject();
        }
        w_.endObject();
    }
    w_.endArray();
    w_.key("threadIndex"); w_.integer(t.threadIndex);
    if (!t.previousPointer.isNull()) { w_.key("previousContentObject"); w_.string(objectPath(d_, t.previousPointer)); }
    w_.endObject();
}

void StateWriter::callStack(const CallStack& cs) {
    w_.beginObject();
    w_.key("threads");
    w_.beginArray();
    for (const auto& t : cs.threads) thread(t);
    w_.endArray();
    w_.key("threadCounter"); w_.integer(cs.threadCounter);
    w_.endObject();
}

void StateWriter::choice(const Choice& c) {
    w_.beginObject();
    w_.key("text"); w_.string(c.text);
    w_.key("index"); w_.integer(c.index);
    w_.key("originalChoicePath");
    // A choice that came from a save carries its source as text in sourcePath, which is the field
    // the reader fills, so that text is written back unchanged. Otherwise the path is built from
    // the source node's parent and its index there.
    w_.string(c.sourceNode == Pointer::kNone ? c.sourcePath
                                              : d_.pointerPath({d_.nodes[c.sourceNode].parent, d_.nodes[c.sourceNode].index}));
    // Taken from the thread snapshot, the same number flow() uses as the key in "choiceThreads",
    // so that the reader can match a choice to its thread.
    w_.key("originalThreadIndex"); w_.integer(c.threadAtGeneration.threadIndex);
    w_.key("targetPath"); w_.string(d_.targets[c.targetId].path);
    w_.key("isInvisibleDefault"); w_.boolean(c.isInvisibleDefault);
    if (!c.tags.empty()) {
        w_.key("tags");
        w_.beginArray();
        for (const auto& t : c.tags) w_.string(t);
        w_.endArray();
    }
    w_.endObject();
}

void StateWriter::flow(const Flow& f) {
    w_.beginObject();
    w_.key("callstack");
    callStack(f.callStack);
    w_.key("outputStream");
    w_.beginArray();
    for (const auto& o : f.outputStream) outItem(o);
    w_.endArray();
    bool anyThread = false;
    for (const auto& c : f.currentChoices) {
        // A thread still on the call stack is already saved there, and the reader finds it by
        // index. With threads 0 and 2 on the stack and a choice made on thread 1, only thread 1 is
        // written here.
        if (f.callStack.threadWithIndex(c.threadAtGeneration.threadIndex)) continue;
        // The object is opened at the first thread that needs it, so a flow without such threads
        // gets no "choiceThreads" key at all.
        if (!anyThread) { w_.key("choiceThreads"); w_.beginObject(); anyThread = true; }
        w_.key(std::to_string(c.threadAtGeneration.threadIndex));
        thread(c.threadAtGeneration);
    }
    if (anyThread) w_.endObject();
    w_.key("currentChoices");
    w_.beginArray();
    for (const auto& c : f.currentChoices) choice(c);
    w_.endArray();
    w_.endObject();
}

// Decides whether a global still has its default and can be left out of the save. Types are
// compared first, so an integer 1 and a float 1.0 count as different and the changed type is
// saved.
bool StateWriter::equalValues(const Value& a, const Value& b) const {
    if (a.type != b.type) return false;
    switch (a.type) {
    case ValueType::Bool: return a.b == b.b;
    case ValueType::Int: return a.i == b.i;
    case ValueType::Float: return a.f == b.f;
    case ValueType::String: return a.str->s == b.str->s;
    // Compared by path, so two target numbers that lead to the same path count as equal.
    case ValueType::DivertTarget: return d_.targets[a.target].path == d_.targets[b.target].path;
    case ValueType::VariablePointer: return a.var.name == b.var.name && a.var.context == b.var.context;
    case ValueType::List: {
        // With equal sizes, finding each item of a in b is enough to make the sets equal, as long
        // as neither list repeats an item. Item order does not matter.
        if (a.list->items.size() != b.list->items.size()) return false;
        for (const auto& it : a.list->items)
            if (!b.list->contains(it.origin, it.item)) return false;
        return true;
    }
    default: return true;
    }
}

std::string StateWriter::run() {
    const Runner& r = r_;
    w_.beginObject();
    w_.key("flows");
    w_.beginObject();
    for (const auto& f : s_.flows) { w_.key(f.name); flow(f); }
    w_.endObject();
    w_.key("currentFlowName"); w_.string(s_.flow().name);
    w_.key("variablesState");
    w_.beginObject();
    // Globals are indexed by name id. A null slot holds no variable and is skipped.
    for (size_t n = 0; n < s_.globals.size(); ++n) {
        const Value& v = s_.globals[n];
        if (v.isNull()) continue;
        // The saved set is only a difference from the defaults, and the reader starts from those
        // same defaults. If the story's default for an unchanged variable is later edited, an old
        // save picks up the new default.
        if (n < r.defaultDeclared.size() && r.defaultDeclared[n] && equalValues(v, r.defaultGlobals[n])) continue;
        w_.key(d_.nameText((uint32_t)n));
        value(v);
    }
    w_.endObject();
    w_.key("evalStack");
    w_.beginArray();
    for (const auto& v : s_.evaluationStack) value(v);
    w_.endArray();
    if (!s_.divertedPointer.isNull()) { w_.key("currentDivertTarget"); w_.string(d_.pointerPath(s_.divertedPointer)); }
    w_.key("visitCounts");
    w_.beginObject();
    // Zero counts are left out, because the reader fills the table with zeros before applying the
    // saved entries.
    for (size_t c = 0; c < s_.visitCounts.size(); ++c)
        if (s_.visitCounts[c] != 0) { w_.key(d_.containers[c].path); w_.integer(s_.visitCounts[c]); }
    w_.endObject();
    w_.key("turnIndices");
    w_.beginObject();
    // Turn 0 is a real turn, so the marker for "no turn recorded" is kNoTurn rather than 0. The
    // reader fills the table with the same marker.
    for (size_t c = 0; c < s_.turnIndices.size(); ++c)
        if (s_.turnIndices[c] != StoryState::kNoTurn) { w_.key(d_.containers[c].path); w_.integer(s_.turnIndices[c]); }
    w_.endObject();
    w_.key("turnIdx"); w_.integer(s_.turnIndex);
    w_.key("storySeed"); w_.integer(s_.storySeed);
    w_.key("previousRandom"); w_.integer(s_.previousRandom);
    w_.key("inkSaveVersion"); w_.integer(10);
    w_.key("inkFormatVersion"); w_.integer(21);
    w_.endObject();
    return w_.str();
}

// --- reading ---

class StateReader {
public:
    StateReader(StoryState& target, StoryData& d, const Runner& r) : d_(d), out_(target), r_(r) {}
    void run(const JValue& root);

private:
    Value value(const JValue& v);
    OutItem outItem(const JValue& v);
    Thread thread(const JValue& v);
    CallStack callStack(const JValue& v);
    Flow flow(const std::string& name, const JValue& v, const char* callStackKey = "callstack");
    Pointer pointerFor(std::string_view containerPath, int index);
    int64_t integer(const JValue* v, const char* what);

    StoryData& d_;
    StoryState& out_;
    const Runner& r_;
};

// For required whole numbers: an absent member, a string or a number written as 2.0 fails the
// load, and what names the field in the message.
int64_t StateReader::integer(const JValue* v, const char* what) {
    if (!v || !v->IsInt64()) bad(std::string("missing or non-integer ") + what);
    return v->GetInt64();
}

// Reverses StateWriter::value. The form of the JSON decides the type, and a form it does not
// recognise fails the whole load.
Value StateReader::value(const JValue& v) {
    if (v.IsBool()) return Value::makeBool(v.GetBool());
    // The integer test must come before the general number test, which integers also pass. A
    // number written as 2 becomes an int, while 2.0 becomes a float, as does a whole number too
    // large for 64 signed bits.
    if (v.IsInt64()) return Value::makeInt(v.GetInt64());
    if (v.IsNumber()) return Value::makeFloat(v.GetDouble());
    if (v.IsString()) {
        std::string_view s = sv(v);
        if (!s.empty() && s[0] == '^') return Value::makeString(s.substr(1));
        if (s == "\n") return Value::makeString(s);
        if (s == "void") return Value::makeVoid();
        bad("unexpected value \"" + std::string(s) + "\"");
    }
    if (v.IsObject()) {
        if (const JValue* p = member(v, "^->"); p && p->IsString()) return Value::makeTarget(d_.targetFor(sv(*p)));
        if (const JValue* p = member(v, "^var"); p && p->IsString()) {
            const JValue* ci = member(v, "ci");
            // A missing or non-integer "ci" gives context -1.
            return Value::makePointer(d_.nameId(sv(*p)), ci && ci->IsInt() ? ci->GetInt() : -1);
        }
        if (const JValue* p = member(v, "#"); p && p->IsString()) return Value::makeTag(Str::make(sv(*p)));
        if (const JValue* items = member(v, "list"); items && items->IsObject()) {
            auto list = ListObj::make();
            for (auto it = items->MemberBegin(); it != items->MemberEnd(); ++it) {
                ListItem li;
                // Items the story does not know are dropped instead of failing the load. The saved
                // number is not read: the item is taken as findListItem fills it in from the name.
                if (!d_.findListItem(sv(it->name), li)) continue;
                list->items.push_back(li);
                // Keeps the origins free of duplicates: two items from the same list add that list
                // once.
                bool known = false;
                for (auto o : list->origins) known = known || o == li.origin;
                if (!known) list->origins.push_back(li.origin);
            }
            if (const JValue* origins = member(v, "origins"); origins && origins->IsArray()) {
                for (const auto& o : origins->GetArray()) {
                    int64_t idx = o.IsString() ? d_.findList(sv(o)) : -1;
                    // Saved origins count only when no items were loaded, since otherwise the
                    // items have already supplied them. Unknown list names are skipped.
                    if (idx >= 0 && list->items.empty()) list->origins.push_back((uint32_t)idx);
                }
            }
            return Value::makeList(std::move(list));
        }
    }
    bad("unexpected value");
}

// Tries the forms special to the output stream first and leaves the rest to value().
OutItem StateReader::outItem(const JValue& v) {
    OutItem o;
    if (v.IsString()) {
        std::string_view s = sv(v);
        if (s == "<>") { o.kind = OutKind::Glue; return o; }
        static const std::pair<const char*, ControlCommand> controls[] = {
            {"str", ControlCommand::BeginString}, {"/str", ControlCommand::EndString},
            {"#", ControlCommand::BeginTag}, {"/#", ControlCommand::EndTag}, {"ev", ControlCommand::EvalStart},
            {"/ev", ControlCommand::EvalEnd}, {"out", ControlCommand::EvalOutput}, {"nop", ControlCommand::NoOp},
        };
        for (const auto& [n, c] : controls) {
            if (s == n) { o.kind = OutKind::Control; o.cmd = c; return o; }
        }
    }
    if (v.IsObject()) {
        // Must be tested before falling through to value(), which also understands "#" but would
        // return a Tag value instead of an output item of kind Tag.
        if (const JValue* p = member(v, "#"); p && p->IsString()) {
            o.kind = OutKind::Tag;
            o.value = Value::makeString(sv(*p));
            return o;
        }
    }
    o.value = value(v);
    return o;
}

// Turns a saved container path and index into a pointer. An unknown path fails the load, because
// execution could not resume there, unlike an unknown list item or visit count, which is skipped.
Pointer StateReader::pointerFor(std::string_view containerPath, int index) {
    int64_t c = d_.containerByPath(containerPath);
    if (c < 0)
        bad("When loading state, internal story location couldn't be found: " + std::string(containerPath) +
            ". Has the story changed since this save data was created?");
    // Both ends of the range go one past the content: for a container with 3 items, -1 to 3 are
    // accepted. -1 stands for the container itself and 3 for the position after its last item.
    if (index < -1 || (index >= 0 && (size_t)index > d_.containers[(size_t)c].content.size()))
        bad("content index out of range at " + std::string(containerPath));
    return {(uint32_t)c, index};
}

// Reads one thread, either from a call stack or from "choiceThreads". It needs at least one call
// stack element.
Thread StateReader::thread(const JValue& v) {
    if (!v.IsObject()) bad("thread is not an object");
    Thread t;
    t.threadIndex = (int)integer(member(v, "threadIndex"), "threadIndex");
    const JValue* cs = member(v, "callstack");
    if (!cs || !cs->IsArray() || cs->Empty()) bad("thread without call stack");
    for (const auto& je : cs->GetArray()) {
        if (!je.IsObject()) bad("call stack element is not an object");
        CallElement e;
        int64_t type = integer(member(je, "type"), "type");
        // Checked before the cast, so that no number outside the expected three becomes a
        // PushPopType.
        if (type < 0 || type > 2) bad("unknown call stack element type");
        e.type = (PushPopType)type;
        const JValue* exp = member(je, "exp");
        e.inExpressionEvaluation = exp && exp->IsBool() && exp->GetBool();
        if (const JValue* path = member(je, "cPath"); path && path->IsString())
            e.currentPointer = pointerFor(sv(*path), (int)integer(member(je, "idx"), "idx"));
        if (const JValue* temp = member(je, "temp"); temp && temp->IsObject()) {
            for (auto it = temp->MemberBegin(); it != temp->MemberEnd(); ++it)
                e.temps.push_back({d_.nameId(sv(it->name)), value(it->value)});
        }
        t.callstack.push_back(std::move(e));
    }
    if (const JValue* prev = member(v, "previousContentObject"); prev && prev->IsString()) {
        Target tg = d_.resolvePath(sv(*prev));
        // The previous position is kept only if its path resolves exactly. After an inexact match
        // the pointer stays at its initial value and the load goes on.
        if (!tg.approximate) t.previousPointer = tg.pointer;
    }
    return t;
}

CallStack StateReader::callStack(const JValue& v) {
    CallStack cs;
    const JValue* threads = member(v, "threads");
    if (!threads || !threads->IsArray() || threads->Empty()) bad("call stack without threads");
    for (const auto& t : threads->GetArray()) cs.threads.push_back(thread(t));
    cs.threadCounter = (int)integer(member(v, "threadCounter"), "threadCounter");
    return cs;
}

Flow StateReader::flow(const std::string& name, const JValue& v, const char* callStackKey) {
    if (!v.IsObject()) bad("flow is not an object");
    Flow f;
    f.name = name;
    const JValue* cs = member(v, callStackKey);
    if (!cs) bad("flow without call stack");
    // The call stack has to be read before the choices, which look up their threads in it below.
    f.callStack = callStack(*cs);
    if (const JValue* out = member(v, "outputStream"); out && out->IsArray())
        for (const auto& o : out->GetArray()) f.outputStream.push_back(outItem(o));
    const JValue* choiceThreads = member(v, "choiceThreads");
    if (const JValue* choices = member(v, "currentChoices"); choices && choices->IsArray()) {
        for (const auto& jc : choices->GetArray()) {
            if (!jc.IsObject()) bad("choice is not an object");
            Choice c;
            const JValue* text = member(jc, "text");
            const JValue* target = member(jc, "targetPath");
            const JValue* source = member(jc, "originalChoicePath");
            if (!text || !text->IsString() || !target || !target->IsString()) bad("choice without text or target");
            c.text = std::string(sv(*text));
            c.index = (int)integer(member(jc, "index"), "choice index");
            c.originalThreadIndex = (int)integer(member(jc, "originalThreadIndex"), "originalThreadIndex");
            c.targetId = d_.targetFor(sv(*target));
            c.pathStringOnChoice = d_.targets[c.targetId].path;
            if (source && source->IsString()) c.sourcePath = std::string(sv(*source));
            const JValue* inv = member(jc, "isInvisibleDefault");
            c.isInvisibleDefault = inv && inv->IsBool() && inv->GetBool();
            if (const JValue* tags = member(jc, "tags"); tags && tags->IsArray())
                for (const auto& t : tags->GetArray())
                    if (t.IsString()) c.tags.emplace_back(sv(t));
            // Mirrors StateWriter::flow: a thread on the call stack is copied from there, and one
            // that has left it must be listed in "choiceThreads" under its decimal index. If it is
            // in neither place, the load fails.
            if (const Thread* th = f.callStack.threadWithIndex(c.originalThreadIndex)) {
                c.threadAtGeneration = *th;
            } else {
                // The temporary key string lives until the end of this statement, which is long
                // enough because the returned pointer refers to the document and not to the key.
                const JValue* jt = choiceThreads ? member(*choiceThreads, std::to_string(c.originalThreadIndex).c_str()) : nullptr;
                if (!jt) bad("missing thread for a choice");
                c.threadAtGeneration = thread(*jt);
            }
            f.currentChoices.push_back(std::move(c));
        }
    }
    return f;
}

// Checks the version, then reads the flows, globals, evaluation stack, divert target, counts and
// random state. "turnIdx" and "storySeed" are required, while several other members may be absent
// and then leave defaults.
void StateReader::run(const JValue& root) {
    if (!root.IsObject()) bad("not an object");
    const JValue* ver = member(root, "inkSaveVersion");
    if (!ver || !ver->IsInt()) bad("ink save format incorrect, can't load.");
    if (ver->GetInt() < 8)
        bad("Ink save format isn't compatible with the current version (saw '" + std::to_string(ver->GetInt()) +
            "', but minimum is 8), so can't load.");
    const Runner& r = r_;
    out_.flows.clear();
    if (const JValue* flows = member(root, "flows"); flows && flows->IsObject()) {
        for (auto it = flows->MemberBegin(); it != flows->MemberEnd(); ++it)
            out_.flows.push_back(flow(std::string(sv(it->name)), it->value));
        const JValue* cur = member(root, "currentFlowName");
        std::string curName = cur && cur->IsString() ? std::string(sv(*cur)) : Story::kDefaultFlow;
        // The flow count serves as the "not found" marker, since valid indices end one below it.
        // An empty "flows" object fails the check below for the same reason: the marker and the
        // count are both 0.
        out_.currentFlow = out_.flows.size();
        for (size_t i = 0; i < out_.flows.size(); ++i)
            if (out_.flows[i].name == curName) out_.currentFlow = i;
        if (out_.currentFlow == out_.flows.size()) bad("current flow not found");
    } else {
        // Saves before named flows kept the one flow at the top level.
        out_.flows.push_back(flow(Story::kDefaultFlow, root, "callstackThreads"));
        out_.currentFlow = 0;
    }
    // Defaults go in first and saved values replace them, which restores the variables the writer
    // left out for being unchanged.
    out_.globals.assign(d_.names.size(), Value());
    for (size_t n = 0; n < r.defaultDeclared.size(); ++n)
        if (r.defaultDeclared[n]) out_.globals[n] = r.defaultGlobals[n];
    if (const JValue* vars = member(root, "variablesState"); vars && vars->IsObject()) {
        for (auto it = vars->MemberBegin(); it != vars->MemberEnd(); ++it) {
            int64_t id = d_.findName(sv(it->name));
            // Saved variables that the story does not declare as globals are ignored, so a save
            // still loads after a variable has been removed from the story.
            if (id < 0 || (size_t)id >= r.defaultDeclared.size() || !r.defaultDeclared[(size_t)id]) continue;
            out_.globals[(size_t)id] = value(it->value);
        }
    }
    if (const JValue* ev = member(root, "evalStack"); ev && ev->IsArray())
        for (const auto& v : ev->GetArray()) out_.evaluationStack.push_back(value(v));
    if (const JValue* div = member(root, "currentDivertTarget"); div && div->IsString()) {
        Target t = d_.resolvePath(sv(*div));
        out_.divertedPointer = t.pointer;
        // Index -1 denotes the container itself, so the divert is moved to its first item.
        if (!out_.divertedPointer.isNull() && out_.divertedPointer.index == -1) out_.divertedPointer.index = 0;
    }
    // Both tables must have one slot per container before counts() runs, because it writes by
    // container index without growing them.
    out_.visitCounts.assign(d_.containers.size(), 0);
    out_.turnIndices.assign(d_.containers.size(), StoryState::kNoTurn);
    auto counts = [&](const char* key, std::vector<int32_t>& into) {
        const JValue* obj = member(root, key);
        if (!obj || !obj->IsObject()) return;
        for (auto it = obj->MemberBegin(); it != obj->MemberEnd(); ++it) {
            int64_t c = d_.containerByPath(sv(it->name));
            // Paths that no longer name a container are skipped, so their counts are lost but the
            // load succeeds.
            if (c >= 0 && it->value.IsInt()) into[(size_t)c] = it->value.GetInt();
        }
    };
    counts("visitCounts", out_.visitCounts);
    counts("turnIndices", out_.turnIndices);
    out_.turnIndex = (int)integer(member(root, "turnIdx"), "turnIdx");
    out_.storySeed = integer(member(root, "storySeed"), "storySeed");
    const JValue* prev = member(root, "previousRandom");
    out_.previousRandom = prev && prev->IsInt64() ? prev->GetInt64() : 0;
}

}  // namespace

std::string StoryState::ToJson() const {
    StateWriter w(*this, story.data_, *story.runner_);
    return w.run();
}

// Replaces this state with the saved one. The JSON is read into a separate StoryState first, so a
// failed parse or read throws a StoryException while the fields here still hold their old
// contents.
void StoryState::LoadJson(std::string_view json) {
    // Runs before parsing because RapidJSON's default parser recurses for each nested level, and
    // very deep input could exhaust the stack.
    if (!base::JsonTextNestsWithin(json, kMaxStateJsonDepth))
        throw StoryException("inkrt: state JSON nests deeper than " + std::to_string(kMaxStateJsonDepth) + " levels");
    rapidjson::Document doc;
    // Full precision makes decimal text parse to the nearest double, at some cost in speed, so
    // that saved floats do not drift through inexact parsing.
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    if (doc.HasParseError()) throw StoryException("inkrt: state JSON does not parse");
    StoryState loaded(story);
    try {
        StateReader r(loaded, story.data_, *story.runner_);
        r.run(doc);
    } catch (StateError& e) {
        throw StoryException(e.message);
    }
    // Reached only after the whole save has been read. A field added to the save format has to be
    // transferred here as well, or the loaded value is discarded with the temporary.
    flows = std::move(loaded.flows);
    currentFlow = loaded.currentFlow;
    evaluationStack = std::move(loaded.evaluationStack);
    globals = std::move(loaded.globals);
    visitCounts = std::move(loaded.visitCounts);
    turnIndices = std::move(loaded.turnIndices);
    turnIndex = loaded.turnIndex;
    storySeed = loaded.storySeed;
    previousRandom = loaded.previousRandom;
    divertedPointer = loaded.divertedPointer;
    // The exit flag, errors and warnings belong to the run before the load and are not part of the
    // save, so they are reset.
    didSafeExit = false;
    errors.clear();
    warnings.clear();
    // Must come last, so that the runner is notified when the new state is completely in place.
    story.runner_->afterStateLoad();
}

}  // namespace inkrt
