// Feeds arbitrary text to the base library's parsers and formatters: bad input may only fail (false,
// nullopt or base::FormatException), never crash or throw anything else. The first byte picks the reader;
// for pattern readers a newline separates the text from the pattern.
#include "base/Base.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Drives the base library's text readers and formatters, one group per input, chosen by the first
// byte. The rest of the input is passed on as views into the fuzzer's buffer, valid for that call
// only. Where a group needs a text and a pattern, they are split at the first newline; with no
// newline the whole input serves as both. A failed round trip traps, and an exception that nobody
// expects escapes and ends the run.
std::pair<std::string_view, std::string_view> TextAndPattern(std::string_view in) {
    const size_t newline = in.find('\n');
    if (newline == std::string_view::npos) return {in, in};
    return {in.substr(0, newline), in.substr(newline + 1)};
}

// Swallows FormatException alone; any other exception passes through and is reported as a finding.
template <typename F>
void AllowFormatException(F f) {
    try {
        f();
    } catch (const base::FormatException&) {
    }
}

void Dates(std::string_view in) {
    const auto parts = TextAndPattern(in);
    const std::string_view text = parts.first, format = parts.second;
    base::DateTime parsed;
    if (base::DateTime::TryParse(text, parsed, base::DateTimeStyles::RoundtripKind)) {
        (void)parsed.ToString("o");
    }
    (void)base::DateTime::TryParseExact(text, format, base::DateTimeStyles::AssumeUniversal, parsed);
    // The pattern is tried on fixed dates too, a leap day and the top of the range, so formatting
    // is exercised even when the text is no date.
    AllowFormatException([&] { (void)base::DateTime(2024, 2, 29, 13, 5, 9, 7, base::DateTimeKind::Utc).ToString(format); });
    AllowFormatException([&] { (void)base::DateTime::MaxValue.ToString(format); });
}

void Spans(std::string_view in) {
    base::TimeSpan span;
    if (base::TimeSpan::TryParse(in, span)) {
        // Runs outside AllowFormatException, so a written span that cannot be read back stops the
        // run whether Parse throws or returns another value.
        if (base::TimeSpan::Parse(span.ToString()) != span) __builtin_trap();
    }
    AllowFormatException([&] { (void)base::TimeSpan::MinValue.ToString(in); });
}

void Numbers(std::string_view in) {
    const auto parts = TextAndPattern(in);
    const std::string_view text = parts.first, format = parts.second;
    int32_t i = 0;
    int64_t l = 0;
    float f = 0;
    double d = 0;
    (void)base::Invariant::TryParse(text, i);
    (void)base::Invariant::TryParse(text, l);
    (void)base::Invariant::TryParse(text, f);
    if (base::Invariant::TryParse(text, d)) {
        double back = 0;
        // NaN never equals itself, so d == d is false for it and only the second parse has to
        // succeed. Every other value must come back exactly.
        if (!base::Invariant::TryParse(base::Invariant::ToString(d), back) || (back != d && d == d)) __builtin_trap();
    }
    AllowFormatException([&] { (void)base::Invariant::ToString(d, format); });
    AllowFormatException([&] { (void)base::Invariant::ToString(f, format); });
    AllowFormatException([&] { (void)base::Invariant::ToString(l, format); });
}

void Encodings(std::string_view in) {
    if (auto bytes = base::Base64::DecodeToString(in)) {
        // Compares decoded bytes, not texts, so an accepted input need not be spelled the way
        // Encode writes it. TWFu decodes to Man, which must survive encoding and decoding again.
        if (base::Base64::DecodeToString(base::Base64::Encode(*bytes)) != bytes) __builtin_trap();
    }
    // Any bytes can be encoded, so this holds for all input; an empty optional differs from every
    // string, so a refused decode traps as well.
    if (base::Base64::DecodeToString(base::Base64::Encode(in)) != std::string(in)) __builtin_trap();
    base::Guid guid;
    if (base::Guid::TryParse(in, guid) && base::Guid::Parse(guid.ToString()) != guid) __builtin_trap();
}

void Composite(std::string_view in) {
    // The input is the format string, with five arguments of different types at indexes 0 to 4.
    AllowFormatException([&] { (void)base::Format(in, 42, -2.5, "text", base::TimeSpan(1, 2, 3), true); });
}

// The substring start is the pattern's length modulo 7, so 9 characters give start 2. It ranges
// from 0 to 6 and may lie past the end of a short text.
void Text(std::string_view in) {
    const auto parts = TextAndPattern(in);
    const std::string_view text = parts.first, chars = parts.second;
    (void)base::Utf8::Substring(text, base::Utf8::Length(chars) % 7, 3);
    (void)base::Utf8::ToUpper(text);
    (void)base::Utf8::ToLowerFirst(text);
    if (base::Utf8::CompareIgnoreCase(text, base::Utf8::ToUpper(text)) != 0 &&
        base::Utf8::Length(text) == base::Utf8::Length(base::Utf8::ToUpper(text))) {
        // Folding is to upper case, so a text equals its upper-case form unless mapping changed lengths.
        __builtin_trap();
    }
    (void)base::Trim(text, chars);
    (void)base::Split(text, chars, base::SplitOptions::RemoveEmptyAndTrim);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without this, data[0] would be read from an empty buffer and size - 1 would wrap round.
    if (size == 0) return 0;
    const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 13 leaves 1 and picks Spans; remainder 5 falls to default. A new group needs
    // both a case and a larger modulus, which changes what existing inputs select.
    switch (data[0] % 6) {
    case 0: Dates(in); break;
    case 1: Spans(in); break;
    case 2: Numbers(in); break;
    case 3: Encodings(in); break;
    case 4: Composite(in); break;
    default: Text(in); break;
    }
    return 0;
}
