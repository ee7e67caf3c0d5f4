#pragma once
// The content library's wardrobe characters: the wardrobe (items, hair styles, item sets) and the skin
// parts that dress the models. Stored as JSON members named as the fields, in the order declared.
#include "ink/RecordJson.h"
#include "ink/host/IGameItem.h"
#include "ink/library/LibID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// One skin part of a wardrobe item or hair colour.
struct SpritePart {
    struct CutsceneInfo {
        std::string cutscene;
        /// Skin name inside that cutscene.
        std::string skin;

        TALEWIND_RECORD_FIELDS(CutsceneInfo, cutscene, skin)
        bool operator==(const CutsceneInfo&) const = default;
    };
    struct MinorCharacterInfo {
        std::string character;
        std::string skin;
        /// Skin names on that minor character ("skin" is added when the library is read).
        std::vector<std::string> skins;

        TALEWIND_RECORD_FIELDS(MinorCharacterInfo, character, skin, skins)
        bool operator==(const MinorCharacterInfo&) const = default;
    };

    std::optional<std::string> name;
    /// Skin name on the dressing room's model.
    std::optional<std::string> wardrobeSkin;
    /// Skin name on the stage character.
    std::optional<std::string> gameSkin;
    std::vector<CutsceneInfo> cutsceneSkins;
    std::vector<MinorCharacterInfo> minorCharSkins;
    /// Left out of the dressing room's model.
    bool ageRatePart = false;
    /// Above 0: the part is worn only while the outfit's Body, Wear or single accessory id equals it.
    int32_t conditionHasWear = -1;

    SpritePart() = default;
    /// A copy for content editing: name, wardrobeSkin and gameSkin.
    static SpritePart CopyOf(const SpritePart& source);

    /// The skin of the first entry of that cutscene; "" when none.
    std::string GetCutsceneSkinForCutscene(const std::string& cutscene) const;
    /// The skins of the first entry of that minor character; nullptr when none.
    const std::vector<std::string>* GetSkinsForCharacter(const std::string& character) const;

    TALEWIND_RECORD_FIELDS(SpritePart, name, wardrobeSkin, gameSkin, cutsceneSkins, minorCharSkins, ageRatePart,
                           conditionHasWear)
    bool operator==(const SpritePart&) const = default;
};

struct LibCharDresses;

/// One wardrobe item.
struct LibCharDress : LibID, IGameItem {
    enum class DressType : int32_t { Body = 0, Underwear = 1, Wear = 2, Accessory = 3 };

    DressType type = DressType::Body;
    /// The name story tags use for the item.
    std::optional<std::string> name;
    std::optional<std::string> description;
    /// Price in crystals.
    int32_t price = 0;
    /// The item comes from an offer.
    bool isOffer = false;
    /// Accessories of one layer exclude each other.
    int32_t layer = -1;
    std::vector<SpritePart> arts;

    LibCharDress() = default;
    explicit LibCharDress(int32_t givenId) : LibID(givenId) {}
    explicit LibCharDress(const std::vector<LibCharDress>& list) : LibID(GenID(&list)) {}
    /// name, description, price, isOffer and layer with the next free id of `list`.
    LibCharDress(const LibCharDress& source, const std::vector<LibCharDress>& list);

    /// As a priced item.
    int32_t CrystalsPrice() const override { return price; }
    int32_t KeysPrice() const override { return 0; }
    std::string Id() const override { return std::to_string(id); }
    std::string ToString() const override { return "Library.LibCharDress"; }

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibCharDress, LibID, type, name, description, price, isOffer, layer, arts)
    template <class J>
    void WriteWrittenOnly(J& json) const {
        WritePriceMembers(json, price, id, false);
    }
    bool operator==(const LibCharDress& other) const { return SameFields(*this, other); }
};

/// One hair style.
struct LibCharHair : LibID, IGameItem {
    enum class HairColor : int32_t { Blonde = 0, Brown = 1, Dark = 2, Red = 3, Gray = 4, Pink = 5 };
    /// One colour of the style.
    struct Color {
        HairColor color = HairColor::Blonde;
        std::string description;
        int32_t price = 0;
        std::vector<SpritePart> spines;

        TALEWIND_RECORD_FIELDS(Color, color, description, price, spines)
        bool operator==(const Color&) const = default;
    };

    std::optional<std::string> name;
    /// Price in crystals.
    int32_t price = 0;
    std::optional<std::string> description;
    std::vector<Color> colors;
    bool isOffer = false;

    LibCharHair() = default;
    explicit LibCharHair(int32_t givenId) : LibID(givenId) {}
    explicit LibCharHair(const std::vector<LibCharHair>& list) : LibID(GenID(&list)) {}
    /// name, description, colors, price and isOffer with the next free id of `list`.
    LibCharHair(const LibCharHair& source, const std::vector<LibCharHair>& list);

    int32_t CrystalsPrice() const override { return price; }
    int32_t KeysPrice() const override { return 0; }
    std::string Id() const override { return std::to_string(id); }
    std::string ToString() const override { return "Library.LibCharHair"; }

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibCharHair, LibID, name, price, description, colors, isOffer)
    template <class J>
    void WriteWrittenOnly(J& json) const {
        WritePriceMembers(json, price, id, true);
    }
    bool operator==(const LibCharHair& other) const { return SameFields(*this, other); }
};

/// A set of items a dressing room can offer.
struct LibCharDressSet : LibID {
    std::vector<int32_t> dresses;
    std::vector<int32_t> hairs;
    /// The set's name in story tags.
    std::optional<std::string> name;

    LibCharDressSet() = default;
    explicit LibCharDressSet(int32_t givenId) : LibID(givenId) {}
    explicit LibCharDressSet(const std::vector<LibCharDressSet>& list) : LibID(GenID(&list)) {}
    LibCharDressSet(const LibCharDressSet& source, const std::vector<LibCharDressSet>& list);

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibCharDressSet, LibID, dresses, hairs, name)
    bool operator==(const LibCharDressSet&) const = default;
};

/// A wardrobe.
struct LibCharDresses {
    using DressType = LibCharDress::DressType;
    using HairColor = LibCharHair::HairColor;

    /// Asset name of the model the dressing room shows.
    std::string wardrobePrefab;
    std::string gamePrefab;
    std::string cutscenePrefab;
    std::vector<std::string> cutscenePrefabs;
    std::vector<std::string> minorCharsPrefabs;
    /// Outfit price above which the dressing room counts an outfit as premium.
    int32_t premiumPrice = 14;
    /// Outfit price above which the dressing room counts an outfit as paid.
    int32_t paidPrice = 1;
    std::vector<LibCharDress> dresses;
    std::vector<LibCharHair> hairs;
    std::vector<LibCharDressSet> sets;

    LibCharDresses() = default;
    /// A copy for content editing: the prefabs, both prices and new lists of the same records.
    static LibCharDresses CopyOf(const LibCharDresses& source);

    TALEWIND_RECORD_FIELDS(LibCharDresses, wardrobePrefab, gamePrefab, cutscenePrefab, cutscenePrefabs,
                           minorCharsPrefabs, premiumPrice, paidPrice, dresses, hairs, sets)
    bool operator==(const LibCharDresses&) const = default;
};

/// A wardrobe character. Lookups give the first match in file order, nullptr when none.
struct LibChar : LibID {
    std::string name;
    /// Animation for a paid item; "" for the dressing room's own choice.
    std::string paidAnimation;
    std::string freeAnimation;
    LibCharDresses dresses;
    int32_t defaultDressID = -1;
    int32_t defaultBodyID = -1;
    int32_t defaultAccessoryID = -1;
    int32_t defaultHairID = -1;
    int32_t defaultHairColorIdx = 0;

    LibChar() = default;
    explicit LibChar(int32_t givenId) : LibID(givenId) {}
    explicit LibChar(const std::vector<LibChar>& list) : LibID(GenID(&list)) {}
    /// name and the wardrobe with the next free id of `list`.
    LibChar(const LibChar& source, const std::vector<LibChar>& list);

    const LibCharDress* GetDressByID(int32_t dressId) const;
    const LibCharDress* GetDressByName(const std::string& dressName) const;
    const LibCharHair* GetHairByID(int32_t hairId) const;
    const LibCharHair* GetHairByName(const std::string& hairName) const;
    const LibCharDressSet* GetDressSetByID(int32_t setId) const;
    const LibCharDressSet* GetDressSetByName(const std::string& setName) const;
    /// The default item of a type: Body, Wear or Accessory; -1 for any other type.
    int32_t GetDefaultWearByType(LibCharDress::DressType type) const;

    TALEWIND_RECORD_FIELDS_WITH_BASE(LibChar, LibID, name, paidAnimation, freeAnimation, dresses, defaultDressID,
                                     defaultBodyID, defaultAccessoryID, defaultHairID, defaultHairColorIdx)
    bool operator==(const LibChar&) const = default;
};

} // namespace Quorvane::Talewind
