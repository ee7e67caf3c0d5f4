/*
 * Reports each stored picker key that is missing from the list its picker offers. Run registers
 * the members that dependent pickers read by name, then a Walker descends from the root
 * configuration: Visit chooses a branch by static type, Check goes through a record's picked
 * fields, and CheckField compares the key's text with the result of Offered. The problems and the
 * visited assets belong to the Walker, so every Run starts afresh.
 */
#include "content/editor/PickerFields.h"

#include "content/editor/ConfigHelper.h"
#include "content/editor/PickerOffers.h"
#include "foundation/utilities/JsonIO.h"
#include "foundation/utilities/MemberRegistry.h"
#include "foundation/utilities/TalewindUtils.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <set>

namespace Talewind::Attributes {

namespace {

using Configs::ConfigRef;
using WardrobeDress = CharacterData::ConfigWardrobeDress;

// The members that dependent pickers name: the context keys the validation pass fills in.
void RegisterContextMembers() {
    // The initialiser of a function-local static runs once, so repeated runs do not register the
    // members again.
    static const bool registered = [] {
        using Nimbrel::Utilities::MemberRegistry;
        // These strings must equal the names given to the attributes in PickerFields, because
        // Member looks the value up by name.
        MemberRegistry::Register<Configs::ChapterData>().Field("BookItem", &Configs::ChapterData::BookItem);
        MemberRegistry::Register<CharacterData>()
            .Field("BookItem", &CharacterData::BookItem)
            .Field("CharacterItem", &CharacterData::CharacterItem);
        MemberRegistry::Register<WardrobeDress::CharacterRaceItem>()
            .Field("BookItem", &WardrobeDress::CharacterRaceItem::BookItem)
            .Field("CharacterItem", &WardrobeDress::CharacterRaceItem::CharacterItem);
        MemberRegistry::Register<WardrobeDress::CharacterDressItem>()
            .Field("BookItem", &WardrobeDress::CharacterDressItem::BookItem)
            .Field("CharacterItem", &WardrobeDress::CharacterDressItem::CharacterItem);
        return true;
    }();
    (void)registered;
}

template <class T> struct IsConfigRef : std::false_type {};
template <class T> struct IsConfigRef<ConfigRef<T>> : std::true_type {};

// An empty path adds no dot: Join("", "books") gives "books", and Join("books", "0") gives
// "books.0".
std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Walks records through their field tables, into the assets they refer to (each asset once).
class Walker {
public:
    std::vector<PickerProblem> problems;

    template <class T>
    void Asset(const std::string& name, const T& asset) {
        // The address is recorded before the descent, so assets that refer back to each other do
        // not recurse for ever. An asset reached twice is reported under the name it was first
        // reached by.
        if (!_visited.insert(&asset).second) return;
        Visit(asset, name, "");
    }

private:
    template <class T>
    void Visit(const T& value, const std::string& asset, const std::string& path) {
        if constexpr (IsConfigRef<T>::value) {
            // A reference starts a new asset name and an empty path, so a problem inside a book is
            // located from the book, not from the root.
            if (value.asset) Asset(value.path, *value.asset);
        } else if constexpr (Nimbrel::Utilities::IsVector<T>::value) {
            for (size_t i = 0; i < value.size(); ++i) Visit(value[i], asset, Join(path, std::to_string(i)));
        } else if constexpr (Nimbrel::Utilities::IsOptional<T>::value || Nimbrel::Utilities::IsSharedPtr<T>::value) {
            if (value) Visit(*value, asset, path);
        } else if constexpr (Nimbrel::Utilities::Record<T>) {
            // A record's own picked fields are checked before its nested values, which fixes the
            // order of the problems.
            if constexpr (HasPickerFields<T>) Check(value, asset, path);
            Nimbrel::Utilities::ForEachField<T>(
                [&](const auto& field) { Visit(value.*(field.member), asset, Join(path, field.name)); });
        }
    }

    template <class T>
    void Check(const T& record, const std::string& asset, const std::string& path) {
        std::apply([&](const auto&... picked) { (CheckField(record, picked, asset, path), ...); }, PickerFields<T>::Fields());
    }

    template <class R, class M, class A>
    void CheckField(const R& record, const PickedField<R, M, A>& picked, const std::string& asset, const std::string& path) {
        // Both sides are compared as text, so the key must pass through the same KeyText as the
        // offered list.
        const std::string value = KeyText(record.*(picked.member));
        if (value.empty()) return;
        const Offer offer = Offered(picked.attribute, record);
        if (offer.texts.empty()) return;
        if (std::find(offer.texts.begin(), offer.texts.end(), value) != offer.texts.end()) return;
        problems.push_back({asset + ": " + Join(path, picked.name), value, offer.list});
    }

    std::set<const void*> _visited;
};

} // namespace

std::vector<PickerProblem> PickerCheck::Run(const ConfigData& config, const std::string& asset) {
    RegisterContextMembers();
    Walker walker;
    walker.Asset(asset, config);
    // The member is not a local variable, so without std::move the vector would be copied.
    return std::move(walker.problems);
}

} // namespace Talewind::Attributes
