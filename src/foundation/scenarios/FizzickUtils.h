#pragma once
// Static helpers of the scenario kit: number and version texts, web colours, plane geometry, strings,
// times and virtual screen coordinates.
#include "base/DateTime.h"
#include "engine/Math.h"

#include <string>
#include <string_view>
#include <tuple>

namespace ui {
class RectTransform;
}

namespace Harrowby_::Fizzick::Misc {

/// Major, minor, patch.
using Version = std::tuple<int, int, int>;

struct FizzickUtils {
    /// "0.#" below 100, "0" below 1,000, thousands with "k" below 1,000,000, then the larger suffixes.
    static std::string FormatFloat(float value);
    /// "," read as "."; throws base::FormatException on a text that is not a number.
    static float StringToFloat(std::string_view value);
    /// Blanks (U+0020) in str.
    static int SpaceCount(std::string_view str);

    struct App {
        /// Drops letters and blanks, splits at "."; throws base::FormatException with fewer than two
        /// parts or a part that is not a whole number.
        static Version ParseVersion(std::string_view version);
        /// True when appVersion is at least neededVersion (major, minor, patch in that order).
        static bool IsVersionPlayable(const Version& neededVersion, const Version& appVersion);
        static bool IsVersionPlayable(std::string_view neededVersion, std::string_view appVersion);
    };

    struct Colors {
        /// "RRGGBB" (no "#"): missing pairs are 0, alpha 1; empty gives opaque black; throws
        /// base::FormatException on a pair that is not hexadecimal.
        static engine::Color FromWeb(std::string_view colorCode);
    };

    struct Math {
        static float PlaneDistSquared(engine::Vector3 a, engine::Vector3 b);
        static float PlaneDistSquared2D(engine::Vector3 a, engine::Vector3 b);
        static bool IsPlaneDistCloser(engine::Vector3 a, engine::Vector3 b, float dist);
        static bool IsPlaneDistFarther(engine::Vector3 a, engine::Vector3 b, float dist);
        /// Projection of point on the line through a and b (a when they coincide).
        static engine::Vector2 GetProjection(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b);
    };

    struct String {
        static bool DoesContainCyrillicSymbols(std::string_view text);
        static std::string RandomString(int length);
    };

    struct Time {
        /// Seconds from 0001-01-01 00:00:00 to the local now.
        static double SecondsNow();
        /// Milliseconds since the Unix epoch as text -> a UTC date; throws base::FormatException.
        static base::DateTime UnixTimestampToDateTime(std::string_view timestamp);
        /// Whole milliseconds since the Unix epoch (a date not marked UTC is taken as local).
        static double ConvertDateTimeToUnixTimestamp(base::DateTime dateTime);
    };

    struct UI {
        /// The screen in virtual units of a 750 x 1334 reference screen.
        static engine::Vector2 UIScreenSize();
        static engine::Vector2 VirtualScreenSize(int width, int height);
        static engine::Vector2 InputToVirtualCoords(float x, float y);
        static engine::Vector2 InputToVirtualCoords(engine::Vector2 point);
        /// The anchored position under origin's parent that covers positionTransform's pivot.
        static engine::Vector2 SwitchToRectTransform(const ui::RectTransform& positionTransform,
                                                     const ui::RectTransform& origin);
    };
};

} // namespace Harrowby_::Fizzick::Misc
