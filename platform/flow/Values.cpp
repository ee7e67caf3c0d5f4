/*
 * Converts JSON into typed values and typed values into text, with one set of traits for each
 * type. The FromJson methods build or check the value first and assign out only on success, which
 * lets a setting or port keep its earlier value after an error. Graphs, objects and assets are
 * stored as names or ids and go through the resolver in the ReadContext. That resolver may be
 * null, and then no name or id is found.
 */
#include "flow/Values.h"

#include "base/Invariant.h"
#include "flow/GraphAsset.h"
#include "flow/TypeRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace flow {

std::string TypeNameOf(std::type_index type) {
    int status = 0;
    // The returned buffer comes from malloc and belongs to the caller. On failure the status is
    // not 0 and the raw type name is used instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // Runs after the text has been copied into name; freeing a null pointer does nothing, so the
    // failure case needs no branch.
    std::free(demangled);
    return name;
}

std::string RegisteredName(std::type_index type) {
    // Messages prefer the registered name, such as "int" for int32_t, over the C++ one.
    if (const TypeInfo* info = TypeRegistry::Find(type)) return info->name;
    return TypeNameOf(type);
}

std::string NameOfGraph(const GraphAsset* graph) { return graph ? graph->name() : std::string(); }

namespace {

// Accepts both [1, 2] and {"x": 1, "y": 2} when called with the keys "x" and "y". An array must
// have exactly two numbers, while extra keys in an object are ignored. x and y are written only
// when both parts are valid.
bool ReadFloatPair(const Json& j, const char* a, const char* b, float& x, float& y) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        x = j[0].get<float>();
        y = j[1].get<float>();
        return true;
    }
    // The contains tests must come before the indexing, because operator[] on a const JSON object
    // requires the key to exist.
    if (j.is_object() && j.contains(a) && j.contains(b) && j[a].is_number() && j[b].is_number()) {
        x = j[a].get<float>();
        y = j[b].get<float>();
        return true;
    }
    return false;
}

// A missing key is fine and gives the fallback; a key with a non-number clears ok. The flag is
// never set back to true, so one flag can collect the result of several calls.
float ReadFloatOr(const Json& j, const char* key, float fallback, bool& ok) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) {
        ok = false;
        return fallback;
    }
    return j[key].get<float>();
}

} // namespace

bool ValueTraits<Text>::FromJson(const Json& j, Text& out, const ReadContext&, std::string& error) {
    if (j.is_null()) {
        // Null means no text at all, which Text keeps apart from "".
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        error = "expected text";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool ValueTraits<std::string>::FromJson(const Json& j, std::string& out, const ReadContext& ctx, std::string& error) {
    Text text;
    if (!ValueTraits<Text>::FromJson(j, text, ctx, error)) return false;
    // A plain string has no such state, so null is accepted and reads as "".
    out = text.value_or("");
    return true;
}

bool ValueTraits<int32_t>::FromJson(const Json& j, int32_t& out, const ReadContext&, std::string& error) {
    if (j.is_number_integer()) {
        // Large unsigned values need their own test: read as int64_t, 18446744073709551615 would
        // turn into -1 and pass the range check below.
        if (j.is_number_unsigned()) {
            uint64_t u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                out = static_cast<int32_t>(u);
                return true;
            }
        } else {
            int64_t n = j.get<int64_t>();
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(n);
                return true;
            }
        }
        // Reached from both branches, for example by 2147483648 or -2147483649.
        error = "integer out of range";
        return false;
    }
    // A number written with a fraction, even 3.0, is stored as floating point and ends here.
    error = "expected an integer";
    return false;
}

Text ValueTraits<int32_t>::ToText(const int32_t& v) { return base::Invariant::ToString(v); }

bool ValueTraits<float>::FromJson(const Json& j, float& out, const ReadContext&, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    // Read as a double so the range can be tested before narrowing: 1e39 is refused, whereas a
    // direct read as float would already have lost its value. The test applies to finite numbers
    // only.
    double d = j.get<double>();
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        error = "number out of range";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

Text ValueTraits<float>::ToText(const float& v) { return base::Invariant::ToString(v); }

bool ValueTraits<bool>::FromJson(const Json& j, bool& out, const ReadContext&, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

Text ValueTraits<bool>::ToText(const bool& v) { return base::Invariant::ToString(v); }

bool ValueTraits<engine::Vector2>::FromJson(const Json& j, engine::Vector2& out, const ReadContext&,
                                             std::string& error) {
    float x = 0, y = 0;
    // Reads into locals, so a failed read leaves out as it was.
    if (!ReadFloatPair(j, "x", "y", x, y)) {
        error = "expected a 2D vector {\"x\": .., \"y\": ..}";
        return false;
    }
    out = {x, y};
    return true;
}

// Always two decimals, so {1.5, -2} gives "(1.50, -2.00)".
Text ValueTraits<engine::Vector2>::ToText(const engine::Vector2& v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

bool ValueTraits<engine::Color>::FromJson(const Json& j, engine::Color& out, const ReadContext&, std::string& error) {
    // A colour may be a string, an object or an array. A string is settled in this branch with its
    // own message, while the other two forms share the error at the end when a channel is not a
    // number.
    if (j.is_string()) {
        engine::Color c;
        // Parsed into a local, so a failed parse cannot touch out.
        if (engine::Color::TryParseHtml(j.get_ref<const std::string&>().c_str(), c)) {
            out = c;
            return true;
        }
        error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    if (j.is_object()) {
        bool ok = true;
        // Missing colour channels count as 0 and a missing alpha as 1: {"r": 1} is opaque red and
        // {} is opaque black.
        engine::Color c(ReadFloatOr(j, "r", 0, ok), ReadFloatOr(j, "g", 0, ok), ReadFloatOr(j, "b", 0, ok),
                        ReadFloatOr(j, "a", 1, ok));
        if (ok) {
            out = c;
            return true;
        }
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // The preset alpha serves arrays of three: [1, 0, 0] leaves v[3] at 1 and gives opaque
        // red.
        float v[4] = {0, 0, 0, 1};
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            // The loop goes on after a bad element, but ok stays false and the partly filled array
            // is dropped.
            if (!j[i].is_number()) ok = false;
            else v[i] = j[i].get<float>();
        }
        if (ok) {
            out = {v[0], v[1], v[2], v[3]};
            return true;
        }
    }
    error = "expected a colour {\"r\", \"g\", \"b\", \"a\"}";
    return false;
}

Text ValueTraits<engine::Color>::ToText(const engine::Color& v) {
    // Three decimals for each channel: opaque red gives "RGBA(1.000, 0.000, 0.000, 1.000)".
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", v.r, v.g, v.b, v.a);
}

bool ValueTraits<engine::AnimationCurve>::FromJson(const Json& j, engine::AnimationCurve& out, const ReadContext&,
                                                    std::string& error) {
    std::optional<engine::AnimationCurve> curve = engine::AnimationCurve::FromJson(j);
    if (!curve) {
        error = "expected a curve {\"keys\": [{\"time\": .., \"value\": ..}, ...]}";
        return false;
    }
    // Moved in only once parsing has succeeded, so a bad curve leaves the earlier one in place.
    out = std::move(*curve);
    return true;
}

bool ValueTraits<GraphRef>::FromJson(const Json& j, GraphRef& out, const ReadContext& ctx, std::string& error) {
    // Null is a valid way to store "no graph" and needs no resolver, unlike a name that cannot be
    // found, which is an error.
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected a graph name";
        return false;
    }
    // Kept in a local until it is known to be found, so an unknown name does not clear the graph
    // already in out.
    GraphRef found = ctx.resolver ? ctx.resolver->ResolveGraph(j.get_ref<const std::string&>()) : nullptr;
    if (!found) {
        error = "no graph '" + j.get<std::string>() + "'";
        return false;
    }
    out = std::move(found);
    return true;
}

namespace detail {

bool ReadEnumNumber(const Json& j, int64_t& out, std::string& error) {
    // The unsigned test comes first for the same reason as in the int32_t reader: a huge unsigned
    // value would wrap when read as int64_t. Only the 32-bit range is checked here, as this helper
    // does not know which values the enumeration names.
    if (j.is_number_integer() && !(j.is_number_unsigned() && j.get<uint64_t>() > INT32_MAX)) {
        int64_t n = j.get<int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) {
            out = n;
            return true;
        }
    }
    error = "expected an enumeration value";
    return false;
}

// Null JSON succeeds with a null object, so callers must tell "none" from "not found" by the
// return value, not by the pointer.
bool ReadObjectId(const Json& j, const ReadContext& ctx, engine::Object*& out, std::string& error) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected an object id";
        return false;
    }
    // Assigned before the check, so an id that is not found leaves out null; a value that is not a
    // string leaves it unchanged.
    out = ctx.resolver ? ctx.resolver->ResolveObject(j.get_ref<const std::string&>()) : nullptr;
    if (!out) {
        error = "no object '" + j.get<std::string>() + "'";
        return false;
    }
    return true;
}

bool ReadAssetId(const Json& j, const ReadContext& ctx, std::type_index type, std::any& out, std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        error = "expected an asset id";
        return false;
    }
    // The type is passed along because an id is looked up per type. As with objects, a failed
    // lookup leaves out empty.
    out = ctx.resolver ? ctx.resolver->ResolveAsset(type, j.get_ref<const std::string&>()) : std::any();
    if (!out.has_value()) {
        error = "no asset '" + j.get<std::string>() + "'";
        return false;
    }
    return true;
}

Text IntegerText(int64_t value) { return base::Invariant::ToString(value); }

} // namespace detail

} // namespace flow
