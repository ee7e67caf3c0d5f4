/*
 * Finds a book's wardrobe character and passes the part lists of an outfit's items to a callback,
 * one call per item found, with the hair last.
 */
#include "inkstage/OutfitParts.h"

namespace Quorvane::Talewind {

const LibChar* OutfitParts::WardrobeOf(const LibraryManager& library, int32_t bookID) {
    const LibBook* book = library.GetBookByID(bookID);
    return book ? library.GetCharByID(book->dressesCharacterId) : nullptr;
}

void OutfitParts::ForEach(const Equipment& outfit, const LibChar& wardrobe, const Visit& visit) {
    auto dress = [&](int32_t id) {
        if (id <= 0) return;
        if (const LibCharDress* item = wardrobe.GetDressByID(id)) visit(item->arts);
    };
    dress(outfit.bodyID);
    dress(outfit.wearID);
    for (int32_t accessory : outfit.accessoryIDs) dress(accessory);
    if (outfit.hairID <= 0) return;
    const LibCharHair* hair = wardrobe.GetHairByID(outfit.hairID);
    if (!hair || hair->colors.empty()) return;
    // With three colours, hairColor 2 picks the third, while 3 or -1 falls back to the first,
    // which exists because an empty list returned above.
    size_t index = outfit.hairColor >= 0 && size_t(outfit.hairColor) < hair->colors.size() ? size_t(outfit.hairColor) : 0;
    visit(hair->colors[index].spines);
}

} // namespace Quorvane::Talewind
