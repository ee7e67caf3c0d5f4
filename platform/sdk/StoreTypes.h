#pragma once
// Shared names of the in-app purchase store: product kinds and the store's failure reasons.
#include <cstdint>
#include <optional>
#include <string_view>

namespace sdk {

/// The store's product kind, stored as its number.
enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Why a purchase failed; the name is what the game reports ("UserCancelled" ...).
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// Why the store could not start.
enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name);
std::string_view InitializationFailureReasonName(InitializationFailureReason reason);

} // namespace sdk
