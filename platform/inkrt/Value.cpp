/*
 * Makes the shared strings and lists behind runtime values and turns numbers into text. A string
 * gets its whitespace class when made, and its object may come from a per-thread free list that
 * Str::destroy refills once the last Rc is gone. Number printing first splits a double into digits
 * and a decimal exponent, then places the point itself.
 */
#include "inkrt/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace inkrt {

namespace {

TextClass classify(const std::string& s) {
    // Only a lone "\n" is a Newline: "\n\n" counts as Content, and an empty text passes the loop
    // and ends as InlineWhitespace.
    if (s == "\n") return TextClass::Newline;
    for (char c : s)
        if (c != ' ' && c != '\t') return TextClass::Content;
    return TextClass::InlineWhitespace;
}

// Shortest round-trip digits and decimal exponent: v = 0.DIGITS * 10^n.
void shortestDigits(double v, std::string& digits, int& n) {
    // 1234.5 prints as "1.2345e+03", giving digits "12345" and n = 3 + 1 = 4.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, (size_t)(r.ptr - buf));
    size_t e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    n = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
}

}  // namespace

namespace {

// Released strings are kept for reuse (with their buffers): the runtime makes and drops many
// short texts per line. A plain free list with no destructor, so strings released while the
// program exits (static values) are still safe; what is left in it at exit stays reachable.
constexpr size_t kPoolLimit = 4096;
thread_local Str* strPool = nullptr;
thread_local size_t strPoolSize = 0;

// A reused object has refs at 0 but still carries its old text and class, so both make overloads
// must set both.
Str* takeStr() {
    if (!strPool) return new Str;
    Str* p = strPool;
    strPool = p->nextFree;
    p->nextFree = nullptr;
    --strPoolSize;
    return p;
}

}  // namespace

Rc<Str> Str::make(std::string_view text) {
    Str* p = takeStr();
    p->s.assign(text.data(), text.size());
    p->cls = classify(p->s);
    return Rc<Str>(p);
}

Rc<Str> Str::make(std::string&& text) {
    Str* p = takeStr();
    p->s = std::move(text);
    p->cls = classify(p->s);
    return Rc<Str>(p);
}

void Str::destroy(Str* p) {
    // Strings with larger buffers are deleted, so the pool cannot hold on to much memory.
    if (strPoolSize < kPoolLimit && p->s.capacity() <= 256) {
        p->nextFree = strPool;
        strPool = p;
        ++strPoolSize;
        return;
    }
    delete p;
}

Rc<ListObj> ListObj::make() { return Rc<ListObj>(new ListObj); }
void ListObj::destroy(ListObj* p) { delete p; }

bool ListObj::contains(uint32_t origin, uint32_t item) const {
    for (const auto& it : items)
        if (it.origin == origin && it.item == item) return true;
    return false;
}

Value Value::makeNumber(double v) {
    // The bound lies just under the int64_t maximum, which keeps the cast in range. 6.0 becomes
    // Int 6, while 2.5 and 1e19 stay Float.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.2e18) return makeInt((int64_t)v);
    return makeFloat(v);
}

std::string formatNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    std::string out = v < 0 ? "-" : "";
    std::string digits;
    int n = 0;
    shortestDigits(std::fabs(v), digits, n);
    int k = (int)digits.size();
    // With k digits and the point after digit n: 100 has "1", n = 3 and gets two zeros; 12.5 has
    // "125", n = 2 and is split; 0.05 has "5", n = -1 and gets one zero after "0.".
    if (k <= n && n <= 21) {
        out += digits + std::string((size_t)(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, (size_t)n) + "." + digits.substr((size_t)n);
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string((size_t)(-n), '0') + digits;
    } else {
        int e = n - 1;
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += e < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(e));
    }
    return out;
}

std::string formatFloatLiteral(double v) {
    std::string s = formatNumber(v);
    // "e", "I" and "N" catch "1e+21", "Infinity" and "NaN", which must not get a ".0".
    if (s.find_first_of(".eIN") == std::string::npos) s += ".0";
    return s;
}

}  // namespace inkrt
