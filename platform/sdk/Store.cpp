/*
 * Simulates a purchase store around one shared state and one JSON file. Initialize prices the
 * app's catalogue, restores receipts from recorded purchases, raises its event and then answers
 * purchases left pending by an earlier run. InitiatePurchase lists the product as pending in the
 * file and schedules FinishPurchase, which removes that entry, then either reports the configured
 * failure or records the purchase and reports success. Products can be looked up only after a
 * successful initialisation, and the purchasing flag lets one purchase run at a time.
 */
#include "sdk/Store.h"

#include "sdk/SdkConfig.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"
#include "sdk/SocialLogin.h"

#include "engine/Debug.h"

#include "base/Guid.h"

#include <fmt/format.h>

#include <algorithm>

namespace sdk {

using nlohmann::json;

namespace {

constexpr const char* kWho = "Store";

// `initializing` and `purchasing` are guards: while one is set, a further Initialize is ignored or
// a further purchase is refused. GetProduct hands out pointers into `products`, so rebuilding that
// list ends their validity.
struct State {
    bool initialized = false;
    bool initializing = false;
    bool purchasing = false;
    std::vector<Product> products;
    engine::Event<> initialized_;
    engine::Event<InitializationFailureReason> initializeFailed;
    engine::Event<const Product&> purchaseSucceeded;
    engine::Event<const Product&, PurchaseFailureReason> purchaseFailed;
};

State& S() {
    static State state;
    return state;
}

// Both lists are arrays in the result, even when the file is absent or holds another kind under
// those names, so callers can iterate and append without checks.
json ReadPurchasesFile() {
    json file = SdkFiles::ReadJson(Store::purchasesPath(), kWho, true).value_or(json::object());
    if (!file.contains("purchases") || !file["purchases"].is_array()) file["purchases"] = json::array();
    if (!file.contains("pending") || !file["pending"].is_array()) file["pending"] = json::array();
    return file;
}

/// Reads the file, lets `edit` change it, writes it back.
template <class Edit>
void EditPurchasesFile(Edit edit) {
    json file = ReadPurchasesFile();
    edit(file);
    SdkFiles::WriteJson(Store::purchasesPath(), file, kWho);
}

// The id is removed before it is added, so it is listed at most once however often it is set.
void SetPending(const std::string& id, bool pending) {
    EditPurchasesFile([&](json& file) {
        json& list = file["pending"];
        list.erase(std::remove(list.begin(), list.end(), json(id)), list.end());
        if (pending) list.push_back(id);
    });
}

void FinishPurchase(const std::string& id);

/// Purchases that were asked for but never answered (the app ended meanwhile) are answered now.
void RecoverPending() {
    // With hanging purchases the entries stay in the file, to be answered by a later
    // initialisation without that setting.
    if (SdkSettings::Get().store.purchaseHangs) return;
    json file = ReadPurchasesFile();
    for (const json& id : file["pending"]) {
        // Ids the current catalogue does not offer are skipped but stay listed.
        if (!id.is_string() || !Store::GetProduct(id.get<std::string>())) continue;
        S().purchasing = true;
        SdkRuntime::After(0, [id = id.get<std::string>()] { FinishPurchase(id); });
    }
}

// A record counts only with a transaction id and a readable time; other absent members take
// defaults, such as type 0, a consumable.
std::optional<PurchaseRecord> RecordOf(const json& j) {
    if (!j.is_object()) return std::nullopt;
    PurchaseRecord r;
    r.transactionId = j.value("transactionId", "");
    r.productId = j.value("productId", "");
    r.storeId = j.value("storeId", "");
    r.type = static_cast<ProductType>(j.value("type", 0));
    r.price = j.value("price", 0.0);
    r.currency = j.value("currency", "");
    if (r.transactionId.empty() || !j.contains("time") || !SdkFiles::TryParseTime(j["time"], r.time)) return std::nullopt;
    return r;
}

/// Builds the product of a definition from the store's catalogue; false when the store does not sell it.
bool PriceFromCatalogue(const ProductDefinition& d, Product& out) {
    const json& catalogue = SdkConfig::Section("store");
    auto products = catalogue.find("products");
    if (products == catalogue.end() || !products->is_object()) return false;
    // The lookup uses the store id, not the app's id: a definition with id "gems" and Google id
    // "gems_v2" is priced by the entry "gems_v2".
    auto it = products->find(d.storeSpecificId());
    if (it == products->end() || !it->is_object()) return false;
    out.definition = d;
    out.metadata.localizedPrice = it->value("price", 0.0);
    out.metadata.isoCurrencyCode = it->value("currency", "");
    // Without a "priceText" the text is built from price and currency, so 0.99 and "USD" give
    // "0.99 USD".
    out.metadata.localizedPriceString = it->value("priceText", fmt::format("{:.2f} {}", out.metadata.localizedPrice,
                                                                            out.metadata.isoCurrencyCode));
    out.metadata.localizedTitle = it->value("title", d.id);
    out.metadata.localizedDescription = it->value("description", "");
    return true;
}

// Consumables are skipped because they can be bought again and own nothing lasting. Records run
// from oldest to newest, so with several for one product the last one's transaction id stands.
void RestoreReceipts() {
    json file = ReadPurchasesFile();
    for (const json& j : file["purchases"]) {
        auto record = RecordOf(j);
        if (!record || record->type == ProductType::Consumable) continue;
        for (Product& p : S().products) {
            if (p.definition.id != record->productId) continue;
            p.transactionID = record->transactionId;
            p.hasReceipt = true;
            p.receipt = json{{"Store", "Local"}, {"TransactionID", record->transactionId}}.dump();
        }
    }
}

// The order matters: receipts are restored before the event, so handlers already see what is
// owned, and `initialized` is set before RecoverPending, whose GetProduct calls would otherwise
// find nothing. When no product could be priced, the store stays uninitialised and only the
// failure event is raised.
void FinishInitialize(std::vector<ProductDefinition> catalogue) {
    State& s = S();
    s.initializing = false;
    s.products.clear();
    for (const ProductDefinition& d : catalogue) {
        Product p;
        if (PriceFromCatalogue(d, p)) s.products.push_back(std::move(p));
    }
    if (s.products.empty()) {
        engine::Debug::LogWarning("[Store] the store sells none of the catalogue's products");
        s.initializeFailed.Invoke(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    RestoreReceipts();
    s.initialized = true;
    s.initialized_.Invoke();
    RecoverPending();
}

// New records are appended, which is what keeps the file in order from oldest to newest.
void Record(const Product& p) {
    EditPurchasesFile([&](json& file) {
        file["purchases"].push_back({{"transactionId", p.transactionID},
                                     {"productId", p.definition.id},
                                     {"storeId", p.definition.storeSpecificId()},
                                     {"type", static_cast<int32_t>(p.definition.type)},
                                     {"price", p.metadata.localizedPrice},
                                     {"currency", p.metadata.isoCurrencyCode},
                                     {"time", SdkFiles::TimeText(SdkRuntime::UtcNow())}});
    });
}

// The product is taken by value, so the delayed event does not depend on the product list still
// holding it.
void FailLater(Product product, PurchaseFailureReason reason) {
    SdkRuntime::After(0, [product = std::move(product), reason] { S().purchaseFailed.Invoke(product, reason); });
}

void FinishPurchase(const std::string& id) {
    State& s = S();
    // Cleared before any event is raised, so a handler may start the next purchase straight away.
    s.purchasing = false;
    Product* p = Store::GetProduct(id);
    // Returning here leaves the id pending in the file, so a later initialisation can still answer
    // it.
    if (!p) return;  // the store was started again meanwhile
    SetPending(id, false);
    // The settings are read when the answer is due, so a failure chosen during the wait applies to
    // this purchase.
    const StoreSettings& settings = SdkSettings::Get().store;
    if (settings.purchaseFailure) {
        s.purchaseFailed.Invoke(*p, *settings.purchaseFailure);
        return;
    }
    p->transactionID = "GPA." + base::Guid::NewGuid().ToString();
    p->hasReceipt = true;
    p->receipt = json{{"Store", "Local"}, {"TransactionID", p->transactionID}}.dump();
    Record(*p);
    // Taken before the receipt flag is dropped: handlers get a consumable with its receipt, while
    // the store's own product no longer counts as owned.
    Product copy = *p;
    if (copy.definition.type == ProductType::Consumable) {
        // A consumed product holds no receipt; the transaction id stays readable.
        p->hasReceipt = false;
    }
    s.purchaseSucceeded.Invoke(copy);
}

} // namespace

// A call during a running initialisation is ignored along with its catalogue. Under the hang
// setting `initializing` stays set, so further calls do nothing until Reset.
void Store::Initialize(std::vector<ProductDefinition> catalogue) {
    State& s = S();
    if (s.initializing) return;
    const StoreSettings& settings = SdkSettings::Get().store;
    s.initializing = true;
    // From here GetProduct returns nullptr until the new initialisation succeeds, while products()
    // still shows the old list until it is rebuilt.
    s.initialized = false;
    if (settings.init == Outcome::Hang) return;
    if (settings.init != Outcome::Success) {
        SdkRuntime::After(settings.initSeconds, [] {
            S().initializing = false;
            S().initializeFailed.Invoke(InitializationFailureReason::PurchasingUnavailable);
        });
        return;
    }
    SdkRuntime::After(settings.initSeconds, [catalogue = std::move(catalogue)]() mutable { FinishInitialize(std::move(catalogue)); });
}

bool Store::isInitialized() { return S().initialized; }

Product* Store::GetProduct(std::string_view id) {
    if (!S().initialized) return nullptr;
    for (Product& p : S().products) {
        if (p.definition.id == id) return &p;
    }
    return nullptr;
}

const std::vector<Product>& Store::products() { return S().products; }

void Store::InitiatePurchase(std::string_view id) {
    State& s = S();
    Product* p = GetProduct(id);
    if (!p) {
        Product unknown;
        unknown.definition.id = std::string(id);
        unknown.availableToPurchase = false;
        // The reason tells the two null cases apart: a ready store does not sell the id, or the
        // store is not ready at all.
        FailLater(unknown, s.initialized ? PurchaseFailureReason::ProductUnavailable : PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (s.purchasing) return FailLater(*p, PurchaseFailureReason::ExistingPurchasePending);
    // Consumables pass this check whatever they hold; for the other kinds a receipt, new or
    // restored, means the product is owned.
    if (p->definition.type != ProductType::Consumable && p->hasReceipt) {
        return FailLater(*p, PurchaseFailureReason::DuplicateTransaction);
    }
    s.purchasing = true;
    // Written before the answer is scheduled, so the request is on file if the app ends during the
    // wait. A hanging purchase keeps both this entry and the flag, and further attempts get
    // ExistingPurchasePending.
    SetPending(p->definition.id, true);
    const StoreSettings& settings = SdkSettings::Get().store;
    if (settings.purchaseHangs) return;
    SdkRuntime::After(settings.purchaseSeconds, [id = std::string(id)] { FinishPurchase(id); });
}

bool Store::isPurchaseInProgress() { return S().purchasing; }

engine::Event<>& Store::initialized() { return S().initialized_; }
engine::Event<InitializationFailureReason>& Store::initializeFailed() { return S().initializeFailed; }
engine::Event<const Product&>& Store::purchaseSucceeded() { return S().purchaseSucceeded; }
engine::Event<const Product&, PurchaseFailureReason>& Store::purchaseFailed() { return S().purchaseFailed; }

// Entries that RecordOf rejects are left out, so the result can be shorter than the list in the
// file.
std::vector<PurchaseRecord> Store::purchases() {
    std::vector<PurchaseRecord> out;
    json file = ReadPurchasesFile();
    for (const json& j : file["purchases"]) {
        if (auto r = RecordOf(j)) out.push_back(*r);
    }
    return out;
}

std::filesystem::path Store::purchasesPath() { return SdkFiles::Path("store/purchases.json"); }

// Replaces the whole state, including the events with their subscribers; the purchases file is
// kept, so receipts return with the next initialisation.
void Store::Reset() { S() = State{}; }

} // namespace sdk
