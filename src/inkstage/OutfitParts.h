#pragma once
// The wardrobe parts an outfit puts on the hero, which the stage, the cutscenes and the other
// characters turn into skin names each in their own way.
#include "ink/BookProfileData.h"
#include "ink/library/LibChar.h"
#include "ink/library/LibraryManager.h"

#include <functional>
#include <vector>

namespace Quorvane::Talewind {

class OutfitParts {
public:
    using Visit = std::function<void(const std::vector<SpritePart>&)>;

    /// The book's wardrobe character (its `dressesCharacterId`); null when the book or it is missing.
    static const LibChar* WardrobeOf(const LibraryManager& library, int32_t bookID);
    /// The parts of each item in dressing order: the body, the wear, each accessory in list order, then
    /// the parts of the hair's colour `hairColor` (an index outside its colours counts as 0). Ids of 0
    /// or below, ids the wardrobe does not know and a hair without colours give nothing.
    static void ForEach(const Equipment& outfit, const LibChar& wardrobe, const Visit& visit);
};

} // namespace Quorvane::Talewind
