#pragma once
// Stand-in for the in-app purchase store.
//
// The app hands the store its catalogue (one definition per product); initialisation answers after
// store.initSeconds with `initialized` or `initializeFailed`. Products are priced by the store's own
// catalogue, the "store.products" section of the configuration, keyed by the product's store id (the
// Google store id when set, else the id); a definition the store does not list has no product.
// InitiatePurchase answers after store.purchaseSeconds with `purchaseSucceeded` (the product then
// carries a new transaction id and a receipt) or `purchaseFailed` with the reason of the settings;
// store.purchase "hang" never answers. Buying an owned non-consumable or subscription fails with
// DuplicateTransaction; a second purchase while one is running fails with ExistingPurchasePending.
// Every finished purchase is recorded in <persistent data>/sdk/store/purchases.json:
//   {"pending": ["<product id>"],
//    "purchases": [{"transactionId": "...", "productId": "...", "storeId": "...", "type": 0,
//                   "price": 0.99, "currency": "USD", "time": "<UTC round trip>"}]}
// and owned non-consumables and subscriptions have their receipt again after a restart. A purchase
// that was asked for and not yet answered is listed under "pending"; when the app ended before the
// answer, the store answers it after the next initialisation (with the settings of that run).
#include "sdk/StoreTypes.h"

#include "engine/Event.h"

#include "base/DateTime.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// A catalogue item as the app presents it to the store.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string appleStoreId;
    std::string googleStoreId;
    /// The id this platform's store knows the product by.
    const std::string& storeSpecificId() const { return googleStoreId.empty() ? id : googleStoreId; }
};

struct ProductMetadata {
    std::string localizedPriceString;
    /// The price as a decimal amount of the currency.
    double localizedPrice = 0;
    /// ISO 4217 code, such as "USD".
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    /// The transaction of the last purchase, "" before one.
    std::string transactionID;
    bool hasReceipt = false;
    std::string receipt;
};

struct PurchaseRecord {
    std::string transactionId;
    std::string productId;
    std::string storeId;
    ProductType type = ProductType::Consumable;
    double price = 0;
    std::string currency;
    base::DateTime time;
};

class Store {
public:
    static void Initialize(std::vector<ProductDefinition> catalogue);
    static bool isInitialized();
    /// The product of a catalogue id, or nullptr (not initialised, or not sold by the store). Valid
    /// until the next Initialize or Reset.
    static Product* GetProduct(std::string_view id);
    static const std::vector<Product>& products();
    static void InitiatePurchase(std::string_view id);
    static bool isPurchaseInProgress();

    static engine::Event<>& initialized();
    static engine::Event<InitializationFailureReason>& initializeFailed();
    static engine::Event<const Product&>& purchaseSucceeded();
    static engine::Event<const Product&, PurchaseFailureReason>& purchaseFailed();

    /// The recorded purchases, oldest first (read from the file).
    static std::vector<PurchaseRecord> purchases();
    static std::filesystem::path purchasesPath();
    static void Reset();
};

} // namespace sdk
