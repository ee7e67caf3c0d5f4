/*
 * Looks up wardrobe items, hair styles, sets and skins, and makes the reduced copies used for
 * content editing. Lookups by id or name scan the character's own lists and return pointers into
 * them, so changing a list can invalidate an earlier result. The copying constructors take a new
 * id from the given list but do not add themselves to it.
 */
#include "ink/library/LibChar.h"

#include "ink/library/FirstMatch.h"

namespace Quorvane::Talewind {

namespace {

// The name is held by reference, so the predicate must not outlive the caller's string; the
// lookups here use it up within one statement. Records whose optional name is empty never match.
auto WithName(const std::string& name) {
    return [&name](const auto& record) { return record.name == name; };
}

} // namespace

// Cutscene and minor character skins stay empty, so on the copy both skin lookups find nothing,
// and conditionHasWear returns to -1, which sets no wearing condition.
SpritePart SpritePart::CopyOf(const SpritePart& source) {
    SpritePart copy;
    copy.name = source.name;
    copy.wardrobeSkin = source.wardrobeSkin;
    copy.gameSkin = source.gameSkin;
    return copy;
}

std::string SpritePart::GetCutsceneSkinForCutscene(const std::string& cutscene) const {
    const auto* entry = FirstMatch(cutsceneSkins, [&](const CutsceneInfo& c) { return c.cutscene == cutscene; });
    return entry ? entry->skin : "";
}

const std::vector<std::string>* SpritePart::GetSkinsForCharacter(const std::string& character) const {
    const auto* entry = FirstMatch(minorCharSkins, [&](const MinorCharacterInfo& m) { return m.character == character; });
    // The pointer leads into this part's own list and separates an entry with no skins (an empty
    // list) from no entry at all (null).
    return entry ? &entry->skins : nullptr;
}

// The type and arts are not taken over: the copy of an accessory starts as Body with no skin
// parts, though it keeps its layer.
LibCharDress::LibCharDress(const LibCharDress& source, const std::vector<LibCharDress>& list) : LibID(GenID(&list)) {
    name = source.name;
    description = source.description;
    price = source.price;
    isOffer = source.isOffer;
    layer = source.layer;
}

LibCharHair::LibCharHair(const LibCharHair& source, const std::vector<LibCharHair>& list) : LibID(GenID(&list)) {
    name = source.name;
    description = source.description;
    // Colours are copied whole, including their skin parts with cutscene and minor character
    // skins, unlike the arts of a copied item.
    colors = source.colors;
    price = source.price;
    isOffer = source.isOffer;
}

LibCharDressSet::LibCharDressSet(const LibCharDressSet& source, const std::vector<LibCharDressSet>& list)
    : LibID(GenID(&list)) {
    name = source.name;
    // Sets refer to items and hair styles by id, so the copy points at the same wardrobe entries
    // as its source.
    dresses = source.dresses;
    hairs = source.hairs;
}

LibCharDresses LibCharDresses::CopyOf(const LibCharDresses& source) {
    LibCharDresses copy;
    copy.wardrobePrefab = source.wardrobePrefab;
    copy.gamePrefab = source.gamePrefab;
    copy.premiumPrice = source.premiumPrice;
    copy.paidPrice = source.paidPrice;
    // Items and hair styles keep their ids here instead of getting new ones; the id lists in the
    // copied sets therefore still resolve within the copy.
    copy.dresses = source.dresses;
    copy.hairs = source.hairs;
    copy.sets = source.sets;
    return copy;
}

// The default outfit ids are not copied and stay -1, so GetDefaultWearByType gives -1 for each
// type until they are set.
LibChar::LibChar(const LibChar& source, const std::vector<LibChar>& list) : LibID(GenID(&list)) {
    name = source.name;
    dresses = LibCharDresses::CopyOf(source.dresses);
}

const LibCharDress* LibChar::GetDressByID(int32_t dressId) const { return FirstWithId(dresses.dresses, dressId); }

const LibCharDress* LibChar::GetDressByName(const std::string& dressName) const {
    return FirstMatch(dresses.dresses, WithName(dressName));
}

const LibCharHair* LibChar::GetHairByID(int32_t hairId) const { return FirstWithId(dresses.hairs, hairId); }

const LibCharHair* LibChar::GetHairByName(const std::string& hairName) const {
    return FirstMatch(dresses.hairs, WithName(hairName));
}

const LibCharDressSet* LibChar::GetDressSetByID(int32_t setId) const { return FirstWithId(dresses.sets, setId); }

const LibCharDressSet* LibChar::GetDressSetByName(const std::string& setName) const {
    return FirstMatch(dresses.sets, WithName(setName));
}

int32_t LibChar::GetDefaultWearByType(LibCharDress::DressType type) const {
    switch (type) {
    case LibCharDress::DressType::Body: return defaultBodyID;
    case LibCharDress::DressType::Wear: return defaultDressID;
    case LibCharDress::DressType::Accessory: return defaultAccessoryID;
    // Underwear ends up here, as it has no default id of its own. The default hair is not
    // reachable through this method, since hair is not a DressType.
    default: return -1;
    }
}

} // namespace Quorvane::Talewind
