/*
 * Decides whether an offer is active, what it costs and what its reward adds to a book profile.
 * IsActive picks the condition by conditionType and hands it the time or the profile it needs. The
 * price of a multi offer is built from SubOffers, leaving out those IsBoughtIn reports as bought.
 * GrantTo only changes the profile; it checks neither the condition nor the price.
 */
#include "ink/library/LibOffer.h"

#include "engine/Debug.h"
#include "ink/BookProfileData.h"
#include "ink/library/FirstMatch.h"
#include "ink/library/LibraryData.h"

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

void AddOnce(std::vector<int32_t>& ids, int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

LibDateTime NowToTheSecond() {
    // The clock is read once so that all six parts belong to the same instant; fractions of a
    // second are dropped.
    const base::DateTime now = base::DateTime::Now();
    return LibDateTime(now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
}

} // namespace

std::optional<base::DateTime> LibDateTime::DateTime() const {
    if (!base::DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return base::DateTime(year, month, day, hour, minute, second);
}

std::unique_ptr<OfferCondition> OfferCondition::CreateByType(OfferConditionType type) {
    switch (type) {
    case OfferConditionType::Time: return std::make_unique<OfferTimeCondition>();
    case OfferConditionType::BookProgress: return std::make_unique<OfferBookProgressCondition>();
    // A type without a condition class yields null, so the result needs a check before use.
    default: return nullptr;
    }
}

// Members are initialised in declaration order, so endTime must be declared before startTime for
// this copy to read a set value. With both equal, a new condition is active at no moment until its
// dates are changed.
OfferTimeCondition::OfferTimeCondition() : endTime(NowToTheSecond()), startTime(endTime) {
    type = OfferConditionType::Time;
}

bool OfferTimeCondition::IsActive(base::DateTime now, int32_t offerId) const {
    const auto start = startTime.DateTime();
    const auto end = endTime.DateTime();
    if (!start || !end) {
        engine::Debug::LogWarning("[LibOffer] Offer " + std::to_string(offerId) +
                                  ": its time condition holds no valid date, the offer stays inactive");
        return false;
    }
    // Both ends are exclusive: from 10:00:00 to 11:00:00, an offer is still inactive at exactly
    // 10:00:00 and already inactive at exactly 11:00:00.
    return *start < now && now < *end;
}

bool OfferBookProgressCondition::IsActive(const BookProfileData* profile) const {
    // Reaching the chapter is enough and later progress keeps the offer active: with chapterIdx 3,
    // chapters 3 and 4 pass and 2 does not. A missing profile counts as not reached.
    return profile && profile->chapter >= chapterIdx;
}

std::unique_ptr<OfferReward> OfferReward::CreateByType(OfferRewardType type) {
    switch (type) {
    case OfferRewardType::AccessoryChange: return std::make_unique<OfferRewardAccessory>();
    case OfferRewardType::Wear: return std::make_unique<OfferRewardWear>();
    default: return nullptr;
    }
}

// Ids of 0 or below mean that slot grants nothing. Granting twice adds no duplicate purchases, but
// it puts the outfit on again.
void OfferRewardWear::GrantTo(BookProfileData& profile) const {
    if (bodyId > 0) AddOnce(profile.purchasedDresses, bodyId);
    if (dressid > 0) AddOnce(profile.purchasedDresses, dressid);
    if (hairId > 0) AddOnce(profile.purchasedHairs, hairId);
    // Purchases are recorded before this check, so a profile without equipment still owns the
    // items and merely does not wear them.
    if (!profile.equipment) return;
    if (bodyId > 0) profile.equipment->bodyID = bodyId;
    if (hairId > 0) {
        profile.equipment->hairID = hairId;
        // The colour index belongs to the granted hair style, so it changes only together with
        // hairID.
        profile.equipment->hairColor = hairColorIdx;
    }
    if (dressid > 0) profile.equipment->wearID = dressid;
}

void OfferRewardAccessory::GrantTo(BookProfileData& profile) const {
    // An accessory is only added to the purchases; unlike the wear reward, it leaves the equipment
    // as it is.
    if (accessoryId > 0) AddOnce(profile.purchasedDresses, accessoryId);
}

LibOffer::LibOffer(const LibOffer& source, const std::vector<LibOffer>& list) : LibID(GenID(&list)) {
    name = source.name;
}

bool LibOffer::IsActive(base::DateTime now,
                        const std::function<const BookProfileData*(int32_t bookId)>& bookProfile) const {
    switch (conditionType) {
    case OfferConditionType::Time: return timeCondition.value && timeCondition.value->IsActive(now, id);
    case OfferConditionType::BookProgress:
        // Calling an empty std::function throws, so bookProfile is tested before the call. The
        // lookup may return null for a book, which the condition treats as inactive.
        return bookProgressCondition.value && bookProfile &&
               bookProgressCondition.value->IsActive(bookProfile(bookProgressCondition.value->bookId));
    default: return false;
    }
}

std::vector<const LibOffer*> LibOffer::SubOffers(const LibOffers& offers) const {
    std::vector<const LibOffer*> found;
    if (!isMulti || !subOffers) return found;
    for (OfferType campaign : *subOffers) {
        // The first offer of each listed type is taken, and a type with no offer is skipped. The
        // results follow the order of subOffers and point into the offers list, so they must not
        // outlive it.
        if (const LibOffer* offer = FirstMatch(offers.List(), [campaign](const LibOffer& o) { return o.type == campaign; })) {
            found.push_back(offer);
        }
    }
    return found;
}

bool LibOffer::IsBoughtIn(const std::vector<OfferData>& bought) const {
    // Both tests must hold on the same record: an entry with this id that is not consumed does not
    // count as bought.
    return FirstMatch(bought, [this](const OfferData& o) { return o.id == id && o.consumed; }) != nullptr;
}

int32_t LibOffer::PriceFor(const LibOffers& offers, const std::vector<OfferData>& bought) const {
    if (!isMulti) return price;
    int32_t total = price;
    int32_t notBought = 0;
    for (const LibOffer* sub : SubOffers(offers)) {
        if (sub->IsBoughtIn(bought)) continue;
        total += sub->price;
        ++notBought;
    }
    // The discount applies per remaining offer, and only when at least two remain. With a base
    // price of 10, sub-offers at 5, 6 and 7, the last one bought, and a discount of 2, the total
    // is 10 + 5 + 6 - 2 * 2 = 17. If only the one at 5 remained, it would be 15 with no discount.
    if (notBought > 1) total -= discountPerOffer * notBought;
    return total;
}

} // namespace Quorvane::Talewind
