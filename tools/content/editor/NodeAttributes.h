#pragma once
// Markers of story-node settings that the node inspector shows as a pick list of the book's keys, or
// hides while they do not apply, and the table of which node class carries which on which field. Like
// the configuration's picker attributes (PickerAttributes.h, whose shared classes are used here as
// they are) they carry data only: the names of the members of the marked field's owner that give the
// list its context. The game never links them; GraphFields draws the lists for a graph.
#include "content/editor/PickerAttributes.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes::Attributes {

using Talewind::Attributes::BookDependentAttribute;
using Talewind::Attributes::CharacterDependentAttribute;

struct BookVariableListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
struct BookCharacteristicListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
struct BookSympathyListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
using Talewind::Attributes::BookLocationListPopupFieldAttribute;
struct BookCutsceneListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
struct BookMusicListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
struct BookSoundListPopupFieldAttribute : BookDependentAttribute {
    using BookDependentAttribute::BookDependentAttribute;
};
using Talewind::Attributes::BookCharacterListPopupFieldAttribute;

/// The main character of the chapter `ChapterIndexMember` of the book.
class BookChapterMainCharacterFieldAttribute : public BookDependentAttribute {
public:
    BookChapterMainCharacterFieldAttribute(std::string bookItemMember, std::string chapterIndexMember)
        : BookDependentAttribute(std::move(bookItemMember)), _chapterIndexMember(std::move(chapterIndexMember)) {}
    const std::string& ChapterIndexMember() const { return _chapterIndexMember; }

private:
    std::string _chapterIndexMember;
};

struct BookCharacterAppearanceListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};
using Talewind::Attributes::BookCharacterDisplayNameListPopupFieldAttribute;
struct BookCharacterVariantListPopupFieldAttribute : CharacterDependentAttribute {
    using CharacterDependentAttribute::CharacterDependentAttribute;
};
using Talewind::Attributes::BookCharacterDressListPopupFieldAttribute;
using Talewind::Attributes::BookCharacterEmotionListPopupFieldAttribute;
using Talewind::Attributes::BookCharacterLayerListPopupFieldAttribute;
using Talewind::Attributes::BookCharacterWardrobeDressListPopupFieldAttribute;
using Talewind::Attributes::PackItemListPopupFieldAttribute;
using Talewind::Attributes::WardrobeLayerListPopupFieldAttribute;

/// The states of the animator that `AnimationMember` gives.
class AnimationsListPopupFieldAttribute {
public:
    explicit AnimationsListPopupFieldAttribute(std::string animationMember) : _animationMember(std::move(animationMember)) {}
    const std::string& AnimationMember() const { return _animationMember; }

private:
    std::string _animationMember;
};

/// The skin names of the skeleton that `SkeletonMember` gives.
class SpineSkinsListPopupFieldAttribute {
public:
    explicit SpineSkinsListPopupFieldAttribute(std::string skeletonMember) : _skeletonMember(std::move(skeletonMember)) {}
    const std::string& SkeletonMember() const { return _skeletonMember; }

private:
    std::string _skeletonMember;
};

/// No list: the field is hidden while the bool member `BoolMember` equals `Value` (it keeps its value).
class HideIfAttribute {
public:
    HideIfAttribute(std::string boolMember, bool value) : _boolMember(std::move(boolMember)), _value(value) {}
    const std::string& BoolMember() const { return _boolMember; }
    bool Value() const { return _value; }

private:
    std::string _boolMember;
    bool _value;
};

using NodeAttribute =
    std::variant<BookVariableListPopupFieldAttribute, BookCharacteristicListPopupFieldAttribute,
                 BookSympathyListPopupFieldAttribute, BookLocationListPopupFieldAttribute, BookCutsceneListPopupFieldAttribute,
                 BookMusicListPopupFieldAttribute, BookSoundListPopupFieldAttribute, BookCharacterListPopupFieldAttribute,
                 BookChapterMainCharacterFieldAttribute, BookCharacterAppearanceListPopupFieldAttribute,
                 BookCharacterDisplayNameListPopupFieldAttribute, BookCharacterVariantListPopupFieldAttribute,
                 BookCharacterEmotionListPopupFieldAttribute, BookCharacterLayerListPopupFieldAttribute,
                 BookCharacterDressListPopupFieldAttribute, BookCharacterWardrobeDressListPopupFieldAttribute,
                 WardrobeLayerListPopupFieldAttribute, PackItemListPopupFieldAttribute, AnimationsListPopupFieldAttribute,
                 SpineSkinsListPopupFieldAttribute, HideIfAttribute>;

/// The attribute's class name ("BookCharacterListPopupFieldAttribute").
std::string_view AttributeName(const NodeAttribute& attribute);

/// One marked field of a node class.
struct NodeField {
    /// The class name as graph files give it, without "Talewind.NodeEditor.FlowNodes." ("TextBlockFlowNode",
    /// "Cutscenes.CutsceneTextBlockFlowNode").
    std::string_view nodeClass;
    /// Where the field is stored in the node's entry: a setting ("characterItem"), a field of each entry
    /// of a list setting ("items[].dressItem") or of each entry of the value inputs "Choice 0 Packs",
    /// "Choice 1 Packs" ... ("inputs:Choice {n} Packs[].packItem").
    std::string_view path;
    NodeAttribute attribute;
};

/// Every marked field, node class by node class; a field with a list and a hide rule has two rows.
const std::vector<NodeField>& NodeFields();

} // namespace Talewind::NodeEditor::FlowNodes::Attributes
