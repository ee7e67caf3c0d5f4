/*
 * Converts the store's failure reasons to their names and, for purchases, back again, using tables
 * indexed by the enum's number.
 */
#include "sdk/StoreTypes.h"

#include <array>

namespace sdk {

namespace {

// The order must follow the enum's values, since the position is the number: 4 gives
// "UserCancelled".
constexpr std::array<std::string_view, 8> kFailureNames = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown",
};

constexpr std::array<std::string_view, 3> kInitFailureNames = {"PurchasingUnavailable", "NoProductsAvailable",
                                                               "AppNotKnown"};

} // namespace

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    // A negative number becomes a huge index, so the one range check below catches it too.
    auto i = static_cast<size_t>(reason);
    return i < kFailureNames.size() ? kFailureNames[i] : "Unknown";
}

// The match is exact, including case: "UserCancelled" gives reason 4, "usercancelled" gives no
// value.
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name) {
    for (size_t i = 0; i < kFailureNames.size(); ++i) {
        if (kFailureNames[i] == name) return static_cast<PurchaseFailureReason>(i);
    }
    return std::nullopt;
}

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    auto i = static_cast<size_t>(reason);
    return i < kInitFailureNames.size() ? kInitFailureNames[i] : "PurchasingUnavailable";
}

} // namespace sdk
