#pragma once
// Stand-in for the analytics service: custom events, progression events, in-app (virtual currency)
// purchases and real payments. Events are buffered in memory and sent in batches: when the buffer
// holds analytics.devToDevBufferSize events, when SendBufferedEvents is called, and when the app quits.
// A sent event is one JSON line in <persistent data>/sdk/analytics/devtodev.jsonl:
//   {"time": "...", "kind": "custom", "name": "...", "params": {"k": "v"}}
//   {"time": "...", "kind": "progressionStart" | "progressionEnd", "name": "...", "source": "...",
//    "spent": {"k": 1}, "earned": {"k": 1}, "successfulCompletion": false}
//   {"time": "...", "kind": "inAppPurchase", "purchaseId": "...", "purchaseType": "...",
//    "purchaseAmount": 1, "purchasePrice": 10, "purchaseCurrency": "Crystals"}
//   {"time": "...", "kind": "realPayment", "transactionId": "...", "price": 0.99, "inAppName": "...",
//    "currency": "USD"}
// A batch that cannot be sent (analytics.devToDevFails, an unwritable file) logs a warning and stays
// buffered for the next batch; at most 1000 events are kept, the oldest dropped first. Nothing throws.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

/// Parameters of a custom event, in the order added; a key added again replaces its value.
class CustomEventParams {
public:
    void AddParam(std::string key, std::string value);
    const std::vector<std::pair<std::string, std::string>>& params() const { return _params; }

private:
    std::vector<std::pair<std::string, std::string>> _params;
};

/// A progression (a visit of the shop, of the settings): where it started, what was spent and earned.
struct ProgressionEventParams {
    std::string source;
    std::map<std::string, int32_t> spent;
    std::map<std::string, int32_t> earned;
    bool successfulCompletion = false;
};

class DevToDev {
public:
    /// Starts the SDK with the project's application id (a GUID text of 36 characters) and secret key
    /// (32 letters and digits). Keys of another shape leave it stopped, with a warning that names the
    /// member, never its value. Events sent before a successful start are dropped with a warning.
    static void Initialize(std::string_view appId, std::string_view secretKey);
    static bool isInitialized();

    static void CustomEvent(std::string_view name, const CustomEventParams& params = {});
    static void StartProgressionEvent(std::string_view name, const ProgressionEventParams& params);
    static void EndProgressionEvent(std::string_view name, const ProgressionEventParams& params);
    /// A purchase for virtual currency.
    static void InAppPurchase(std::string_view purchaseId, std::string_view purchaseType, int32_t purchaseAmount,
                              int32_t purchasePrice, std::string_view purchaseCurrency);
    /// A purchase for real money.
    static void RealPayment(std::string_view transactionId, float inAppPrice, std::string_view inAppName,
                            std::string_view inAppCurrencyISOCode);
    /// Sends the buffered events now.
    static void SendBufferedEvents();

    static size_t bufferedCount();
    static std::filesystem::path filePath();
    static void Reset();
};

} // namespace sdk
