#pragma once
// The crystals spent and granted on this device since the last server profile was applied, oldest
// first. They travel with every upload of the profile (the server keeps the balance) and are kept in the
// preference store under "crystal_purchases" and "accruals" as JSON arrays; times are UTC texts of the
// round-trip form "O".
#include "base/DateTime.h"
#include "ink/host/IGameItem.h"
#include "profile/ProfileRecords.h"

#include <string>
#include <vector>

namespace Quorvane::Talewind {

class CurrencyMovementsCollector {
public:
    static constexpr const char* CrystalPurchasesPrefsKey = "crystal_purchases";
    static constexpr const char* AccrualsPrefsKey = "accruals";

    /// Loads both lists; a stored text that does not read gives an empty list (logged).
    CurrencyMovementsCollector();

    /// Records a spend unless the item's own crystal price is 0 or less. Stored, not flushed.
    void AddPurchase(const IGameItem& item, int32_t crystalPrice, base::DateTime purchaseTime, std::string data);
    /// Records a grant unless `amount` is 0 or less. Stored, not flushed.
    void AddCrystalAccrual(int32_t amount, base::DateTime purchaseTime, std::string data);

    const std::vector<PurchaseForCrystalsData>& GetCrystalPurchases() const { return crystalPurchases; }
    const std::vector<AccrualData>& GetAccruals() const { return accruals; }

    /// Forgets both lists, deletes both keys and flushes the store.
    void ClearAccountedData();
    /// Forgets the movements the server has counted: one entry for each of the given ones (those an
    /// upload carried); movements recorded since stay. Stored (a key whose list is empty is deleted),
    /// not flushed: the profile's save that follows writes the store.
    void RemoveAccounted(const std::vector<PurchaseForCrystalsData>& counted, const std::vector<AccrualData>& countedAccruals);
    /// Replaces both lists (a restored backup). Stored, not flushed.
    void RewriteData(std::vector<PurchaseForCrystalsData> newPurchases, std::vector<AccrualData> newAccruals);

    /// `moment` in UTC as "O": seven fraction digits and "Z".
    static std::string MovementTime(const base::DateTime& moment);

private:
    void StorePurchases() const;
    void StoreAccruals() const;

    std::vector<PurchaseForCrystalsData> crystalPurchases;
    std::vector<AccrualData> accruals;
};

} // namespace Quorvane::Talewind
