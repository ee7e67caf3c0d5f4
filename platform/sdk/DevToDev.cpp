/*
 * Builds one JSON object per event, stamps it with the UTC time and queues it in a shared buffer,
 * which is written to the log file as a batch. The event methods go through Buffer, which refuses
 * events until Initialize has accepted both keys and triggers a send once enough are waiting.
 * SendBufferedEvents empties the queue only after a successful write, so a failed batch is tried
 * again later.
 */
#include "sdk/DevToDev.h"

#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"

#include "engine/Application.h"
#include "engine/Debug.h"

#include "base/Guid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>

namespace sdk {

using nlohmann::json;

namespace {

constexpr size_t kMaxBuffered = 1000;

struct State {
    bool initialized = false;
    std::deque<json> buffer;
    // Id of the listener that flushes on quit; 0 means none was added yet.
    int quitListener = 0;
};

State& S() {
    static State state;
    return state;
}

bool IsSecretKey(std::string_view key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); });
}

// The length is tested first, so a GUID written in a form of another length is refused without
// being parsed.
bool IsAppId(std::string_view id) {
    base::Guid guid;
    return id.size() == 36 && base::Guid::TryParse(id, guid);
}

json Map(const std::map<std::string, int32_t>& values) {
    // Starting from an object makes an empty map come out as {} instead of null.
    json out = json::object();
    for (const auto& [key, value] : values) out[key] = value;
    return out;
}

// The event must carry a text "kind", which the warning for a dropped event reads.
void Buffer(json event) {
    State& s = S();
    if (!s.initialized) {
        engine::Debug::LogWarning(fmt::format("[DevToDev] not initialised; {} event dropped", event["kind"].get<std::string>()));
        return;
    }
    // The time is that of the event, not of the send, so events that wait through failed sends
    // keep their own times.
    event["time"] = SdkFiles::TimeText(SdkRuntime::UtcNow());
    s.buffer.push_back(std::move(event));
    // Trimmed before the send below is tried. With 1000 events held back by failed sends, the next
    // one makes 1001, the oldest goes and 1000 remain.
    if (s.buffer.size() > kMaxBuffered) {
        s.buffer.pop_front();
        engine::Debug::LogWarning("[DevToDev] buffer full; the oldest event was dropped");
    }
    // A setting of 0 or less acts as 1, sending each event as it comes. After a failed send the
    // size is still at the threshold, so the next event tries the whole buffer again.
    if (static_cast<int32_t>(s.buffer.size()) >= std::max(1, SdkSettings::Get().analytics.devToDevBufferSize)) {
        DevToDev::SendBufferedEvents();
    }
}

json Progression(const char* kind, std::string_view name, const ProgressionEventParams& p) {
    return {{"kind", kind},          {"name", name},           {"source", p.source},
            {"spent", Map(p.spent)}, {"earned", Map(p.earned)}, {"successfulCompletion", p.successfulCompletion}};
}

bool WriteBatch(const std::deque<json>& batch) {
    // Append mode keeps the batches written earlier. If the file cannot be opened, the stream is
    // already in a failed state, nothing is written and the result is false.
    std::ofstream out(DevToDev::filePath(), std::ios::app | std::ios::binary);
    std::string text;
    for (const json& e : batch) text += e.dump() + "\n";
    if (out) out << text;
    return out.good();
}

} // namespace

void CustomEventParams::AddParam(std::string key, std::string value) {
    // A repeated key keeps its first position: adding a=1, b=2, a=3 leaves a=3, b=2.
    for (auto& [k, v] : _params) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    _params.emplace_back(std::move(key), std::move(value));
}

void DevToDev::Initialize(std::string_view appId, std::string_view secretKey) {
    State& s = S();
    // Cleared first, so a repeated call with malformed keys stops an SDK that was running.
    s.initialized = false;
    if (!IsAppId(appId)) {
        engine::Debug::LogWarning("[DevToDev] the application id is not a GUID text; events are not sent");
        return;
    }
    if (!IsSecretKey(secretKey)) {
        engine::Debug::LogWarning("[DevToDev] the secret key is not 32 letters and digits; events are not sent");
        return;
    }
    s.initialized = true;
    // Added once however often Initialize succeeds; a second listener would only repeat the flush.
    if (s.quitListener == 0) {
        s.quitListener = engine::Application::quitting().AddListener([] { SendBufferedEvents(); });
    }
}

bool DevToDev::isInitialized() { return S().initialized; }

void DevToDev::CustomEvent(std::string_view name, const CustomEventParams& params) {
    json p = json::object();
    for (const auto& [key, value] : params.params()) p[key] = value;
    Buffer({{"kind", "custom"}, {"name", name}, {"params", std::move(p)}});
}

void DevToDev::StartProgressionEvent(std::string_view name, const ProgressionEventParams& params) {
    Buffer(Progression("progressionStart", name, params));
}

void DevToDev::EndProgressionEvent(std::string_view name, const ProgressionEventParams& params) {
    Buffer(Progression("progressionEnd", name, params));
}

void DevToDev::InAppPurchase(std::string_view purchaseId, std::string_view purchaseType, int32_t purchaseAmount,
                             int32_t purchasePrice, std::string_view purchaseCurrency) {
    Buffer({{"kind", "inAppPurchase"},
            {"purchaseId", purchaseId},
            {"purchaseType", purchaseType},
            {"purchaseAmount", purchaseAmount},
            {"purchasePrice", purchasePrice},
            {"purchaseCurrency", purchaseCurrency}});
}

void DevToDev::RealPayment(std::string_view transactionId, float inAppPrice, std::string_view inAppName,
                           std::string_view inAppCurrencyISOCode) {
    Buffer({{"kind", "realPayment"},
            {"transactionId", transactionId},
            {"price", inAppPrice},
            {"inAppName", inAppName},
            {"currency", inAppCurrencyISOCode}});
}

void DevToDev::SendBufferedEvents() {
    State& s = S();
    if (s.buffer.empty()) return;
    // The failure setting is checked first, so a simulated failure does not touch the file.
    if (SdkSettings::Get().analytics.devToDevFails || !WriteBatch(s.buffer)) {
        engine::Debug::LogWarning(fmt::format("[DevToDev] sending {} buffered events failed; they stay buffered", s.buffer.size()));
        return;
    }
    s.buffer.clear();
}

size_t DevToDev::bufferedCount() { return S().buffer.size(); }

std::filesystem::path DevToDev::filePath() { return SdkFiles::Path("analytics/devtodev.jsonl"); }

void DevToDev::Reset() {
    // The fields are cleared one by one to keep quitListener: the listener is still attached, and
    // losing its id would make the next Initialize add another.
    State& s = S();
    s.initialized = false;
    s.buffer.clear();
}

} // namespace sdk
