/*
 * Changes a character's dress lists, converts the named sets to and from their embedded JSON text,
 * and clears one chapter across the character's parts. Chapter lookups hand out references to
 * stored lists, so an edit made through one is seen by every chapter that falls back to that list.
 */
#include "content/saves/SaveBookCharacter.h"

#include "foundation/utilities/Json.h"

#include <algorithm>

namespace Talewind::Game {

void DressItems::Set(const Characters::CharacterDressItem& dress) {
    // Erasing first keeps one dress per layer; the new one goes to the end even when it replaces
    // an earlier entry.
    std::erase_if(items, [&dress](const Characters::CharacterDressItem& worn) { return worn.layer == dress.layer; });
    items.push_back(dress);
}

void DressItems::Remove(const Characters::CharacterDressItem& dress) {
    auto it = std::find(items.begin(), items.end(), dress);
    if (it != items.end()) items.erase(it);
}

void DressItems::Clear(const Characters::CharacterDressLayer& layer) {
    std::erase_if(items, [&layer](const Characters::CharacterDressItem& worn) { return worn.layer == layer; });
}

DressItems& SaveBookCharacterDresses::Get(int32_t chapterIndex) {
    // With lists stored at 0 and 3, chapter 2 gets the list of 0 and chapter 5 that of 3,
    // uncopied.
    if (DressItems* list = values.InForce(chapterIndex)) return *list;
    return values[chapterIndex];
}

void SaveBookCharacterSaveDresses::WriteJson(Nimbrel::Utilities::Json& j) const {
    saveDressesData = Nimbrel::Utilities::Utils::SerializeToJson(saveDresses);
    j = Nimbrel::Utilities::Json::object();
    Nimbrel::Utilities::JsonIO::AddMember(j, "saveDressesData") = saveDressesData;
}

void SaveBookCharacterSaveDresses::ReadJson(const Nimbrel::Utilities::Json& j) {
    if (!j.is_object()) Nimbrel::Utilities::JsonIO::Mismatch("an object", j);
    saveDressesData.clear();
    if (auto it = j.find("saveDressesData"); it != j.end() && !it->is_null()) {
        Nimbrel::Utilities::JsonIO::Read(*it, saveDressesData);
    }
    SaveDresses sets;
    // Parsing into a local map means a failed parse replaces the old sets with none.
    if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(saveDressesData, sets)) sets.clear();
    saveDresses = std::move(sets);
}

void SaveBookCharacterWardrobeDresses::Add(const Wardrobes::WardrobeDress::Item& dress) {
    if (std::find(items.begin(), items.end(), dress) == items.end()) items.push_back(dress);
}

void SaveBookCharacter::Clear(int32_t chapterIndex) {
    name.Clear(chapterIndex);
    displayName.Clear(chapterIndex);
    variant.Clear(chapterIndex);
    race.Clear(chapterIndex);
    side.Clear(chapterIndex);
    // Unlike the erasing calls around it, this empties the list in force: with lists at 0 and 3,
    // clearing chapter 5 empties the one of 3.
    dresses.Get(chapterIndex).Clear();
    saveDresses.Clear(chapterIndex);
}

} // namespace Talewind::Game
