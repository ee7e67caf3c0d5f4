#pragma once
// The one composite key: a dress, named by its id and its layer. Two dress keys are equal when both
// the ids and the layers are; the hash uses the id only. Text form "layer/id".
// JSON form: {"id":"...","layer":{"id":"..."}}.
#include "content/saves/Keys.h"

#include <functional>
#include <string>
#include <vector>

namespace Talewind::Game::Characters {

class CharacterDressItem : public IdKeyBase {
public:
    CharacterDressItem() = default;
    CharacterDressItem(std::string dressId, CharacterDressLayer dressLayer)
        : IdKeyBase(std::move(dressId)), layer(std::move(dressLayer)) {}

    CharacterDressLayer layer;
    /// The layers the dress may be worn on (editor data; not stored, not part of equality).
    const std::vector<CharacterDressLayer>& AvailableLayers() const { return _availableLayers; }
    void SetAvailableLayers(std::vector<CharacterDressLayer> layers) { _availableLayers = std::move(layers); }

    bool Equals(const CharacterDressItem& other) const { return id == other.id && layer == other.layer; }
    using IdKeyBase::Equals;
    friend bool operator==(const CharacterDressItem& a, const CharacterDressItem& b) { return a.Equals(b); }
    size_t GetHashCode() const { return IdHash(id); }
    std::string ToString() const override { return layer.ToString() + "/" + id; }

    static constexpr auto Fields() {
        return std::make_tuple(Nimbrel::Utilities::Field("id", &CharacterDressItem::id),
                               Nimbrel::Utilities::Field("layer", &CharacterDressItem::layer));
    }
    static constexpr std::string_view RecordName() { return "Item"; }

protected:
    bool SameParts(const IdKeyBase& other) const override {
        return Equals(static_cast<const CharacterDressItem&>(other));
    }

private:
    std::vector<CharacterDressLayer> _availableLayers;
};

} // namespace Talewind::Game::Characters
