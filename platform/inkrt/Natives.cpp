// Native functions: arithmetic, comparison, logic, string and list operations, with the
// reference runtime's type promotion (bool < int < float < list < string < divert target).
#include "inkrt/Runner.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace inkrt {

namespace {

// The table is indexed by the numeric value of op, so its entries must stay in the declaration
// order of NativeOp. Adding or moving an operation there needs the same change here, or error
// messages will name the wrong operator.
const char* opName(NativeOp op) {
    static const char* names[] = {"+", "-", "/", "*", "%", "_", "==", ">", "<", ">=", "<=", "!=", "!", "&&", "||",
                                  "MIN", "MAX", "POW", "FLOOR", "CEILING", "INT", "FLOAT", "?", "!?", "L^",
                                  "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT"};
    return names[(size_t)op];
}

// callNative pops as many values as this returns. An operation missing from the first group counts
// as binary, so a new unary one must be listed here or an extra value is taken from the stack.
int paramCount(NativeOp op) {
    switch (op) {
    case NativeOp::Negate: case NativeOp::Not: case NativeOp::Floor: case NativeOp::Ceiling: case NativeOp::Int:
    case NativeOp::Float: case NativeOp::ListMin: case NativeOp::ListMax: case NativeOp::All: case NativeOp::Count:
    case NativeOp::ValueOfList: case NativeOp::Invert:
        return 1;
    default:
        return 2;
    }
}

// Promotion order of value types for binary operations.
int rank(ValueType t) {
    // callBinary takes the higher rank of its two operands and uses it to choose a branch: 0
    // integer, 1 float, 3 string, 4 divert target, 5 variable pointer. Bool sits below Int so that
    // it is promoted to whatever it meets. callNative sends lists to callListBinary before ranks
    // are compared.
    switch (t) {
    case ValueType::Bool: return -1;
    case ValueType::Int: return 0;
    case ValueType::Float: return 1;
    case ValueType::List: return 2;
    case ValueType::String: return 3;
    case ValueType::DivertTarget: return 4;
    case ValueType::VariablePointer: return 5;
    default: return 6;
    }
}

const char* typeName(ValueType t) {
    switch (t) {
    case ValueType::Bool: return "Bool";
    case ValueType::Int: return "Int";
    case ValueType::Float: return "Float";
    case ValueType::List: return "List";
    case ValueType::String: return "String";
    case ValueType::DivertTarget: return "DivertTarget";
    case ValueType::VariablePointer: return "VariablePointer";
    default: return "Void";
    }
}

// Used once callBinary has settled on float arithmetic, where each operand is Bool, Int or Float.
// With true and 1.5, for example, true is read as 1.0 and the sum is 2.5.
double asDouble(const Value& v) {
    switch (v.type) {
    case ValueType::Bool: return v.b ? 1.0 : 0.0;
    case ValueType::Int: return (double)v.i;
    case ValueType::Float: return v.f;
    default: return 0.0;
    }
}

int64_t asInt(const Value& v) {
    switch (v.type) {
    case ValueType::Bool: return v.b ? 1 : 0;
    case ValueType::Int: return v.i;
    case ValueType::Float: return (int64_t)v.f;
    default: return 0;
    }
}

// A whole float as an int, clamped to the int range (and NaN as 0) instead of overflowing.
int64_t wholeToInt(double x) {
    // The limits lie a little under 2^63, about 9.223e18, so any value that passes both tests fits
    // in an int64_t and the cast is defined. Infinities are caught by the same tests and become
    // the largest or smallest integer.
    if (std::isnan(x)) return 0;
    if (x >= 9.2e18) return INT64_MAX;
    if (x <= -9.2e18) return INT64_MIN;
    return (int64_t)x;
}

// C++ division truncates toward zero, so the quotient is lowered by one when there is a remainder
// and the signs differ. For -7 and 2, q starts as -3 with remainder -1 and ends as -4; for 7 and 2
// it stays 3. The caller must rule out b == 0.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// Numbers are true unless zero, while strings and lists are true unless empty, so the string "0"
// counts as true. A divert target is an error rather than true or false, because writing the arrow
// usually means a call or read count was intended.
bool Runner::isTruthy(const Value& v) {
    switch (v.type) {
    case ValueType::Bool: return v.b;
    case ValueType::Int: return v.i != 0;
    case ValueType::Float: return v.f != 0.0;
    case ValueType::String: return !v.str->s.empty();
    case ValueType::List: return !v.list->items.empty();
    case ValueType::DivertTarget:
        error("Shouldn't use a divert target (to " + data().targets[v.target].path +
              ") as a conditional value. Did you intend a function call 'likeThis()' or a read count check 'likeThis'? (no arrows)");
    default: return false;
    }
}

// Takes its operands from the stack and returns the result; pushing it is left to the caller. Void
// is rejected before dispatch, so the three handlers below can assume real values when reached
// from here.
Value Runner::callNative(NativeOp op) {
    int n = paramCount(op);
    if (n == 1) {
        Value a = pop();
        if (a.type == ValueType::Void)
            error("Attempting to perform operation on a void value. Did you forget to 'return' a value from a function you called here?");
        return callUnary(op, a);
    }
    // The right operand was pushed last and so comes off first. For 10 - 3 the stack ends in 10,
    // 3, giving b = 3 and a = 10; swapping these two pops would reverse subtraction, division and
    // the ordering comparisons.
    Value b = pop();
    Value a = pop();
    if (a.type == ValueType::Void || b.type == ValueType::Void)
        error("Attempting to perform operation on a void value. Did you forget to 'return' a value from a function you called here?");
    // One list operand is enough to choose the list rules, whatever the other type is. This must
    // come before callBinary, which has no branch for lists.
    if (a.type == ValueType::List || b.type == ValueType::List) return callListBinary(op, a, b);
    return callBinary(op, a, b);
}

Value Runner::callUnary(NativeOp op, const Value& a) {
    // Bool shares the integer cases, so negating true gives the integer -1. The original a.type is
    // kept for the error text at the end, which therefore still says Bool.
    ValueType t = a.type == ValueType::Bool ? ValueType::Int : a.type;
    if (t == ValueType::Int) {
        int64_t x = asInt(a);
        switch (op) {
        case NativeOp::Negate: return Value::makeInt(-x);
        case NativeOp::Not: return Value::makeBool(x == 0);
        // An integer is already whole, so rounding it in either direction returns it unchanged and
        // still an Int.
        case NativeOp::Floor: case NativeOp::Ceiling: case NativeOp::Int: return Value::makeInt(x);
        case NativeOp::Float: return Value::makeFloat((double)x);
        default: break;
        }
    } else if (t == ValueType::Float) {
        double x = a.f;
        switch (op) {
        // Negating and rounding keep a float a float; INT rounds down to an int, as the reference
        // runtime does.
        case NativeOp::Negate: return Value::makeFloat(-x);
        case NativeOp::Not: return Value::makeBool(x == 0.0);
        case NativeOp::Floor: return Value::makeFloat(std::floor(x));
        case NativeOp::Ceiling: return Value::makeFloat(std::ceil(x));
        // Rounds toward negative infinity rather than toward zero: -2.5 becomes -3, not -2.
        // wholeToInt then handles values outside the integer range.
        case NativeOp::Int: return Value::makeInt(wholeToInt(std::floor(x)));
        case NativeOp::Float: return Value::makeFloat(x);
        default: break;
        }
    } else if (t == ValueType::List) {
        const ListObj& l = *a.list;
        switch (op) {
        // Unlike the numeric cases, negating a list yields the integer 1 or 0 instead of a Bool.
        case NativeOp::Not: return Value::makeInt(l.items.empty() ? 1 : 0);
        case NativeOp::Count: return Value::makeInt((int64_t)l.items.size());
        // Gives the value of the last item in the order set by orderedItems, or 0 for an empty
        // list, since back() needs at least one element.
        case NativeOp::ValueOfList: {
            if (l.items.empty()) return Value::makeInt(0);
            return Value::makeInt(orderedItems(l).back().value);
        }
        // Returns a list of at most one item, not a number. The comparison is strict, so among
        // items with equal values the first one stored wins. An empty input gives an empty list
        // without origins.
        case NativeOp::ListMin: case NativeOp::ListMax: {
            auto r = ListObj::make();
            if (!l.items.empty()) {
                const ListItem* best = &l.items[0];
                for (const auto& it : l.items)
                    if (op == NativeOp::ListMax ? it.value > best->value : it.value < best->value) best = &it;
                r->items.push_back(*best);
                r->origins = l.origins;
            }
            return Value::makeList(std::move(r));
        }
        // Both operations rebuild the list from the full definitions named in its origins; Invert
        // leaves out the items already held. With a definition of a, b, c and a list holding b,
        // All gives a, b, c and Invert gives a, c. A list without origins gives an empty result,
        // as there is no definition to walk.
        case NativeOp::All: case NativeOp::Invert: {
            auto r = ListObj::make();
            r->origins = l.origins;
            for (uint32_t o : l.origins) {
                const auto& items = data().lists[o].items;
                for (uint32_t i = 0; i < items.size(); ++i) {
                    if (op == NativeOp::Invert && l.contains(o, i)) continue;
                    r->items.push_back({o, i, items[i].second});
                }
            }
            return Value::makeList(std::move(r));
        }
        default: break;
        }
    }
    error(std::string("Cannot perform operation '") + opName(op) + "' on " + typeName(a.type));
}

Value Runner::callBinary(NativeOp op, const Value& a, const Value& b) {
    // The 0 lifts two Bools from rank -1 to the integer branch, so true + true is the integer 2.
    int r = std::max({rank(a.type), rank(b.type), 0});
    if (r == 0) {
        int64_t x = asInt(a), y = asInt(b);
        switch (op) {
        case NativeOp::Add: return Value::makeInt(x + y);
        case NativeOp::Subtract: return Value::makeInt(x - y);
        case NativeOp::Multiply: return Value::makeInt(x * y);
        case NativeOp::Divide:
            if (y == 0) {
                // Zero over zero has no usable result and aborts the step. Any other division by
                // zero switches to Float, since an integer can't hold infinity: 5 / 0 gives
                // positive and -5 / 0 negative infinity.
                if (x == 0) throw StepAbort{"Division of zero by zero"};
                return Value::makeFloat(x > 0 ? INFINITY : -INFINITY);
            }
            return Value::makeInt(floorDiv(x, y));
        case NativeOp::Mod:
            if (y == 0) throw StepAbort{"Modulo by zero"};
            // The remainder takes the sign of the left operand, so -7 and 2 give -1.
            return Value::makeInt(x % y);
        case NativeOp::Equal: return Value::makeBool(x == y);
        case NativeOp::Greater: return Value::makeBool(x > y);
        case NativeOp::Less: return Value::makeBool(x < y);
        case NativeOp::GreaterThanOrEquals: return Value::makeBool(x >= y);
        case NativeOp::LessThanOrEquals: return Value::makeBool(x <= y);
        case NativeOp::NotEquals: return Value::makeBool(x != y);
        case NativeOp::And: return Value::makeBool(x != 0 && y != 0);
        case NativeOp::Or: return Value::makeBool(x != 0 || y != 0);
        case NativeOp::Min: return Value::makeInt(std::min(x, y));
        case NativeOp::Max: return Value::makeInt(std::max(x, y));
        // The power is computed in double, so large integers can be rounded, and makeNumber
        // settles the type of the result.
        case NativeOp::Pow: return Value::makeNumber(std::pow((double)x, (double)y));
        default: break;
        }
    } else if (r == 1) {
        double x = asDouble(a), y = asDouble(b);
        // Arithmetic results are collected in res so that they share the check for NaN after the
        // switch. Comparisons and logic return directly because they yield a Bool.
        Value res;
        switch (op) {
        case NativeOp::Add: res = Value::makeNumber(x + y); break;
        case NativeOp::Subtract: res = Value::makeNumber(x - y); break;
        case NativeOp::Multiply: res = Value::makeNumber(x * y); break;
        case NativeOp::Divide: res = Value::makeNumber(x / y); break;
        case NativeOp::Mod: res = Value::makeNumber(std::fmod(x, y)); break;
        case NativeOp::Equal: return Value::makeBool(x == y);
        case NativeOp::Greater: return Value::makeBool(x > y);
        case NativeOp::Less: return Value::makeBool(x < y);
        case NativeOp::GreaterThanOrEquals: return Value::makeBool(x >= y);
        case NativeOp::LessThanOrEquals: return Value::makeBool(x <= y);
        case NativeOp::NotEquals: return Value::makeBool(x != y);
        case NativeOp::And: return Value::makeBool(x != 0.0 && y != 0.0);
        case NativeOp::Or: return Value::makeBool(x != 0.0 || y != 0.0);
        case NativeOp::Min: res = Value::makeNumber(std::min(x, y)); break;
        case NativeOp::Max: res = Value::makeNumber(std::max(x, y)); break;
        case NativeOp::Pow: res = Value::makeNumber(std::pow(x, y)); break;
        default: error(std::string("Cannot perform operation '") + opName(op) + "' on Float");
        }
        // Catches cases such as 0.0 / 0.0 or a float modulo by zero. Infinity passes, so 1.0 / 0.0
        // is a valid result. The type is tested first because f is meaningful only for a Float.
        if (res.type == ValueType::Float && std::isnan(res.f)) throw StepAbort{"Arithmetic result is not a number"};
        return res;
    } else if (r == 3) {
        // The other operand is turned into text, so 5 + "a" gives "5a" and 5 == "5" compares
        // equal. A divert target paired with a string doesn't get here, because its higher rank
        // leads to the cast error further down.
        std::string x = a.type == ValueType::String ? a.str->s : valueToString(a);
        std::string y = b.type == ValueType::String ? b.str->s : valueToString(b);
        if (a.type != ValueType::String && !a.isNumeric()) error(std::string("Can't cast ") + typeName(a.type) + " to String");
        if (b.type != ValueType::String && !b.isNumeric()) error(std::string("Can't cast ") + typeName(b.type) + " to String");
        switch (op) {
        case NativeOp::Add: return Value::makeString(x + y);
        case NativeOp::Equal: return Value::makeBool(x == y);
        case NativeOp::NotEquals: return Value::makeBool(x != y);
        // An empty right operand is found at position 0, so every string contains "".
        case NativeOp::Has: return Value::makeBool(x.find(y) != std::string::npos);
        case NativeOp::Hasnt: return Value::makeBool(x.find(y) == std::string::npos);
        default: break;
        }
    } else if (r == 4 && a.type == ValueType::DivertTarget && b.type == ValueType::DivertTarget) {
        // Compares paths rather than table indices, so two entries that lead to the same path are
        // equal.
        bool same = data().targets[a.target].path == data().targets[b.target].path;
        if (op == NativeOp::Equal) return Value::makeBool(same);
        if (op == NativeOp::NotEquals) return Value::makeBool(!same);
    } else if (r == 4 || r == 5) {
        error(std::string("Can't cast ") + typeName(r == 4 ? ValueType::DivertTarget : ValueType::VariablePointer) +
              " values in operation '" + opName(op) + "'");
    }
    // Reached when the chosen branch has no case for op, such as ordering two strings. The message
    // names the operand of higher rank, or the left one on a tie.
    error(std::string("Cannot perform operation '") + opName(op) + "' on " + typeName(rank(a.type) >= rank(b.type) ? a.type : b.type));
}

// Moves each item by a number of steps within its own definition, not across definitions. An item
// whose new value has no match there is dropped: with values 1, 2, 3, adding 1 to a list holding 2
// and 3 leaves just the item 3.
Value Runner::listIncrement(NativeOp op, const ListObj& l, int64_t by) {
    auto r = ListObj::make();
    for (const auto& it : l.items) {
        int64_t target = op == NativeOp::Add ? it.value + by : it.value - by;
        ListItem found;
        if (data().listItemWithValue(it.origin, (int32_t)target, found)) r->items.push_back(found);
    }
    // Keeps the known definitions so an empty result still knows its domain.
    r->origins = l.origins;
    return Value::makeList(std::move(r));
}

// Shifting needs the list on the left and an Int on the right. A Float or Bool amount, or a number
// on the left, falls through to the type error below.
Value Runner::callListBinary(NativeOp op, const Value& a, const Value& b) {
    if ((op == NativeOp::Add || op == NativeOp::Subtract) && a.type == ValueType::List && b.type == ValueType::Int)
        return listIncrement(op, *a.list, b.i);
    if ((op == NativeOp::And || op == NativeOp::Or) && (a.type != ValueType::List || b.type != ValueType::List)) {
        // Both sides are evaluated before they are combined, so a divert target on either side
        // raises its error even when the other side would decide the result.
        bool x = isTruthy(a), y = isTruthy(b);
        return Value::makeBool(op == NativeOp::And ? (x && y) : (x || y));
    }
    if (a.type != ValueType::List || b.type != ValueType::List)
        error(std::string("Can not call use '") + opName(op) + "' operation on " + typeName(a.type) + " and " + typeName(b.type));
    const ListObj& x = *a.list;
    const ListObj& y = *b.list;
    // Returns 0 for an empty list, which can't be told from a real value of 0. The comparisons
    // below therefore deal with empty operands before calling it.
    auto minMax = [&](const ListObj& l, bool max) {
        int32_t v = 0;
        bool first = true;
        for (const auto& it : l.items) {
            if (first || (max ? it.value > v : it.value < v)) v = it.value;
            first = false;
        }
        return v;
    };
    // An empty list neither contains anything nor is contained, so Has on two empty lists is false
    // and Hasnt is true.
    auto containsAll = [&](const ListObj& big, const ListObj& small) {
        if (small.items.empty() || big.items.empty()) return false;
        for (const auto& it : small.items)
            if (!big.contains(it.origin, it.item)) return false;
        return true;
    };
    switch (op) {
    // A union that keeps the left items in place and appends those of the right that are not yet
    // present. Origins are merged the same way, so that All and Invert on the result cover both
    // operands' definitions.
    case NativeOp::Add: {
        auto r = ListObj::make();
        r->items = x.items;
        r->origins = x.origins;
        for (const auto& it : y.items)
            if (!r->contains(it.origin, it.item)) r->items.push_back(it);
        for (uint32_t o : y.origins)
            if (std::find(r->origins.begin(), r->origins.end(), o) == r->origins.end()) r->origins.push_back(o);
        return Value::makeList(std::move(r));
    }
    // One loop serves both: an item stays when its presence in y matches what the operation wants.
    // For a, b, c against b, d, Intersect keeps b and Subtract keeps a, c. The left origins are
    // kept even if no item is left.
    case NativeOp::Subtract: case NativeOp::Intersect: {
        auto r = ListObj::make();
        r->origins = x.origins;
        for (const auto& it : x.items)
            if (y.contains(it.origin, it.item) == (op == NativeOp::Intersect)) r->items.push_back(it);
        return Value::makeList(std::move(r));
    }
    case NativeOp::Has: return Value::makeBool(containsAll(x, y));
    case NativeOp::Hasnt: return Value::makeBool(!containsAll(x, y));
    // Order doesn't matter: equal sizes plus every right item found on the left means equality.
    // This relies on a list not holding the same item twice.
    case NativeOp::Equal: case NativeOp::NotEquals: {
        bool eq = x.items.size() == y.items.size();
        for (const auto& it : y.items) eq = eq && x.contains(it.origin, it.item);
        return Value::makeBool(op == NativeOp::Equal ? eq : !eq);
    }
    // True when x lies wholly above y, its lowest value over y's highest. Values 2, 3 are greater
    // than 1, but 1, 3 are not greater than 2. An empty x is never greater, and a non-empty x is
    // greater than an empty y.
    case NativeOp::Greater:
        if (x.items.empty()) return Value::makeBool(false);
        if (y.items.empty()) return Value::makeBool(true);
        return Value::makeBool(minMax(x, false) > minMax(y, true));
    // Looser than greater-or-equal by halves: both the lowest and the highest value of x must
    // reach those of y. Values 1, 3 pass against 1, 2 although neither Greater nor Equal holds.
    // Two empty lists give false, as x is tested first.
    case NativeOp::GreaterThanOrEquals:
        if (x.items.empty()) return Value::makeBool(false);
        if (y.items.empty()) return Value::makeBool(true);
        return Value::makeBool(minMax(x, false) >= minMax(y, false) && minMax(x, true) >= minMax(y, true));
    // The mirror of Greater, with y tested for emptiness first, so nothing is less than an empty
    // list, not even another empty one.
    case NativeOp::Less:
        if (y.items.empty()) return Value::makeBool(false);
        if (x.items.empty()) return Value::makeBool(true);
        return Value::makeBool(minMax(x, true) < minMax(y, false));
    case NativeOp::LessThanOrEquals:
        if (y.items.empty()) return Value::makeBool(false);
        if (x.items.empty()) return Value::makeBool(true);
        return Value::makeBool(minMax(x, true) <= minMax(y, true) && minMax(x, false) <= minMax(y, false));
    case NativeOp::And: return Value::makeBool(!x.items.empty() && !y.items.empty());
    case NativeOp::Or: return Value::makeBool(!x.items.empty() || !y.items.empty());
    default:
        error(std::string("Cannot perform operation '") + opName(op) + "' on List");
    }
}

}  // namespace inkrt
