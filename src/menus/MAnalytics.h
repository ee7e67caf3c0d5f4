#pragma once
// The analytics hub's signals and event types.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Talewind::Analytics {

class MAnalytics {
public:
    enum class EventType : int32_t {
        GameStart = 0,
        ChapterStatus = 1,
        EnterShop = 2,
        PayedCloth = 5,
        PayedDialogue = 6,
        ImportantMoment = 7,
        OpenSetting = 13,
        PushPlay = 15,
        GameLoaded = 16,
        InterstitialWatched = 23,
        ChapterFinished = 24,
    };

    struct SendEventSignal {
        EventType type = EventType::GameStart;
        /// Absent when the event carries no parameters; std::map keeps no insertion order, so the
        /// parameters are kept as pairs in the order the sender wrote them.
        std::optional<std::vector<std::pair<std::string, std::string>>> parameters;
    };

    struct SendPurchaseEventSignal {
        std::string purchaseId;
        std::string purchaseType;
        float purchaseAmount = 0;
        float purchasePrice = 0;
        std::string purchaseCurrency;
        std::string place;
        std::string BookId;
        std::string chapterIdx;
    };
};

} // namespace Quorvane::Talewind::Analytics
