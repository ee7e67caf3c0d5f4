#pragma once
// The content library's special offers: a price in crystals, a condition that makes an offer active (a
// time window or progress in a book), an optional reward of wardrobe items in an ink book, and
// multi-offers made of other offers. The offers service of the shell decides with these helpers which
// offers are active, what they cost and what buying grants.
//
// Conditions and rewards are stored as objects with a "type" member (anywhere among their members) and
// the members of their kind. A condition or reward whose "type" names another kind than its field holds,
// or none, reads as no condition or reward.
#include "base/DateTime.h"
#include "ink/OfferData.h"
#include "ink/RecordJson.h"
#include "ink/host/IGameItem.h"
#include "ink/library/LibID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

struct BookProfileData;

/// An offer's campaign number, 0 to 18; the offer windows choose their artwork by it.
enum class OfferType : int32_t {};
enum class OfferConditionType : int32_t { Time = 0, BookProgress = 1, None = 2 };
enum class OfferRewardType : int32_t { AccessoryChange = 0, Wear = 1, None = 2 };

/// A calendar date and time without a time zone, as six numbers.
struct LibDateTime {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    LibDateTime() = default;
    LibDateTime(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s)
        : year(y), month(mo), day(d), hour(h), minute(mi), second(s) {}

    /// The date and time; none when the numbers form no valid one (all zeros among them).
    std::optional<base::DateTime> DateTime() const;

    TALEWIND_RECORD_FIELDS(LibDateTime, year, month, day, hour, minute, second)
    /// Written only: "DateTime", ISO 8601 without a time zone (null when no valid date).
    template <class J>
    void WriteWrittenOnly(J& json) const {
        auto& member = RecordJson::AddMember(json, "DateTime");
        if (auto value = DateTime()) {
            member = value->ToString("s");
        } else {
            member = nullptr;
        }
    }
    bool operator==(const LibDateTime&) const = default;
};

struct OfferCondition {
    OfferConditionType type = OfferConditionType::None;

    /// Time gives an OfferTimeCondition, BookProgress an OfferBookProgressCondition, None nothing.
    static std::unique_ptr<OfferCondition> CreateByType(OfferConditionType type);
    virtual ~OfferCondition() = default;

    static constexpr auto Fields() { return std::make_tuple(RecordJson::Field("type", &OfferCondition::type)); }
};

/// Active while startTime < now < endTime.
struct OfferTimeCondition : OfferCondition {
    LibDateTime endTime;
    LibDateTime startTime;

    /// Both ends at the current local date and time, to the second.
    OfferTimeCondition();

    /// Inactive when either end is no valid date (with a warning naming the offer).
    bool IsActive(base::DateTime now, int32_t offerId) const;

    TALEWIND_RECORD_FIELDS_WITH_BASE(OfferTimeCondition, OfferCondition, endTime, startTime)
    bool operator==(const OfferTimeCondition& o) const {
        return endTime == o.endTime && startTime == o.startTime;
    }
};

/// Active once the player's profile of the book has reached the chapter index.
struct OfferBookProgressCondition : OfferCondition {
    int32_t bookId = 0;
    /// 0-based chapter index.
    int32_t chapterIdx = 0;

    OfferBookProgressCondition() { type = OfferConditionType::BookProgress; }

    /// False without a profile.
    bool IsActive(const BookProfileData* profile) const;

    TALEWIND_RECORD_FIELDS_WITH_BASE(OfferBookProgressCondition, OfferCondition, bookId, chapterIdx)
    bool operator==(const OfferBookProgressCondition& o) const {
        return bookId == o.bookId && chapterIdx == o.chapterIdx;
    }
};

struct OfferReward {
    /// The ink book whose profile receives the items.
    int32_t bookId = 0;
    OfferRewardType type = OfferRewardType::None;

    /// AccessoryChange gives an OfferRewardAccessory, Wear an OfferRewardWear, None nothing.
    static std::unique_ptr<OfferReward> CreateByType(OfferRewardType type);
    virtual ~OfferReward() = default;

    static constexpr auto Fields() {
        return std::make_tuple(RecordJson::Field("bookId", &OfferReward::bookId), RecordJson::Field("type", &OfferReward::type));
    }
};

/// Items granted by a Wear reward; ids above 0 count.
struct OfferRewardWear : OfferReward {
    int32_t bodyId = -1;
    int32_t hairId = -1;
    int32_t hairColorIdx = 0;
    int32_t dressid = -1;

    OfferRewardWear() { type = OfferRewardType::Wear; }

    /// Adds the body and dress ids to the bought items and the hair id to the bought hair styles (each
    /// once), and puts them on the current outfit when there is one (the hair with hairColorIdx).
    void GrantTo(BookProfileData& profile) const;

    TALEWIND_RECORD_FIELDS_WITH_BASE(OfferRewardWear, OfferReward, bodyId, hairId, hairColorIdx, dressid)
    bool operator==(const OfferRewardWear& o) const {
        return bookId == o.bookId && bodyId == o.bodyId && hairId == o.hairId && hairColorIdx == o.hairColorIdx &&
               dressid == o.dressid;
    }
};

/// The accessory item granted by an AccessoryChange reward.
struct OfferRewardAccessory : OfferReward {
    int32_t accessoryId = -1;

    OfferRewardAccessory() { type = OfferRewardType::AccessoryChange; }

    /// Adds the accessory to the bought items (once) when its id is above 0.
    void GrantTo(BookProfileData& profile) const;

    TALEWIND_RECORD_FIELDS_WITH_BASE(OfferRewardAccessory, OfferReward, accessoryId)
    bool operator==(const OfferRewardAccessory& o) const {
        return bookId == o.bookId && accessoryId == o.accessoryId;
    }
};

/// Reads a condition or reward field: the kind named by its "type" (the field's own kind when it has
/// none); another kind leaves the field empty.
template <class Kind, class KindType>
struct KindField {
    std::optional<Kind> value;

    void WriteJson(RecordJson::Json& json) const { RecordJson::Write(json, value); }
    void ReadJson(const RecordJson::Json& json) {
        if (!json.is_object()) RecordJson::Mismatch("an object", json.type_name());
        const Kind kind;
        KindType named = kind.type;
        if (auto it = json.find("type"); it != json.end()) {
            try {
                RecordJson::Read(*it, named);
            } catch (const RecordJson::ReadError& e) {
                throw e.Inside("type");
            }
        }
        if (named != kind.type) {
            value.reset();
            return;
        }
        Kind read;
        RecordJson::Read(json, read);
        read.type = kind.type;
        value = std::move(read);
    }
    bool operator==(const KindField&) const = default;
};

struct LibOffers;

/// One offer. As a priced item it costs "price" crystals and 0 keys.
struct LibOffer : LibID, IGameItem {
    bool isMulti = false;
    /// The sub-offers by campaign number (each the first offer of the library of that type); none by
    /// default.
    std::optional<std::vector<OfferType>> subOffers;
    /// Crystals taken off a multi-offer per sub-offer not yet bought, when more than one is not.
    int32_t discountPerOffer = 0;
    std::string name;
    int32_t price = 100;
    OfferType type = OfferType{0};
    OfferConditionType conditionType = OfferConditionType::None;
    OfferRewardType rewardType = OfferRewardType::None;
    KindField<OfferRewardWear, OfferRewardType> rewardWear;
    KindField<OfferRewardAccessory, OfferRewardType> rewardAccessory;
    KindField<OfferBookProgressCondition, OfferConditionType> bookProgressCondition;
    KindField<OfferTimeCondition, OfferConditionType> timeCondition;
    /// The offer's popup opens by itself when the menu sets up its offers.
    bool popupAutoShow = true;

    LibOffer() = default;
    explicit LibOffer(int32_t givenId) : LibID(givenId) {}
    explicit LibOffer(const std::vector<LibOffer>& list) : LibID(GenID(&list)) {}
    /// Only the name, with the next free id of `list`.
    LibOffer(const LibOffer& source, const std::vector<LibOffer>& list);

    int32_t CrystalsPrice() const override { return price; }
    int32_t KeysPrice() const override { return 0; }
    std::string Id() const override { return std::to_string(id); }
    std::string ToString() const override { return "Library.LibOffer"; }

    /// Whether the condition holds now: a Time offer inside its window, a BookProgress offer once the
    /// profile that `bookProfile` gives for its book has reached the chapter; never for None or a
    /// condition the offer lacks.
    bool IsActive(base::DateTime now, const std::function<const BookProfileData*(int32_t bookId)>& bookProfile) const;

    /// The sub-offers: for each campaign number, the first offer of `offers` of that type (numbers no
    /// offer has are left out); empty when the offer is not a multi-offer or has no list.
    std::vector<const LibOffer*> SubOffers(const LibOffers& offers) const;
    /// The price to pay: a multi-offer costs its own price plus the prices of its sub-offers not yet
    /// bought, less discountPerOffer for each of them when more than one is not bought yet.
    int32_t PriceFor(const LibOffers& offers, const std::vector<OfferData>& bought) const;
    /// Whether `bought` holds a consumed record of this offer.
    bool IsBoughtIn(const std::vector<OfferData>& bought) const;

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibOffer, LibID, isMulti, subOffers, discountPerOffer, name, price, type,
                                     conditionType, rewardType, rewardWear, rewardAccessory, bookProgressCondition,
                                     timeCondition, popupAutoShow)
    template <class J>
    void WriteWrittenOnly(J& json) const {
        WritePriceMembers(json, price, id, false);
    }
    bool operator==(const LibOffer& other) const { return SameFields(*this, other); }
};

} // namespace Quorvane::Talewind
