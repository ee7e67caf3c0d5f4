/*
 * Converts between texts and numbers, versions, colours and dates, and computes plane geometry and
 * virtual screen coordinates. The parsers rest on two strict helpers, ParseWhole and ParseNumber,
 * which must consume the whole text; a failure reaches the caller as base::FormatException.
 * Pointer input goes from screen pixels to virtual units by way of UIScreenSize and
 * VirtualScreenSize. No function keeps data between calls: the clock and the screen size are read
 * anew each time.
 */
#include "foundation/scenarios/FizzickUtils.h"

#include "base/FormatException.h"
#include "base/NumberFormat.h"
#include "base/Utf8.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace Harrowby_::Fizzick::Misc {

namespace {

// Rows of the table must stay in rising order of power, because FormatLarge scans from the end and
// takes the first power the value reaches.
struct Suffix {
    double power;
    const char* text;
};
// 10^21 and 10^24 share "sp".
constexpr std::array<Suffix, 11> kSuffixes{{{1e6, "m"}, {1e9, "b"}, {1e12, "tr"}, {1e15, "qa"}, {1e18, "qu"},
                                            {1e21, "sp"}, {1e24, "sp"}, {1e27, "ot"}, {1e30, "nn"},
                                            {1e33, "dc"}, {1e36, "ud"}}};

std::string FormatLarge(double value) {
    // The negated comparison also catches NaN, which a plain value >= 1e39 would let through. The
    // largest finite float, about 3.4e38, still passes and becomes "340ud".
    if (!(value < 1e39)) return ""; // beyond the table, infinite or not a number
    for (size_t i = kSuffixes.size(); i-- > 0;) {
        if (value >= kSuffixes[i].power) {
            return base::number::FormatFloating(value / kSuffixes[i].power, false, "0") + kSuffixes[i].text;
        }
    }
    return "";
}

// The casts are needed because isspace is undefined for negative char values. The result is a view
// into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

template <class N>
bool ParseWhole(std::string_view text, N& out, int base = 10) {
    // from_chars accepts no leading plus, so one is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    // Comparing end with the end of the text refuses leftovers: "12x" fails instead of giving 12.
    return ec == std::errc() && end == text.data() + text.size();
}

double ParseNumber(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars ignores the locale and takes only a dot as decimal point. A blank text, a
    // leftover character or a value outside the range of double throws.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        throw base::FormatException("Input string was not in a correct format.");
    }
    return value;
}

uint8_t HexPair(std::string_view code, size_t at) {
    unsigned value = 0;
    // ParseWhole would drop a plus and read "+F" as 15, so signs are refused here. The caller must
    // make sure that at lies inside code.
    if (!ParseWhole(code.substr(at, 2), value, 16) || code[at] == '-' || code[at] == '+') {
        throw base::FormatException("Could not find any recognizable digits.");
    }
    return static_cast<uint8_t>(value);
}

} // namespace

std::string FizzickUtils::FormatFloat(float value) {
    if (std::isnan(value)) return "";
    // Negative values take this branch too, whatever their size, and get no suffix.
    if (value < 100) return base::number::FormatFloating(value, true, "0.#");
    if (value < 1000) return base::number::FormatFloating(value, true, "0");
    if (value < 1000000) return base::number::FormatFloating(value / 1000.0, false, "0") + "k";
    return FormatLarge(value);
}

// "1,5" gives 1.5, but "1,234.5" turns into "1.234.5" and throws, so grouped thousands are not
// accepted.
float FizzickUtils::StringToFloat(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return static_cast<float>(ParseNumber(text));
}

int FizzickUtils::SpaceCount(std::string_view str) {
    int count = 0;
    for (char c : str) count += c == ' ' ? 1 : 0;
    return count;
}

// "v1.2" gives (1, 2, 0), and parts after the third are ignored. The parts are views into kept,
// which must not change once splitting starts.
Version FizzickUtils::App::ParseVersion(std::string_view version) {
    std::string kept;
    for (char c : version) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && c != ' ') kept += c;
    }
    std::vector<std::string_view> parts;
    std::string_view rest = kept;
    for (size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1)) {
        parts.push_back(rest.substr(0, dot));
    }
    // The text after the last dot is a part even when empty, so "1." has two parts and fails in
    // ParseWhole.
    parts.push_back(rest);
    int numbers[3] = {0, 0, 0};
    size_t used = parts.size() > 2 ? 3 : 2;
    if (parts.size() < 2) throw base::FormatException("Version '" + std::string(version) + "' has no minor part");
    for (size_t i = 0; i < used; ++i) {
        if (!ParseWhole(parts[i], numbers[i])) {
            throw base::FormatException("Version '" + std::string(version) + "' has a part that is not a number");
        }
    }
    return {numbers[0], numbers[1], numbers[2]};
}

bool FizzickUtils::App::IsVersionPlayable(const Version& neededVersion, const Version& appVersion) {
    // Tuples compare part by part, the first differing part deciding.
    return appVersion >= neededVersion;
}

// Comparing parsed numbers puts 1.10 above 1.9, which comparing the texts would not. A malformed
// version on either side throws.
bool FizzickUtils::App::IsVersionPlayable(std::string_view neededVersion, std::string_view appVersion) {
    return IsVersionPlayable(ParseVersion(neededVersion), ParseVersion(appVersion));
}

engine::Color FizzickUtils::Colors::FromWeb(std::string_view colorCode) {
    uint8_t rgb[3] = {0, 0, 0};
    // A pair is read only when both its digits are present: "FF8" gives pure red, the lone 8 being
    // ignored, as is anything after the sixth character.
    for (size_t i = 0; i < 3 && colorCode.size() >= 2 * (i + 1); ++i) rgb[i] = HexPair(colorCode, 2 * i);
    return engine::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

// Works on the XZ plane, ignoring height y; the 2D variant uses XY and ignores z.
float FizzickUtils::Math::PlaneDistSquared(engine::Vector3 a, engine::Vector3 b) {
    return (a.z - b.z) * (a.z - b.z) + (b.x - a.x) * (b.x - a.x);
}

float FizzickUtils::Math::PlaneDistSquared2D(engine::Vector3 a, engine::Vector3 b) {
    return (a.y - b.y) * (a.y - b.y) + (b.x - a.x) * (b.x - a.x);
}

// Comparing squares avoids a square root. Points exactly dist apart are not closer, so
// IsPlaneDistFarther counts them as farther.
bool FizzickUtils::Math::IsPlaneDistCloser(engine::Vector3 a, engine::Vector3 b, float dist) {
    return PlaneDistSquared(a, b) < dist * dist;
}

bool FizzickUtils::Math::IsPlaneDistFarther(engine::Vector3 a, engine::Vector3 b, float dist) {
    return !IsPlaneDistCloser(a, b, dist);
}

engine::Vector2 FizzickUtils::Math::GetProjection(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b) {
    engine::Vector2 d = b - a;
    float lengthSquared = d.x * d.x + d.y * d.y;
    if (lengthSquared == 0) return a;
    engine::Vector2 p = point - a;
    // The factor is not clamped, so the result may lie beyond a or b: with a (0, 0), b (4, 0) and
    // point (6, 3) it is 24 / 16 = 1.5, giving (6, 0).
    return a + d * ((p.x * d.x + p.y * d.y) / lengthSquared);
}

bool FizzickUtils::String::DoesContainCyrillicSymbols(std::string_view text) {
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        // Next moves pos past the code point it decodes, which is what lets the loop end.
        base::Utf8::Next(text, pos, cp);
        if ((cp >= 0x430 && cp <= 0x44F) || (cp >= 0x410 && cp <= 0x42F) || cp == 0x401) return true;
    }
    return false;
}

std::string FizzickUtils::String::RandomString(int length) {
    static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, hence the minus one. A length of zero or less gives an empty
    // string.
    std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
    std::string out;
    for (int i = 0; i < length; ++i) out += kChars[pick(generator)];
    return out;
}

double FizzickUtils::Time::SecondsNow() {
    // Casting before the division keeps the fraction of a second.
    return static_cast<double>(base::DateTime::Now().Ticks()) / base::TimeSpan::TicksPerSecond;
}

base::DateTime FizzickUtils::Time::UnixTimestampToDateTime(std::string_view timestamp) {
    // Commas are not replaced here as they are in StringToFloat, so "1,5" throws; "1000" gives one
    // second past the epoch.
    return base::DateTime(base::DateTime::UnixEpochTicks, base::DateTimeKind::Utc).AddMilliseconds(ParseNumber(timestamp));
}

double FizzickUtils::Time::ConvertDateTimeToUnixTimestamp(base::DateTime dateTime) {
    base::DateTime utc = dateTime.Kind() == base::DateTimeKind::Utc ? dateTime : dateTime.ToUniversalTime();
    double ms = static_cast<double>(utc.Ticks() - base::DateTime::UnixEpochTicks) / base::TimeSpan::TicksPerMillisecond;
    // floor rounds towards the past, so half a millisecond before the epoch gives -1, not 0.
    return std::floor(ms);
}

engine::Vector2 FizzickUtils::UI::VirtualScreenSize(int width, int height) {
    float longSide = static_cast<float>(std::max(width, height));
    float shortSide = static_cast<float>(std::min(width, height));
    // From a ratio of 1.5 up the short side is fixed at 750, below it the long side at 1334. So
    // 2000 x 1000 gives 1500 x 750, and 1200 x 1000 gives 1334 x 1112. Both sizes must be
    // positive.
    float r = longSide / shortSide;
    float longV = r >= 1.5f ? 750 * r : 1334;
    float shortV = r >= 1.5f ? 750 : 1334 / r;
    longV = std::nearbyint(longV);
    shortV = std::nearbyint(shortV);
    return width < height ? engine::Vector2(shortV, longV) : engine::Vector2(longV, shortV);
}

engine::Vector2 FizzickUtils::UI::UIScreenSize() { return VirtualScreenSize(ui::Screen::width(), ui::Screen::height()); }

engine::Vector2 FizzickUtils::UI::InputToVirtualCoords(float x, float y) {
    engine::Vector2 size = UIScreenSize();
    // Each axis is scaled on its own: on a 2000 x 1000 screen, (1000, 500) becomes (750, 375).
    return {size.x * x / static_cast<float>(ui::Screen::width()), size.y * y / static_cast<float>(ui::Screen::height())};
}

engine::Vector2 FizzickUtils::UI::InputToVirtualCoords(engine::Vector2 point) { return InputToVirtualCoords(point.x, point.y); }

namespace {
// The pivot is a fraction of the rect's size: xMin 10, width 200 and pivot 0.5 give 110.
engine::Vector2 PivotOffset(const ui::RectTransform& rt) {
    engine::Rect r = rt.rect();
    return {r.xMin() + r.width * rt.pivot().x, r.yMin() + r.height * rt.pivot().y};
}
} // namespace

engine::Vector2 FizzickUtils::UI::SwitchToRectTransform(const ui::RectTransform& positionTransform,
                                                        const ui::RectTransform& origin) {
    engine::Vector2 offsetFrom = PivotOffset(positionTransform);
    // The position is used directly as a screen point, then converted to origin's local space.
    // Adding origin's anchored position and taking off its own pivot offset turns that into an
    // anchored position.
    engine::Vector2 screen = static_cast<engine::Vector2>(positionTransform.position()) + offsetFrom;
    engine::Vector2 local;
    ui::RectTransform::ScreenPointToLocalPointInRectangle(origin, screen, local);
    return origin.anchoredPosition() + local - PivotOffset(origin);
}

} // namespace Harrowby_::Fizzick::Misc
