/*
 * Keeps two lists of crystal movements in memory and mirrors them in PlayerPrefs as JSON. The
 * constructor loads them, each add stores the list it touched, and the remaining changes work on
 * both lists. Only ClearAccountedData flushes the store itself; after the others the caller has
 * to.
 */
#include "profile/CurrencyMovementsCollector.h"

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "foundation/utilities/ExceptionText.h"

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

// The stored list, or an empty one (logged) when the text does not read.
template <class T>
std::vector<T> LoadList(const char* key) {
    std::vector<T> items;
    if (!engine::PlayerPrefs::HasKey(key)) return items;
    try {
        RecordJson::FromText(engine::PlayerPrefs::GetString(key), items);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CurrencyMovementsCollector: \"") + key +
                                "\" does not read, starting empty: " + Nimbrel::Utilities::ExceptionText(e));
        // A failed read may already have filled some entries; they are dropped so that no partial
        // list is uploaded.
        items.clear();
    }
    return items;
}

// Removes one equal entry per counted one, the oldest first. From A, A, B with A counted, A and B
// remain; a counted entry that is not found is skipped.
template <class T>
void RemoveEach(std::vector<T>& items, const std::vector<T>& counted) {
    for (const T& item : counted) {
        auto at = std::find(items.begin(), items.end(), item);
        if (at != items.end()) items.erase(at);
    }
}

} // namespace

CurrencyMovementsCollector::CurrencyMovementsCollector()
    : crystalPurchases(LoadList<PurchaseForCrystalsData>(CrystalPurchasesPrefsKey)),
      accruals(LoadList<AccrualData>(AccrualsPrefsKey)) {}

std::string CurrencyMovementsCollector::MovementTime(const base::DateTime& moment) {
    // A moment already in UTC is left as it is, so it is not shifted twice.
    base::DateTime utc = moment.Kind() == base::DateTimeKind::Utc ? moment : moment.ToUniversalTime();
    return utc.ToString("O");
}

void CurrencyMovementsCollector::AddPurchase(const IGameItem& item, int32_t crystalPrice, base::DateTime purchaseTime,
                                             std::string data) {
    if (item.CrystalsPrice() <= 0) return;
    // The values are matched to the record's fields by position. The id, data and time are all
    // texts, so swapping them would still compile.
    crystalPurchases.push_back({item.Id(), std::move(data), MovementTime(purchaseTime), crystalPrice});
    StorePurchases();
}

void CurrencyMovementsCollector::AddCrystalAccrual(int32_t amount, base::DateTime purchaseTime, std::string data) {
    if (amount <= 0) return;
    accruals.push_back({amount, std::move(data), MovementTime(purchaseTime)});
    StoreAccruals();
}

void CurrencyMovementsCollector::ClearAccountedData() {
    crystalPurchases.clear();
    accruals.clear();
    engine::PlayerPrefs::DeleteKey(CrystalPurchasesPrefsKey);
    engine::PlayerPrefs::DeleteKey(AccrualsPrefsKey);
    engine::PlayerPrefs::Save();
}

void CurrencyMovementsCollector::RemoveAccounted(const std::vector<PurchaseForCrystalsData>& counted,
                                                 const std::vector<AccrualData>& countedAccruals) {
    RemoveEach(crystalPurchases, counted);
    RemoveEach(accruals, countedAccruals);
    // Without the key, the next start takes the empty path in LoadList and has nothing to parse.
    if (crystalPurchases.empty()) engine::PlayerPrefs::DeleteKey(CrystalPurchasesPrefsKey);
    else StorePurchases();
    if (accruals.empty()) engine::PlayerPrefs::DeleteKey(AccrualsPrefsKey);
    else StoreAccruals();
}

void CurrencyMovementsCollector::RewriteData(std::vector<PurchaseForCrystalsData> newPurchases,
                                             std::vector<AccrualData> newAccruals) {
    crystalPurchases = std::move(newPurchases);
    accruals = std::move(newAccruals);
    StorePurchases();
    StoreAccruals();
}

void CurrencyMovementsCollector::StorePurchases() const {
    // Writes the whole list again, so the stored text matches memory after each call.
    engine::PlayerPrefs::SetString(CrystalPurchasesPrefsKey, RecordJson::ToText(crystalPurchases));
}

void CurrencyMovementsCollector::StoreAccruals() const {
    engine::PlayerPrefs::SetString(AccrualsPrefsKey, RecordJson::ToText(accruals));
}

} // namespace Quorvane::Talewind
