#pragma once
// Which configuration fields carry which picker attribute (PickerFields<Record>::Fields(), one entry per
// field: its stored name, the member and the attribute with the names of the members its list depends
// on), and the check that the keys stored in those fields are among the lists their pickers offer.
//
// The check walks a configuration and every asset it refers to (books, their characters, the
// bookshelves), each asset once. A field that holds no key ("" or an unset key) is not checked, nor is
// one whose list is empty (an id list not fetched yet, no localisation table): there is nothing to
// check it against.
#include "content/config/ConfigData.h"
#include "content/editor/PickerAttributes.h"
#include "content/localisation/TextLocalizer.h"
#include "foundation/ui/ScenePopups.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Talewind::Attributes {

/// One field that carries a picker.
template <class R, class M, class A>
struct PickedField {
    std::string_view name;
    M R::*member;
    A attribute;
};

template <class R, class M, class A>
PickedField<R, M, A> Picked(std::string_view name, M R::*member, A attribute) {
    return {name, member, std::move(attribute)};
}

/// The picked fields of a record; specialised for each record that has any.
template <class R>
struct PickerFields;

template <class R>
concept HasPickerFields = requires { PickerFields<R>::Fields(); };

using Configs::BookData;
using Configs::BookshelfConfigData;
using Configs::CharacterData;
using Configs::ConfigData;

template <> struct PickerFields<ConfigData::ConfigBook> {
    static auto Fields() { return std::make_tuple(Picked("item", &ConfigData::ConfigBook::item, BookItemListPopupFieldAttribute{})); }
};
template <> struct PickerFields<ConfigData> {
    static auto Fields() { return std::make_tuple(Picked("firstRunBookItem", &ConfigData::firstRunBookItem, BookListPopupFieldAttribute{})); }
};
template <> struct PickerFields<ConfigData::ConfigFeaturedItem> {
    static auto Fields() {
        return std::make_tuple(Picked("bookItem", &ConfigData::ConfigFeaturedItem::bookItem, BookListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<ConfigData::ConfigPackAction> {
    static auto Fields() { return std::make_tuple(Picked("item", &ConfigData::ConfigPackAction::item, PackActionItemListPopupFieldAttribute{})); }
};
template <> struct PickerFields<ConfigData::ConfigRealmarketItemPack> {
    static auto Fields() { return std::make_tuple(Picked("item", &ConfigData::ConfigRealmarketItemPack::item, PackItemListPopupFieldAttribute{})); }
};
template <> struct PickerFields<ConfigData::ConfigQuestAction> {
    static auto Fields() {
        return std::make_tuple(Picked("item", &ConfigData::ConfigQuestAction::item, QuestActionItemListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<ConfigData::ConfigDailyQuest> {
    static auto Fields() { return std::make_tuple(Picked("item", &ConfigData::ConfigDailyQuest::item, QuestItemListPopupFieldAttribute{})); }
};
template <> struct PickerFields<ConfigData::ConfigShopEvent> {
    static auto Fields() {
        return std::make_tuple(Picked("shopEventItem", &ConfigData::ConfigShopEvent::shopEventItem, ShopEventItemListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<ConfigData::ConfigWardrobeLayer> {
    static auto Fields() { return std::make_tuple(Picked("title", &ConfigData::ConfigWardrobeLayer::title, LocalizationListPopupFieldAttribute{})); }
};
template <> struct PickerFields<ConfigData::ConfigLanguage> {
    static auto Fields() { return std::make_tuple(Picked("title", &ConfigData::ConfigLanguage::title, LocalizationListPopupFieldAttribute{})); }
};

template <> struct PickerFields<BookData> {
    static auto Fields() {
        return std::make_tuple(Picked("title", &BookData::title, LocalizationListPopupFieldAttribute{}),
                               Picked("description", &BookData::description, LocalizationListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<BookData::BookGenre> {
    static auto Fields() { return std::make_tuple(Picked("item", &BookData::BookGenre::item, GenreListPopupFieldAttribute{})); }
};
template <> struct PickerFields<BookData::BookLabel> {
    static auto Fields() { return std::make_tuple(Picked("item", &BookData::BookLabel::item, LabelListPopupFieldAttribute{})); }
};
template <> struct PickerFields<BookData::BookCharacteristic> {
    static auto Fields() {
        return std::make_tuple(Picked("title", &BookData::BookCharacteristic::title, LocalizationListPopupFieldAttribute{}),
                               Picked("description", &BookData::BookCharacteristic::description,
                                      LocalizationListPopupFieldAttribute{}));
    }
};

template <> struct PickerFields<BookshelfConfigData> {
    static auto Fields() { return std::make_tuple(Picked("title", &BookshelfConfigData::title, LocalizationListPopupFieldAttribute{})); }
};
template <> struct PickerFields<BookshelfConfigData::BookItem> {
    static auto Fields() { return std::make_tuple(Picked("item", &BookshelfConfigData::BookItem::item, BookListPopupFieldAttribute{})); }
};

template <> struct PickerFields<Configs::ChapterData> {
    static auto Fields() {
        return std::make_tuple(Picked("mainCharacterItem", &Configs::ChapterData::mainCharacterItem,
                                      BookCharacterListPopupFieldAttribute("BookItem")));
    }
};
template <> struct PickerFields<CharacterData> {
    static auto Fields() {
        return std::make_tuple(
            Picked("displayedName", &CharacterData::displayedName,
                   BookCharacterDisplayNameListPopupFieldAttribute("BookItem", "CharacterItem")),
            Picked("wardrobeEmotion", &CharacterData::wardrobeEmotion,
                   BookCharacterEmotionListPopupFieldAttribute("BookItem", "CharacterItem")));
    }
};
template <> struct PickerFields<CharacterData::ConfigName> {
    static auto Fields() { return std::make_tuple(Picked("name", &CharacterData::ConfigName::name, LocalizationListPopupFieldAttribute{})); }
};
template <> struct PickerFields<CharacterData::ConfigWardrobeDress> {
    static auto Fields() {
        return std::make_tuple(Picked("wardrobeLayerItem", &CharacterData::ConfigWardrobeDress::wardrobeLayerItem,
                                      WardrobeLayerListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<CharacterData::ConfigWardrobeDress::CharacterRaceItem> {
    static auto Fields() {
        return std::make_tuple(Picked("item", &CharacterData::ConfigWardrobeDress::CharacterRaceItem::item,
                                      BookCharacterRaceListPopupFieldAttribute("BookItem", "CharacterItem")));
    }
};
template <> struct PickerFields<CharacterData::ConfigWardrobeDress::CharacterDressItem> {
    static auto Fields() {
        return std::make_tuple(Picked("item", &CharacterData::ConfigWardrobeDress::CharacterDressItem::item,
                                      BookCharacterDressListPopupFieldAttribute("BookItem", "CharacterItem")));
    }
};
template <> struct PickerFields<CharacterData::ConfigWardrobeDress::WardrobePack> {
    static auto Fields() {
        return std::make_tuple(Picked("item", &CharacterData::ConfigWardrobeDress::WardrobePack::item, PackItemListPopupFieldAttribute{}));
    }
};

// Scene components that carry pickers (the check below walks configuration assets only).
template <> struct PickerFields<Localization::TextLocalizer> {
    static auto Fields() {
        return std::make_tuple(Picked("localizationKey", &Localization::TextLocalizer::localizationKey, LocalizationListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<Localization::RichTextLocalizer> {
    static auto Fields() {
        return std::make_tuple(
            Picked("localizationKey", &Localization::RichTextLocalizer::localizationKey, LocalizationListPopupFieldAttribute{}));
    }
};
template <> struct PickerFields<Common::UI::UIPackErrorsPopup::DescriptionByCode> {
    static auto Fields() {
        using D = Common::UI::UIPackErrorsPopup::DescriptionByCode;
        return std::make_tuple(Picked("title", &D::title, LocalizationListPopupFieldAttribute{}),
                               Picked("text", &D::text, LocalizationListPopupFieldAttribute{}));
    }
};

/// A stored key that its field's picker does not offer.
struct PickerProblem {
    /// "<asset>: <member path>", for example "content/ConfigData: books.0.item".
    std::string field;
    /// The key as text.
    std::string value;
    /// What the picker offers ("the book ids of the configuration").
    std::string list;
    bool operator==(const PickerProblem&) const = default;
};

class PickerCheck {
public:
    /// Every picked field of `config` (named `asset`) and of the assets it refers to, in walking order.
    /// The lists come from ConfigHelper, whose source the caller sets, and the localisation table.
    static std::vector<PickerProblem> Run(const ConfigData& config, const std::string& asset);
};

} // namespace Talewind::Attributes
