/*
 * Turns integers, floats and doubles into text by way of one form, a sign with a string of decimal
 * digits and a point position. The public functions at the end build that form and choose the
 * path: default text for an empty format, a standard format for a letter with up to two digits, a
 * custom pattern for the rest. A custom pattern is cut into sections, one is picked and measured,
 * the number is rounded to fit, and the section is walked again to write the text. Rounding has to
 * come before layout, because the layout functions only cut or pad digits. No state is kept
 * between calls.
 */
#include "base/NumberFormat.h"

#include "base/FormatException.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace base::number {

namespace {

// A decimal number: digits with the point after `point` of them (point may be <= 0 or > size);
// no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // The value is 0.digits times ten to the power of point: "1234" is 12.34 with point 2, 123400
    // with point 6 and 0.01234 with point -1.
    int point = 0;

    // An empty string also counts as zero, since the search finds nothing in it.
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// Brings a number to its shortest digits without changing its value. Leading zeros move the point
// and trailing ones do not: "00120" with point 3 becomes "12" with point 1, which is still 1.2.
// Zero ends as no digits and point 0.
void StripZeros(Decimal& d) {
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The cut lies more than one place left of the first digit, so the value is below a tenth of
    // the last kept unit and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // With keep 0 the first digit alone decides: 0.6 rounded to no fraction digits has "6" and
    // point 0, keeps nothing, rounds up and becomes "1" with point 1.
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Nines turn to zeros while the carry moves left. If it runs off the front, a new leading
        // 1 shifts the point: 9.996 kept to three digits goes from "999" to "1000" with point 2,
        // which is 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Callers such as General count the digits to find the length of the fraction, so zeros left
    // by the carry must go.
    StripZeros(d);
}

// Reads printed scientific text back into digits: "1.250e+02" gives "1250" with exponent 2, then
// "125" with point 3. The sign comes separately because the callers print the absolute value.
Decimal FromScientific(std::string_view text, bool negative) {
    // text: d[.ddd]e[+-]xx
    Decimal d;
    d.negative = negative;
    const size_t e = text.find_first_of("eE");
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed first.
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    d.point = exponent + 1;
    StripZeros(d);
    return d;
}

// Digits of |value| exact enough to round correctly at `significant` digits (30 guard digits).
Decimal ExactDigits(double value, int significant) {
    // A small value can ask for zero or fewer digits, as its magnitude is negative, hence the
    // lower bound of 1. One digit stands before the point, so the format gets precision - 1.
    const int precision = std::max(significant, 1) + 30;
    return FromScientific(fmt::format("{:.{}e}", std::fabs(value), precision - 1), std::signbit(value));
}

// Estimates the Decimal point of a value: 123.4 gives 3 and 0.05 gives -1. Zero is answered apart
// because its logarithm is minus infinity. The result only sets how many digits to ask for; the
// cut itself uses the point of the digits obtained.
int Magnitude(double value) {
    return value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
}

Decimal RoundedToSignificant(double value, int significant) {
    Decimal d = ExactDigits(value, significant + 1);
    RoundAt(d, significant);
    return d;
}

// The digits a format rounds from: a float's value at the 7 significant digits it holds (as the
// platform formats floats: 2.675f with "F2" is 2.68), a double's exact value.
Decimal SourceDigits(double value, bool single, int significant) {
    // The requested count matters to doubles only. The double 2.675 lies just below its written
    // value, so with "F2" it gives 2.67 where the float gives 2.68.
    return single ? RoundedToSignificant(value, 7) : ExactDigits(value, significant);
}

Decimal RoundedToFraction(double value, bool single, int fractionDigits) {
    Decimal d = SourceDigits(value, single, Magnitude(value) + fractionDigits + 1);
    // The point plus the wanted fraction is the number of digits left of the cut: 12.345 has point
    // 2, so two fraction digits keep four digits.
    RoundAt(d, d.point + fractionDigits);
    return d;
}

Decimal RoundedTo(double value, bool single, int significant) {
    Decimal d = SourceDigits(value, single, significant + 1);
    RoundAt(d, significant);
    return d;
}

Decimal Shortest(double value, bool single) {
    char buffer[64];
    // std::to_chars without a precision writes the fewest digits that read back the same. The cast
    // to float matters: 0.1f measured as a double would need many more digits than "1e-01".
    const auto r = single ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                                          std::chars_format::scientific)
                          : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)), std::signbit(value));
}

// Takes the magnitude apart from the sign so that the lowest int64 value fits. 1200 becomes "12"
// with point 4, and 0 becomes no digits.
Decimal FromInteger(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    StripZeros(d);
    return d;
}

// The digits before the point, with the zeros that StripZeros took off put back: "12" with point 4
// gives "1200". A value below 1 gives "0".
std::string IntegerPart(const Decimal& d) {
    if (d.point <= 0) return "0";
    std::string out = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.point)));
    out.append(static_cast<size_t>(d.point) - out.size(), '0');
    return out;
}

std::string FractionPart(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // An index outside the digits stands for a zero on either side: 0.05 is "5" with point -1,
        // so three places read indexes -1, 0 and 1 and give "050".
        const int index = d.point + i;
        out += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
    }
    return out;
}

std::string Group(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: in "1234567" that
        // is before the second and the fifth digit, giving "1,234,567".
        if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Must see the number after rounding: -0.001 with "F2" has no digits left by then and prints
// "0.00" without a minus.
std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

std::string Fixed(const Decimal& d, int fraction, bool grouped) {
    const std::string whole = IntegerPart(d);
    std::string out = Sign(d) + (grouped ? Group(whole) : whole);
    if (fraction > 0) out += "." + FractionPart(d, fraction);
    return out;
}

std::string ExponentText(int exponent, char letter, bool alwaysSign, int minDigits) {
    std::string out(1, letter);
    if (exponent < 0) out += '-';
    else if (alwaysSign) out += '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

// d.ddd...E+xxx with `fraction` digits after the point; trim drops trailing zeros (general format).
std::string Scientific(const Decimal& d, int fraction, char letter, int minExpDigits, bool trim) {
    std::string mantissa = d.digits.empty() ? "0" : d.digits;
    // Pads or cuts to one digit plus the fraction and does not round, so callers pass digits
    // already rounded to that length. 1500 with fraction 2 turns "15" into "150" and prints
    // 1.50E+003 with three exponent digits.
    mantissa.resize(static_cast<size_t>(fraction) + 1, '0');
    if (trim) mantissa.erase(std::max<size_t>(1, mantissa.find_last_not_of('0') + 1));
    std::string out = Sign(d) + mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    return out + ExponentText(exponent, letter, true, minExpDigits);
}

// The general form of digits already rounded: fixed unless the exponent is >= limit or < -5.
std::string General(const Decimal& d, int limit, char letter) {
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    // 0.00001 has exponent -5 and stays fixed, while 0.000001 becomes 1E-06. At the other end,
    // with limit 15, a value of 1 followed by 15 zeros becomes 1E+15.
    if (exponent >= limit || exponent < -5) {
        return Scientific(d, std::max(0, static_cast<int>(d.digits.size()) - 1), letter, 2, true);
    }
    // Digits beyond the point are the fraction: "125" with point 2 needs one place, and "12" with
    // point 4 needs none.
    return Fixed(d, std::max(0, static_cast<int>(d.digits.size()) - d.point), false);
}

struct Standard {
    char letter;
    // Absent when the format is a letter alone, so that "F" can take its default of two places
    // while "F0" means none.
    std::optional<int> precision;
};

// Accepts one ASCII letter and at most two digits. Anything else yields nullopt, which sends the
// caller to the custom patterns, so "0.0" and "#,##0" end up there.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) return std::nullopt;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int precision = 0;
    for (char digit : format.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        precision = precision * 10 + (digit - '0');
    }
    return Standard{c, format.size() > 1 ? std::optional<int>(precision) : std::nullopt};
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ------------------------------------------------------------------------------------------------
// Custom patterns

struct Section {
    int intPlaces = 0;         // digit placeholders before the point
    int firstZero = -1;        // index of the first '0' among them
    int fracMin = 0, fracMax = 0;
    bool grouping = false;
    int scaleThousands = 0;    // commas right before the point
    int percent = 0, permille = 0;
    bool hasExponent = false, exponentSign = false;
    int exponentDigits = 0;
    char exponentLetter = 'E';
};

// Length of a literal element (quote, escape, or one character) at i.
size_t LiteralLength(std::string_view f, size_t i) {
    // A backslash covers itself and the next byte, or only itself at the end. A quote without its
    // partner runs to the end of the text.
    if (f[i] == '\\') return std::min<size_t>(2, f.size() - i);
    if (f[i] == '\'' || f[i] == '"') {
        const size_t close = f.find(f[i], i + 1);
        return close == std::string_view::npos ? f.size() - i : close + 1 - i;
    }
    return 1;
}

// The length of an exponent element "E0", "E+00", "e-0" at i, or 0.
size_t ExponentLength(std::string_view f, size_t i) {
    if (f[i] != 'E' && f[i] != 'e') return 0;
    size_t j = i + 1;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
    const size_t zeros = j;
    while (j < f.size() && f[j] == '0') ++j;
    // At least one '0' is required: "E+00" has length 4, while "E+" gives 0 and its letter is
    // plain text.
    return j > zeros ? j - i : 0;
}

// Measures a section in one pass before any digit is written, since rounding needs the full count
// of places. Quoted and escaped text is stepped over whole, so a '0' inside quotes is not a
// placeholder.
Section Analyse(std::string_view f) {
    Section s;
    bool afterPoint = false;
    int pendingCommas = 0;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                ++s.fracMax;
                // The required places reach to the last '0', whatever stands before it: ".#0#" has
                // a maximum of 3 and a minimum of 2.
                if (c == '0') s.fracMin = s.fracMax;
            } else {
                // A comma groups only with a digit placeholder on both sides, as in "#,##0".
                // Commas still pending at the point or at the end of the section scale by a
                // thousand each instead.
                if (pendingCommas > 0 && s.intPlaces > 0) s.grouping = true;
                pendingCommas = 0;
                if (c == '0' && s.firstZero < 0) s.firstZero = s.intPlaces;
                ++s.intPlaces;
            }
        } else if (c == ',' && !afterPoint) {
            ++pendingCommas;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            s.scaleThousands = pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            ++s.percent;
        } else if (f.substr(i, 3) == "\xE2\x80\xB0") {
            ++s.permille;
        } else if (const size_t n = ExponentLength(f, i); n != 0 && !s.hasExponent) {
            s.hasExponent = true;
            s.exponentLetter = c;
            s.exponentSign = f[i + 1] == '+';
            // The length less the letter and the sign, if there is one, leaves the zeros: "E+00"
            // gives 4 - 1 - 1 = 2.
            s.exponentDigits = static_cast<int>(n - 1 - (f[i + 1] == '+' || f[i + 1] == '-'));
            i += n;
            continue;
        }
        i += (c == '\\' || c == '\'' || c == '"') ? LiteralLength(f, i) : 1;
    }
    if (!afterPoint) s.scaleThousands = pendingCommas;
    return s;
}

struct Rendered {
    std::string whole;  // integer digits, grouped when asked
    std::string fraction;
    int exponent = 0;
    bool zero = true;
};

// Takes the number by value, because Custom may render the unrounded original again with another
// section.
Rendered Render(const Section& s, Decimal d) {
    Rendered r;
    // Scaling only moves the point, so no digit is lost: 0.25 with "0%" goes from point 0 to 2 and
    // reads 25, and 1234567 with "0," goes from 7 to 4 and rounds to 1235.
    if (!d.digits.empty()) d.point += 2 * s.percent + 3 * s.permille - 3 * s.scaleThousands;
    if (s.hasExponent && !d.digits.empty()) {
        const int intDigits = std::max(1, s.intPlaces);
        // The pattern's integer places fix where the point goes, and the exponent takes up the
        // rest: 12345 with "0.00E+00" has point 5, so the exponent is 4 and the digits round to
        // 1.23.
        r.exponent = d.point - intDigits;
        d.point = intDigits;
        RoundAt(d, intDigits + s.fracMax);
        if (d.point > intDigits) {  // rounding carried into a new digit
            // 9.996 with "0.00E+00" rounds to 10, so the point goes back to 1 and the exponent
            // rises to 1, giving 1.00E+01.
            ++r.exponent;
            d.point = intDigits;
        }
    } else {
        RoundAt(d, d.point + s.fracMax);
    }
    r.zero = d.IsZero();
    // A value below 1 has no whole digits here, which lets "#.##" print 0.5 as ".5". Only a '0'
    // placeholder brings a zero back below.
    std::string whole = d.point > 0 ? IntegerPart(d) : "";
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // Places from the first '0' up to the point must be filled: "#00" has 3 places with the first
    // zero at 1, so 7 becomes "07". Padding comes before grouping so that the added zeros are
    // grouped too.
    const int minWhole = s.firstZero < 0 ? 0 : s.intPlaces - s.firstZero;
    if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
    r.whole = s.grouping ? Group(whole) : whole;
    r.fraction = FractionPart(d, s.fracMax);
    while (static_cast<int>(r.fraction.size()) > s.fracMin && r.fraction.back() == '0') r.fraction.pop_back();
    return r;
}

// Walks the section a second time and puts the rendered digits in place of its placeholders,
// copying literals between them.
std::string Emit(std::string_view f, const Section& s, const Rendered& r) {
    std::string out;
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false;
    const int wholeLen = static_cast<int>(r.whole.size());
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        if ((c == '0' || c == '#') && !afterPoint) {
            if (s.grouping) {
                // Commas make the text longer than the placeholders, so the grouped number is
                // written whole at the first one and the others write nothing.
                if (intIndex == 0) out += r.whole;
            } else {
                // Placeholders line up with the digits from the right, and the first also takes
                // any surplus: 12345 with "00-00" writes "12" at the first, then "3", the dash,
                // "4" and "5". A negative index means there is no digit for that place.
                const int index = wholeLen - (s.intPlaces - intIndex);
                if (intIndex == 0 && index >= 0) out += r.whole.substr(0, static_cast<size_t>(index) + 1);
                else if (index >= 0) out += r.whole[static_cast<size_t>(index)];
            }
            ++intIndex;
        } else if (c == '0' || c == '#') {
            if (fracIndex < static_cast<int>(r.fraction.size())) out += r.fraction[static_cast<size_t>(fracIndex)];
            ++fracIndex;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            // A fraction trimmed to nothing takes the point with it: 3 with "0.##" prints "3".
            if (!r.fraction.empty()) out += '.';
        } else if (c == ',' && !afterPoint) {
            // grouping or scaling, already applied
        } else if (const size_t n = ExponentLength(f, i); n != 0 && s.hasExponent) {
            out += ExponentText(r.exponent, s.exponentLetter, s.exponentSign, s.exponentDigits);
            i += n;
            continue;
        } else if (c == '\\') {
            if (i + 1 < f.size()) out += f[i + 1];
        } else if (c == '\'' || c == '"') {
            const size_t n = LiteralLength(f, i);
            out += f.substr(i + 1, n >= 2 ? n - 2 : 0);
        } else {
            out += c;
        }
        i += (c == '\\' || c == '\'' || c == '"') ? LiteralLength(f, i) : 1;
    }
    if (s.intPlaces == 0 && !r.whole.empty() && !s.hasExponent) {
        // No integer placeholders: the whole part goes before the point or at the start.
        const size_t point = out.find('.');
        out.insert(point == std::string::npos ? 0 : point, r.whole == "0" ? "" : r.whole);
    }
    return out;
}

// Splits at semicolons outside quotes and escapes. The tail is added even when empty, so there is
// at least one part and Custom can read the first without a check.
std::vector<std::string_view> Sections(std::string_view f) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i < f.size();) {
        if (f[i] == ';') {
            parts.push_back(f.substr(start, i - start));
            start = ++i;
            continue;
        }
        i += (f[i] == '\\' || f[i] == '\'' || f[i] == '"') ? LiteralLength(f, i) : 1;
    }
    parts.push_back(f.substr(start));
    return parts;
}

std::string Custom(Decimal d, std::string_view format) {
    const std::vector<std::string_view> parts = Sections(format);
    std::string_view chosen = parts[0];
    bool ownSign = false;
    if (d.negative && parts.size() >= 2 && !parts[1].empty()) {
        chosen = parts[1];
        // A negative section writes its own sign marks, so no minus is added: -5 with "0;(0)"
        // prints "(5)". If that section is empty, the first one is used with a minus.
        ownSign = true;
    } else if (d.IsZero() && parts.size() >= 3 && !parts[2].empty()) {
        chosen = parts[2];
    }
    Section s = Analyse(chosen);
    Rendered r = Render(s, d);
    // Only rendering shows that 0.001 becomes zero under "0.00", so the zero section is tested
    // again here. The parts are views into one format string, so comparing their start addresses
    // tells whether it was already chosen.
    if (r.zero && parts.size() >= 3 && !parts[2].empty() && chosen.data() != parts[2].data()) {
        // A value that rounds to zero takes the zero section.
        chosen = parts[2];
        ownSign = true;
        s = Analyse(chosen);
        r = Render(s, d);
    }
    const std::string text = Emit(chosen, s, r);
    return d.negative && !ownSign && !r.zero ? "-" + text : text;
}

// ------------------------------------------------------------------------------------------------
// Standard formats

std::string StandardFloating(double value, bool single, const Standard& st) {
    const char up = Upper(st.letter);
    switch (up) {
    case 'F': return Fixed(RoundedToFraction(value, single, st.precision.value_or(2)), st.precision.value_or(2), false);
    case 'N': return Fixed(RoundedToFraction(value, single, st.precision.value_or(2)), st.precision.value_or(2), true);
    case 'P': {
        const int p = st.precision.value_or(2);
        Decimal d = SourceDigits(value, single, Magnitude(value) + p + 3);
        // Multiplies by 100 in decimal, with no binary error, and before rounding, so that the
        // places count in the percentage: 0.1234 has point 0, then 2, and prints "12.34 %".
        if (!d.digits.empty()) d.point += 2;
        RoundAt(d, d.point + p);
        return Fixed(d, p, true) + " %";
    }
    case 'C': {
        const int p = st.precision.value_or(2);
        Decimal d = RoundedToFraction(value, single, p);
        // The sign is read after rounding and then cleared, since parentheses replace the minus:
        // -1234.5 prints 1,234.50 in parentheses, and -0.001 prints as plain zero.
        const bool negative = d.negative && !d.IsZero();
        d.negative = false;
        return negative ? "(\xC2\xA4" + Fixed(d, p, true) + ")" : "\xC2\xA4" + Fixed(d, p, true);
    }
    case 'E': {
        const int p = st.precision.value_or(6);
        // One digit stands before the point, so p places need p + 1 significant digits: 1234.5
        // with "E2" keeps three and prints 1.23E+003.
        return Scientific(RoundedTo(value, single, p + 1), p, st.letter, 3, false);
    }
    case 'G':
        if (st.precision.value_or(0) > 0) {
            return General(RoundedTo(value, single, *st.precision), *st.precision, st.letter == 'g' ? 'e' : 'E');
        }
        [[fallthrough]];
    case 'R':
        // A float under "G" gets at most seven digits, but under "R" it goes on to the shortest
        // text that reads back as the same float. "G0" arrives here like a plain "G".
        if (single && up == 'G') return General(RoundedToSignificant(value, 7), 7, st.letter == 'g' ? 'e' : 'E');
        return General(Shortest(value, single), 15, st.letter == 'g' || st.letter == 'r' ? 'e' : 'E');
    default: throw FormatException("Format specifier was invalid.");
    }
}

std::string Hex(uint64_t bits, const Standard& st) {
    // The bits are already masked to the integer's width, so -1 in 8 bits with "X4" is "FF" padded
    // to "00FF".
    std::string out = st.letter == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
    const size_t width = static_cast<size_t>(st.precision.value_or(0));
    if (out.size() < width) out.insert(0, width - out.size(), '0');
    return out;
}

std::string StandardInteger(const Decimal& d, uint64_t twosComplement, double approx, const Standard& st) {
    switch (Upper(st.letter)) {
    case 'D': {
        std::string digits = IntegerPart(d);
        const size_t width = static_cast<size_t>(st.precision.value_or(0));
        // The width counts digits and not the sign: -7 with "D3" prints "-007".
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        return Sign(d) + digits;
    }
    case 'X': return Hex(twosComplement, st);
    case 'G':
        if (st.precision.value_or(0) == 0) return Sign(d) + IntegerPart(d);
        {
            Decimal r = d;
            // 12345 with "G2" keeps "12" with point 5. Its exponent 4 is not below the limit 2, so
            // the result is 1.2E+04.
            RoundAt(r, *st.precision);
            return General(r, *st.precision, st.letter == 'g' ? 'e' : 'E');
        }
    case 'R': return Sign(d) + IntegerPart(d);
    case 'F':
    case 'N': return Fixed(d, st.precision.value_or(2), Upper(st.letter) == 'N');
    // These formats round from the value as a double, while the cases above work on the exact
    // digits. An unknown letter also comes here and ends in the FormatException.
    default: return StandardFloating(approx, false, st);  // P, C, E
    }
}

std::string SpecialFloating(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string IntegerText(const Decimal& d, uint64_t twosComplement, double approx, std::string_view format) {
    if (format.empty()) return Sign(d) + IntegerPart(d);
    if (const auto st = ParseStandard(format)) return StandardInteger(d, twosComplement, approx, *st);
    return Custom(d, format);
}

} // namespace

std::string FormatInteger(int64_t value, int bits, std::string_view format) {
    // Negating in unsigned arithmetic avoids the overflow that the lowest int64 value would cause,
    // and yields 2 to the power 63 for it.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    uint64_t twos = static_cast<uint64_t>(value);
    // Keeps the low bits of the two's complement form, so -1 in 8 bits becomes 255. The full width
    // is left out because shifting a 64-bit value by 64 is undefined.
    if (bits < 64) twos &= (uint64_t{1} << bits) - 1;
    return IntegerText(FromInteger(magnitude, value < 0), twos, static_cast<double>(value), format);
}

std::string FormatUnsigned(uint64_t value, std::string_view format) {
    return IntegerText(FromInteger(value, false), value, static_cast<double>(value), format);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
    if (!std::isfinite(value)) return SpecialFloating(value);
    // Negative zero compares equal to zero, and the assignment drops the sign bit that
    // std::signbit would otherwise report later.
    if (value == 0) value = 0;  // no "-0"
    if (format.empty()) {
        return single ? General(RoundedToSignificant(value, 7), 7, 'E') : General(Shortest(value, false), 15, 'E');
    }
    if (const auto st = ParseStandard(format)) {
        if (Upper(st->letter) == 'D' || Upper(st->letter) == 'X') throw FormatException("Format specifier was invalid.");
        return StandardFloating(value, single, *st);
    }
    // The rounding place is not known until a section is read, so a double brings digits for 40
    // places after the point, besides the guard digits.
    return Custom(SourceDigits(value, single, Magnitude(value) + 40), format);
}

} // namespace base::number
