/*
 * Turns a picker attribute and the owner of the marked field into an Offer: the texts to choose
 * from and a phrase that names the list. The attribute's type selects the overload. Overloads that
 * depend on a book, character, layer, chapter or component first read it from the owner through
 * Member, then query the source, and keys become text through KeyText so that they compare equal
 * to stored fields. No result is kept here between calls, so each call asks the source again. The
 * second namespace adds the node attributes and brings in the shared overloads.
 */
#pragma once
// What each picker attribute offers, for the validation of configuration fields (PickerFields) and
// the node inspector's lists (GraphFields): `Offered(attribute, owner)` reads the members the
// attribute names from the marked field's owner and asks ConfigHelper (or the animator, the skeleton,
// the localisation table) for the list. An owner is a registered record, read through the member
// registry, or any type with `template <class V> V Get(const std::string& member) const`.
#include "anim/Animator.h"
#include "content/editor/ConfigHelper.h"
#include "content/editor/NodeAttributes.h"
#include "content/editor/PickerAttributes.h"
#include "foundation/utilities/TalewindUtils.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/Skin.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace Talewind::Attributes {

/// A key as the pickers list it and a field stores it: its id; a dress as "LAYER/ID"; a text itself.
template <class K>
std::string KeyText(const K& key) {
    // The branches are chosen at compile time, so a std::string, which has no id member, still
    // compiles. A new key type needs either an id that converts to std::string or a branch of its
    // own.
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_same_v<K, Game::Characters::CharacterDressItem>) {
        // A dress without an id yields "" even if its layer is set, so CheckField treats it as no
        // key. Layer "hat" with id "red" gives "hat/red", which keeps equal ids in different
        // layers apart.
        return key.id.empty() ? std::string() : key.layer.id + "/" + key.id;
    } else {
        return key.id;
    }
}

// Keeps the order of the source, with its duplicates and empty keys.
template <class K>
std::vector<std::string> Texts(const std::vector<K>& keys) {
    std::vector<std::string> texts;
    for (const auto& key : keys) texts.push_back(KeyText(key));
    return texts;
}

/// The member `name` of the owner, or a new value when it has none of that type.
template <class V, class R>
V Member(const R& owner, const std::string& name) {
    // The owner's Get must return exactly V. One that returns a reference does not match, and the
    // owner is then read through the member registry.
    if constexpr (requires { { owner.template Get<V>(name) } -> std::same_as<V>; }) {
        return owner.template Get<V>(name);
    } else {
        const std::any value = Utilities::Utils::GetAttributeMember(&owner, name);
        // The pointer form of any_cast returns null on a type mismatch instead of throwing, and
        // the stored type must be exactly V, with no conversion. The value is copied out because
        // the std::any ends with this function.
        const V* found = std::any_cast<V>(&value);
        return found ? *found : V{};
    }
}

/// What a picker offers, and how messages name the list.
struct Offer {
    // CheckField takes an empty list to mean that there is nothing to compare with, so an overload
    // that finds no source can return no texts without raising a problem.
    std::vector<std::string> texts;
    // Not owned: it must outlive the Offer, which string literals do.
    const char* list;
};

namespace OfferDetail {
using Configs::ConfigHelper;
using BookItem = Game::Books::Book::Item;
using CharacterItem = Game::Characters::CharacterItem;

template <class R>
BookItem Book(const BookDependentAttribute& a, const R& owner) {
    return Member<BookItem>(owner, a.BookItemMember());
}
template <class R>
std::pair<BookItem, CharacterItem> Character(const CharacterDependentAttribute& a, const R& owner) {
    // A member that the owner lacks arrives as a default-constructed item, so the query still
    // runs, with an empty-handed key instead of an error.
    return {Member<BookItem>(owner, a.BookItemMember()), Member<CharacterItem>(owner, a.CharacterItemMember())};
}
} // namespace OfferDetail

// Lists of the whole configuration.
template <class R> Offer Offered(const BookItemListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetBookItems()), "the book ids"};
}
// PickerFields uses this list where one record refers to a book: the first-run book, featured
// items and bookshelf items.
template <class R> Offer Offered(const BookListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetBooks()), "the catalogue's books"};
}
template <class R> Offer Offered(const GenreListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetGenreItems()), "the genres"};
}
template <class R> Offer Offered(const LabelListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetLabelItems()), "the labels"};
}
// Kept apart from the packs below: a ConfigPackAction is checked against the actions, while a
// realmarket pack or a wardrobe pack is checked against the packs.
template <class R> Offer Offered(const PackActionItemListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetPackActionItems()), "the pack actions"};
}
template <class R> Offer Offered(const PackItemListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetPackItems()), "the packs"};
}
template <class R> Offer Offered(const QuestActionItemListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetQuestActionItems()), "the quest actions"};
}
template <class R> Offer Offered(const QuestItemListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetQuestItems()), "the quests"};
}
template <class R> Offer Offered(const ShopEventItemListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetShopEventItems()), "the shop events"};
}
template <class R> Offer Offered(const WardrobeLayerListPopupFieldAttribute&, const R&) {
    return {Texts(Configs::ConfigHelper::GetWardrobeLayers()), "the wardrobe layers"};
}
// The keys are already strings, so Texts is not needed. The same list serves titles, descriptions
// and names.
template <class R> Offer Offered(const LocalizationListPopupFieldAttribute&, const R&) {
    return {LocalizationListPopupFieldAttributeHelper::LocalizationList(), "the keys of the localisation table"};
}

// Lists of one book.
template <class R> Offer Offered(const BookChapterListPopupFieldAttribute& a, const R& owner) {
    std::vector<std::string> texts;
    // Chapters are plain integers without an id, so they are written in decimal: index 3 becomes
    // "3".
    for (int32_t index : Configs::ConfigHelper::GetBookChapters(OfferDetail::Book(a, owner))) texts.push_back(std::to_string(index));
    return {texts, "the book's chapters"};
}
// ChapterData names "BookItem" here, so its main character is looked up among the characters of
// that chapter's own book.
template <class R> Offer Offered(const BookCharacterListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookCharacters(OfferDetail::Book(a, owner))), "the book's characters"};
}
template <class R> Offer Offered(const BookLocationListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookLocations(OfferDetail::Book(a, owner))), "the book's locations"};
}

// Lists of one character of a book.
template <class R> Offer Offered(const BookCharacterDisplayNameListPopupFieldAttribute& a, const R& owner) {
    // Book and character are both needed, as the query is for one character within one book. The
    // names come back as text and are passed on unchanged.
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Configs::ConfigHelper::GetBookCharacterDisplayNames(book, character), "the character's display names"};
}
template <class R> Offer Offered(const BookCharacterEmotionListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Configs::ConfigHelper::GetBookCharacterEmotions(book, character), "the character's emotions"};
}
template <class R> Offer Offered(const BookCharacterRaceListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Texts(Configs::ConfigHelper::GetBookCharacterRaces(book, character)), "the character's races"};
}
template <class R> Offer Offered(const BookCharacterDressListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Texts(Configs::ConfigHelper::GetBookCharacterDresses(book, character)), "the character's dresses"};
}
template <class R> Offer Offered(const BookCharacterLayerListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Texts(Configs::ConfigHelper::GetBookCharacterLayers(book, character)), "the character's dress layers"};
}
template <class R> Offer Offered(const BookCharacterWardrobeDressListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    // Narrows the dresses by a third member of the owner, the layer. If the owner has no such
    // member, the query receives a default layer item.
    const auto layer = Member<Game::Wardrobes::WardrobeLayer::Item>(owner, a.LayerItemMember());
    return {Texts(Configs::ConfigHelper::GetBookCharacterWardrobeDresses(book, character, layer)),
            "the character's wardrobe dresses of the layer"};
}

} // namespace Talewind::Attributes

namespace Talewind::NodeEditor::FlowNodes::Attributes {

using Talewind::Attributes::Offer;
using Talewind::Attributes::Offered;

namespace OfferDetail = Talewind::Attributes::OfferDetail;
using Talewind::Attributes::Member;
using Talewind::Attributes::Texts;

// Variables arrive as text already. The using-declarations above put the shared overloads beside
// these, so a call qualified with this namespace can reach both sets.
template <class R> Offer Offered(const BookVariableListPopupFieldAttribute& a, const R& owner) {
    return {Configs::ConfigHelper::GetBookVariables(OfferDetail::Book(a, owner)), "the book's variables"};
}
template <class R> Offer Offered(const BookCharacteristicListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookCharacteristics(OfferDetail::Book(a, owner))), "the book's characteristics"};
}
template <class R> Offer Offered(const BookSympathyListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookSympathies(OfferDetail::Book(a, owner))), "the book's sympathies"};
}
template <class R> Offer Offered(const BookCutsceneListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookCutscenes(OfferDetail::Book(a, owner))), "the book's cutscenes"};
}
template <class R> Offer Offered(const BookMusicListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookMusics(OfferDetail::Book(a, owner))), "the book's music"};
}
template <class R> Offer Offered(const BookSoundListPopupFieldAttribute& a, const R& owner) {
    return {Texts(Configs::ConfigHelper::GetBookSounds(OfferDetail::Book(a, owner))), "the book's sounds"};
}
/// One key, or none when the chapter is not in the configuration.
template <class R> Offer Offered(const BookChapterMainCharacterFieldAttribute& a, const R& owner) {
    // The index is read as int32_t, so a member of another integer type is not converted by the
    // registry path. A missing one becomes 0, which the query then receives as a chapter index.
    const auto main = Configs::ConfigHelper::GetBookChapterMainCharacter(OfferDetail::Book(a, owner),
                                                                        Member<int32_t>(owner, a.ChapterIndexMember()));
    // An empty id gives an empty list and not a list holding "", so that no blank choice is
    // offered.
    return {main.id.empty() ? std::vector<std::string>() : std::vector<std::string>{main.id}, "the chapter's main character"};
}
template <class R> Offer Offered(const BookCharacterAppearanceListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Texts(Configs::ConfigHelper::GetBookCharacterAppearance(book, character)), "the character's appearances"};
}
template <class R> Offer Offered(const BookCharacterVariantListPopupFieldAttribute& a, const R& owner) {
    auto [book, character] = OfferDetail::Character(a, owner);
    return {Texts(Configs::ConfigHelper::GetBookCharacterVariants(book, character)), "the character's variants"};
}
/// The state names of every layer of the animator's controller, each once.
template <class R> Offer Offered(const AnimationsListPopupFieldAttribute& a, const R& owner) {
    // A vector with a linear search keeps the order in which states are first met: layers {Idle,
    // Walk} and {Idle, Run} give Idle, Walk, Run.
    std::vector<std::string> states;
    // A missing member yields a null pointer from Member, and an animator may have no controller;
    // either way the list stays empty.
    if (const anim::Animator* animator = Member<anim::Animator*>(owner, a.AnimationMember()); animator && animator->controller()) {
        for (const auto& layer : animator->controller()->layers) {
            for (const auto& state : layer.states) {
                if (std::find(states.begin(), states.end(), state.name) == states.end()) states.push_back(state.name);
            }
        }
    }
    return {states, "the animator's states"};
}
template <class R> Offer Offered(const SpineSkinsListPopupFieldAttribute& a, const R& owner) {
    std::vector<std::string> skins;
    // The skeleton's data, or, before the figure woke, the data its rig will be made from.
    const ::skeleton::SkeletonData* data = nullptr;
    // A missing renderer, or one with neither a skeleton nor a data asset, leaves data null and
    // the list empty.
    if (const auto* renderer = Member<::skeleton::SkeletonAnimatorRenderer*>(owner, a.SkeletonMember())) {
        if (renderer->skeleton()) {
            data = &renderer->skeleton()->data();
        } else if (renderer->rig.skeletonDataAsset) {
            // Borrowed from the asset for the length of this call; it may be null, which the test
            // below covers.
            data = renderer->rig.skeletonDataAsset->data.get();
        }
    }
    if (data) {
        for (const auto& skin : data->skins) {
            // Null slots are skipped, and the names are copied, so the result does not depend on
            // the skeleton's lifetime.
            if (skin) skins.push_back(skin->name());
        }
    }
    return {skins, "the skeleton's skins"};
}

/// True while the attribute hides its field.
template <class R> bool Hides(const HideIfAttribute& a, const R& owner) { return Member<bool>(owner, a.BoolMember()) == a.Value(); }

} // namespace Talewind::NodeEditor::FlowNodes::Attributes
