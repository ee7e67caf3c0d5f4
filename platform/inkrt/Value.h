#pragma once
// Runtime values of an ink story: numbers, booleans, strings, lists, divert targets and
// variable pointers. Strings and lists are immutable, shared through intrusive reference counts
// (one story runs on one thread, so the counts are plain integers).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace inkrt {

// Intrusive, non-atomic shared pointer for the runtime's immutable heap objects.
template <typename T>
class Rc {
public:
    Rc() = default;
    explicit Rc(T* p) : p_(p) { if (p_) ++p_->refs; }
    Rc(const Rc& o) : p_(o.p_) { if (p_) ++p_->refs; }
    Rc(Rc&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    Rc& operator=(const Rc& o) { Rc t(o); std::swap(p_, t.p_); return *this; }
    Rc& operator=(Rc&& o) noexcept { std::swap(p_, o.p_); return *this; }
    ~Rc() { if (p_ && --p_->refs == 0) T::destroy(p_); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
private:
    T* p_ = nullptr;
};

// Whitespace class of a text, computed once when the text is made.
enum class TextClass : uint8_t { Newline, InlineWhitespace, Content };

struct Str {
    int refs = 0;
    TextClass cls = TextClass::Content;
    std::string s;
    Str* nextFree = nullptr;  // link in the pool of released strings
    static Rc<Str> make(std::string_view text);
    static Rc<Str> make(std::string&& text);
    static void destroy(Str* p);
    bool isNewline() const { return cls == TextClass::Newline; }
    bool isInlineWhitespace() const { return cls == TextClass::InlineWhitespace; }
    bool isNonWhitespace() const { return cls == TextClass::Content; }
};

class StoryData;

// One item of a list value: the definition it comes from and its item index there.
struct ListItem {
    uint32_t origin = 0;  // index of the list definition in StoryData
    uint32_t item = 0;    // index of the item within that definition
    int32_t value = 0;    // the item's numeric value
};

// A list value: items in insertion order, plus the definitions known to the list (kept for
// empty lists, so that LIST_ALL and LIST_INVERT still know their domain).
struct ListObj {
    int refs = 0;
    std::vector<ListItem> items;
    std::vector<uint32_t> origins;
    static Rc<ListObj> make();
    static void destroy(ListObj* p);
    bool contains(uint32_t origin, uint32_t item) const;
};

enum class ValueType : uint8_t {
    Null,  // no value (absent variable)
    Bool,
    Int,
    Float,
    List,
    String,
    DivertTarget,
    VariablePointer,
    Void,
    Tag,  // a choice tag waiting on the evaluation stack
};

// A container-relative position in the story: the container's index and the index of the
// element within it (-1 means the container itself).
struct Pointer {
    static constexpr uint32_t kNone = 0xffffffffu;
    uint32_t container = kNone;
    int32_t index = -1;
    bool isNull() const { return container == kNone; }
    bool operator==(const Pointer&) const = default;
};

struct Value {
    ValueType type = ValueType::Null;
    union {
        bool b;
        int64_t i;
        double f;
        uint32_t target;  // DivertTarget: index of the target in StoryData::targets
        struct { uint32_t name; int32_t context; } var;  // VariablePointer
    };
    Rc<Str> str;       // String and Tag
    Rc<ListObj> list;  // List

    Value() : i(0) {}
    static Value makeBool(bool v) { Value r; r.type = ValueType::Bool; r.b = v; return r; }
    static Value makeInt(int64_t v) { Value r; r.type = ValueType::Int; r.i = v; return r; }
    static Value makeFloat(double v) { Value r; r.type = ValueType::Float; r.f = v; return r; }
    // A number made by arithmetic: whole results become ints, as the reference runtime does.
    static Value makeNumber(double v);
    static Value makeString(Rc<Str> s) { Value r; r.type = ValueType::String; r.str = std::move(s); return r; }
    static Value makeString(std::string_view s) { return makeString(Str::make(s)); }
    static Value makeList(Rc<ListObj> l) { Value r; r.type = ValueType::List; r.list = std::move(l); return r; }
    static Value makeTarget(uint32_t t) { Value r; r.type = ValueType::DivertTarget; r.target = t; return r; }
    static Value makePointer(uint32_t name, int32_t ctx) {
        Value r; r.type = ValueType::VariablePointer; r.var.name = name; r.var.context = ctx; return r;
    }
    static Value makeVoid() { Value r; r.type = ValueType::Void; return r; }
    static Value makeTag(Rc<Str> s) { Value r; r.type = ValueType::Tag; r.str = std::move(s); return r; }

    bool isNull() const { return type == ValueType::Null; }
    bool isNumeric() const { return type == ValueType::Int || type == ValueType::Float || type == ValueType::Bool; }
};

// Number to text the way the reference runtime prints it (JavaScript number formatting:
// shortest round-trip digits, "Infinity", exponent form outside 1e-7..1e21).
std::string formatNumber(double v);
// Shortest round-trip decimal that always shows it is a float ("5.0", "2.5", "1e+21").
std::string formatFloatLiteral(double v);

}  // namespace inkrt
