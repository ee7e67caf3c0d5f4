#pragma once
// Markers of configuration fields that the editor shows as a pop-up list of valid ids instead of free
// text. They carry data only: the names of the sibling members that hold the choices a list depends
// on (a field or a property of the same record). The lists come from ConfigHelper and, for text keys,
// from LocalizationListPopupFieldAttributeHelper. The running game never reads them.
#include <string>
#include <utility>
#include <vector>

namespace Talewind::Attributes {

/// Every book id known to the configuration (ConfigData::ConfigBook::item).
struct BookItemListPopupFieldAttribute {};
/// The books of the catalogue (first-run book, featured and shelf entries, pack and quest actions).
struct BookListPopupFieldAttribute {};
struct GenreListPopupFieldAttribute {};
struct LabelListPopupFieldAttribute {};
struct PackActionItemListPopupFieldAttribute {};
struct PackItemListPopupFieldAttribute {};
struct QuestActionItemListPopupFieldAttribute {};
struct QuestItemListPopupFieldAttribute {};
struct ShopEventItemListPopupFieldAttribute {};
struct WardrobeLayerListPopupFieldAttribute {};
/// Keys of the localisation table.
struct LocalizationListPopupFieldAttribute {};

/// A list that depends on the book chosen in the member `BookItemMember`.
class BookDependentAttribute {
public:
    explicit BookDependentAttribute(std::string bookItemMember) : _bookItemMember(std::move(bookItemMember)) {}
    const std::string& BookItemMember() const { return _bookItemMember; }

private:
    std::string _bookItemMember;
};

/// The chapters of that book (the field holds an index).
struct BookChapterListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
struct BookCharacterListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
struct BookLocationListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};

/// A list that depends on a book and on a character of it.
class CharacterDependentAttribute {
public:
    CharacterDependentAttribute(std::string bookItemMember, std::string characterItemMember)
        : _bookItemMember(std::move(bookItemMember)), _characterItemMember(std::move(characterItemMember)) {}
    const std::string& BookItemMember() const { return _bookItemMember; }
    const std::string& CharacterItemMember() const { return _characterItemMember; }

private:
    std::string _bookItemMember;
    std::string _characterItemMember;
};

/// The display names of that character (the field holds a text).
struct BookCharacterDisplayNameListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};
/// The emotions of that character's template (a text).
struct BookCharacterEmotionListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};
struct BookCharacterRaceListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};
struct BookCharacterDressListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};
struct BookCharacterLayerListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};

/// The wardrobe dresses of that character in the layer chosen in `LayerItemMember`.
class BookCharacterWardrobeDressListPopupFieldAttribute : public CharacterDependentAttribute {
public:
    BookCharacterWardrobeDressListPopupFieldAttribute(std::string bookItemMember, std::string characterItemMember,
                                                      std::string layerItemMember)
        : CharacterDependentAttribute(std::move(bookItemMember), std::move(characterItemMember)),
          _layerItemMember(std::move(layerItemMember)) {}
    const std::string& LayerItemMember() const { return _layerItemMember; }

private:
    std::string _layerItemMember;
};

class LocalizationListPopupFieldAttributeHelper {
public:
    /// The keys of the localisation table, in its order.
    static std::vector<std::string> LocalizationList();
};

} // namespace Talewind::Attributes
