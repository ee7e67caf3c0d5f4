#include "content/editor/PickerFields.h"

#include "content/editor/ConfigHelper.h"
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

using Configs::ConfigHelper;
using Configs::ConfigRef;
using BookItem = Game::Books::Book::Item;
using CharacterItem = Game::Characters::CharacterItem;
using WardrobeDress = CharacterData::ConfigWardrobeDress;

// The members that dependent pickers name: the context keys the validation pass fills in.
void RegisterContextMembers() {
    static const bool registered = [] {
        using Nimbrel::Utilities::MemberRegistry;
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

// The member `name` of the record (a field or a property), or a new key when it has none of that type.
template <class V, class R>
V Member(const R& record, const std::string& name) {
    const std::any value = Utilities::Utils::GetAttributeMember(&record, name);
    const V* key = std::any_cast<V>(&value);
    return key ? *key : V{};
}

template <class K>
std::vector<std::string> Texts(const std::vector<K>& keys) {
    std::vector<std::string> texts;
    for (const auto& key : keys) {
        if constexpr (std::is_same_v<K, std::string>) {
            texts.push_back(key);
        } else {
            texts.push_back(key.ToString());
        }
    }
    return texts;
}

// What each picker offers, and how the check names it.
struct Offer {
    std::vector<std::string> texts;
    const char* list;
};

template <class R> Offer Offered(const BookItemListPopupFieldAttribute&, const R&) { return {Texts(ConfigHelper::GetBookItems()), "the book ids"}; }
template <class R> Offer Offered(const BookListPopupFieldAttribute&, const R&) { return {Texts(ConfigHelper::GetBooks()), "the catalogue's books"}; }
template <class R> Offer Offered(const GenreListPopupFieldAttribute&, const R&) { return {Texts(ConfigHelper::GetGenreItems()), "the genres"}; }
template <class R> Offer Offered(const LabelListPopupFieldAttribute&, const R&) { return {Texts(ConfigHelper::GetLabelItems()), "the labels"}; }
template <class R> Offer Offered(const PackActionItemListPopupFieldAttribute&, const R&) {
    return {Texts(ConfigHelper::GetPackActionItems()), "the pack actions"};
}
template <class R> Offer Offered(const PackItemListPopupFieldAttribute&, const R&) { return {Texts(ConfigHelper::GetPackItems()), "the packs"}; }
template <class R> Offer Offered(const QuestActionItemListPopupFieldAttribute&, const R&) {
    return {Texts(ConfigHelper::GetQuestActionItems()), "the quest actions"};
}
template <class R> Offer Offered(const QuestItemListPopupFieldAttribute&, const R&) { return {Texts(ConfigHelper::GetQuestItems()), "the quests"}; }
template <class R> Offer Offered(const ShopEventItemListPopupFieldAttribute&, const R&) {
    return {Texts(ConfigHelper::GetShopEventItems()), "the shop events"};
}
template <class R> Offer Offered(const WardrobeLayerListPopupFieldAttribute&, const R&) {
    return {Texts(ConfigHelper::GetWardrobeLayers()), "the wardrobe layers"};
}
template <class R> Offer Offered(const LocalizationListPopupFieldAttribute&, const R&) {
    return {LocalizationListPopupFieldAttributeHelper::LocalizationList(), "the keys of the localisation table"};
}

template <class R>
std::pair<BookItem, CharacterItem> Character(const CharacterDependentAttribute& a, const R& record) {
    return {Member<BookItem>(record, a.BookItemMember()), Member<CharacterItem>(record, a.CharacterItemMember())};
}
template <class R> Offer Offered(const BookCharacterDisplayNameListPopupFieldAttribute& a, const R& record) {
    auto [book, character] = Character(a, record);
    return {ConfigHelper::GetBookCharacterDisplayNames(book, character), "the character's display names"};
}
template <class R> Offer Offered(const BookCharacterEmotionListPopupFieldAttribute& a, const R& record) {
    auto [book, character] = Character(a, record);
    return {ConfigHelper::GetBookCharacterEmotions(book, character), "the character's emotions"};
}
template <class R> Offer Offered(const BookCharacterRaceListPopupFieldAttribute& a, const R& record) {
    auto [book, character] = Character(a, record);
    return {Texts(ConfigHelper::GetBookCharacterRaces(book, character)), "the character's races"};
}
template <class R> Offer Offered(const BookCharacterDressListPopupFieldAttribute& a, const R& record) {
    auto [book, character] = Character(a, record);
    return {Texts(ConfigHelper::GetBookCharacterDresses(book, character)), "the character's dresses"};
}

template <class M>
std::string KeyText(const M& value) {
    if constexpr (std::is_same_v<M, std::string>) {
        return value;
    } else {
        return value.id.empty() ? std::string() : value.ToString();
    }
}

template <class T> struct IsConfigRef : std::false_type {};
template <class T> struct IsConfigRef<ConfigRef<T>> : std::true_type {};

std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Walks records through their field tables, into the assets they refer to (each asset once).
class Walker {
public:
    std::vector<PickerProblem> problems;

    template <class T>
    void Asset(const std::string& name, const T& asset) {
        if (!_visited.insert(&asset).second) return;
        Visit(asset, name, "");
    }

private:
    template <class T>
    void Visit(const T& value, const std::string& asset, const std::string& path) {
        if constexpr (IsConfigRef<T>::value) {
            if (value.asset) Asset(value.path, *value.asset);
        } else if constexpr (Nimbrel::Utilities::IsVector<T>::value) {
            for (size_t i = 0; i < value.size(); ++i) Visit(value[i], asset, Join(path, std::to_string(i)));
        } else if constexpr (Nimbrel::Utilities::IsOptional<T>::value || Nimbrel::Utilities::IsSharedPtr<T>::value) {
            if (value) Visit(*value, asset, path);
        } else if constexpr (Nimbrel::Utilities::Record<T>) {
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
    return std::move(walker.problems);
}

} // namespace Talewind::Attributes
