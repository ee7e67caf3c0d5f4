/*
 * Builds the table that links node classes and field paths to their attributes, and turns an
 * attribute into its class name. Table adds the rows through On, one for each class listed, and
 * NodeFields keeps the result for the life of the program. AttributeName works from the type held
 * in the variant, so it needs no row of the table.
 */
#include "content/editor/NodeAttributes.h"

namespace Talewind::NodeEditor::FlowNodes::Attributes {

namespace {

// Declared without a definition, so a type added to NodeAttribute but not named below stops
// AttributeName from compiling.
template <class A>
struct Name;
// #A turns the argument into text exactly as written, so the name carries no namespace.
#define TALEWIND_ATTRIBUTE_NAME(A) \
    template <> struct Name<A> { static constexpr std::string_view value = #A; };
TALEWIND_ATTRIBUTE_NAME(BookVariableListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacteristicListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookSympathyListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookLocationListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCutsceneListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookMusicListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookSoundListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookChapterMainCharacterFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterAppearanceListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterDisplayNameListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterVariantListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterEmotionListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterLayerListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterDressListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(BookCharacterWardrobeDressListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(WardrobeLayerListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(PackItemListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(AnimationsListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(SpineSkinsListPopupFieldAttribute)
TALEWIND_ATTRIBUTE_NAME(HideIfAttribute)
#undef TALEWIND_ATTRIBUTE_NAME

// The rows of one attribute on one field of several node classes.
void On(std::vector<NodeField>& rows, std::initializer_list<std::string_view> classes, std::string_view path,
        const NodeAttribute& attribute) {
    // Each row gets its own copy of the attribute, but the class name and path are views. They
    // must outlive the table, which the string literals passed by Table do.
    for (std::string_view nodeClass : classes) rows.push_back({nodeClass, path, attribute});
}

// GraphFields lists a node's fields in the order of these rows, so moving a call can change what
// the inspector shows first. Rows of one class need not be adjacent: WardrobeFlowNode has its
// characterItem row well before its items rows.
std::vector<NodeField> Table() {
    std::vector<NodeField> rows;
    const BookCharacterListPopupFieldAttribute character("BookItem");
    // Hides the field while IsHideCharacterMode is true; with false as the second argument the
    // rule would be reversed.
    const HideIfAttribute hideWithoutSpeaker("IsHideCharacterMode", true);

    // Ten classes share one path and attribute here, so this call adds ten rows.
    On(rows, {"AddBookFloatVariableFlowNode", "AddBookIntVariableFlowNode", "GetBookBoolVariableFlowNode",
              "GetBookFloatVariableFlowNode", "GetBookIntVariableFlowNode", "GetBookStringVariableFlowNode",
              "SetBookBoolVariableFlowNode", "SetBookFloatVariableFlowNode", "SetBookIntVariableFlowNode",
              "SetBookStringVariableFlowNode"},
       "key", BookVariableListPopupFieldAttribute("BookItem"));
    On(rows, {"AddBookCharacteristicFlowNode", "GetBookCharacteristicFlowNode", "SetBookCharacteristicFlowNode"}, "key",
       BookCharacteristicListPopupFieldAttribute("BookItem"));
    On(rows, {"AddBookSympathyFlowNode", "GetBookSympathyFlowNode", "SetBookSympathyFlowNode"}, "key",
       BookSympathyListPopupFieldAttribute("BookItem"));
    // The brackets stand for an entry's index, so the first entry's field is sympathies.0.item.
    On(rows, {"ChapterFinishFlowNode"}, "sympathies[].item", BookSympathyListPopupFieldAttribute("BookItem"));
    On(rows, {"LocationFlowNode"}, "locationItem", BookLocationListPopupFieldAttribute("BookItem"));
    On(rows, {"CutsceneFlowNode"}, "cutsceneItem", BookCutsceneListPopupFieldAttribute("BookItem"));
    On(rows, {"PlayMusicFlowNode"}, "musicItem", BookMusicListPopupFieldAttribute("BookItem"));
    On(rows, {"PlaySoundFlowNode"}, "soundItem", BookSoundListPopupFieldAttribute("BookItem"));

    // The speaker of a line or a question, and its emotion, both hidden without a speaker.
    On(rows, {"ChoiceBlockFlowNode", "TextBlockFlowNode"}, "characterItem", character);
    // A row holds a single attribute, so the hide rule needs a row beside the list's. Code that
    // looks up a field must read on after the first match: characterItem of TextBlockFlowNode
    // matches both this row and the one above.
    On(rows, {"ChoiceBlockFlowNode", "TextBlockFlowNode"}, "characterItem", hideWithoutSpeaker);
    // The second argument names the member that gives the character, so the emotions offered
    // follow the speaker chosen in characterItem.
    On(rows, {"ChoiceBlockFlowNode", "TextBlockFlowNode"}, "emotion",
       BookCharacterEmotionListPopupFieldAttribute("BookItem", "characterItem"));
    On(rows, {"ChoiceBlockFlowNode", "TextBlockFlowNode"}, "emotion", hideWithoutSpeaker);
    // Packs are stored in value inputs numbered by choice, not in a setting, hence the prefix. The
    // first pack of choice 1 is listed as "Choice 1 Packs.0.packItem".
    On(rows, {"ChoiceBlockFlowNode"}, "inputs:Choice {n} Packs[].packItem", PackItemListPopupFieldAttribute{});

    // These classes take the character list without a hide rule, so the field stays visible.
    On(rows, {"ClearBookCharacterLayerFlowNode", "GetBookCharacterNameFlowNode", "SaveBookCharacterDressesFlowNode",
              "SetBookCharacterAppearanceFlowNode", "SetBookCharacterDisplayNameFlowNode", "SetBookCharacterDressFlowNode",
              "SetBookCharacterDressesFlowNode", "SetBookCharacterSideFlowNode", "SetBookCharacterVariantFlowNode",
              "TakeoffBookCharacterDressFlowNode", "WardrobeFlowNode", "WearBookCharacterDressFlowNode",
              "Cutscenes.CutsceneChoiceRaceFlowNode"},
       "characterItem", character);
    // The same list as above, but this class stores its key under another name, and a path must
    // match the stored name.
    On(rows, {"SetBookCharacterNameFlowNode"}, "character", character);
    On(rows, {"ReleaseCharactersFlowNode"}, "characters[].item", character);
    On(rows, {"SetBookMainCharacterNameFlowNode"}, "mainCharacterItem",
       BookChapterMainCharacterFieldAttribute("BookItem", "ChapterIndex"));

    On(rows, {"SetBookCharacterAppearanceFlowNode"}, "appearanceItem",
       BookCharacterAppearanceListPopupFieldAttribute("BookItem", "characterItem"));
    On(rows, {"SetBookCharacterDisplayNameFlowNode"}, "displayName",
       BookCharacterDisplayNameListPopupFieldAttribute("BookItem", "characterItem"));
    On(rows, {"SetBookCharacterVariantFlowNode"}, "variantItem",
       BookCharacterVariantListPopupFieldAttribute("BookItem", "characterItem"));
    // The member is spelled "CharacterItem" for fields inside items, but "characterItem" for
    // fields directly on the node. These names are plain text that the compiler does not check.
    On(rows, {"ClearBookCharacterLayerFlowNode", "SaveBookCharacterDressesFlowNode"}, "items[].layerItem",
       BookCharacterLayerListPopupFieldAttribute("BookItem", "CharacterItem"));
    On(rows, {"SetBookCharacterDressFlowNode", "TakeoffBookCharacterDressFlowNode", "WearBookCharacterDressFlowNode"},
       "items[].dressItem", BookCharacterDressListPopupFieldAttribute("BookItem", "CharacterItem"));
    // The layer list needs no book or character, so its attribute has no arguments.
    On(rows, {"WardrobeFlowNode"}, "items[].layerItem", WardrobeLayerListPopupFieldAttribute{});
    // Besides book and character, this list depends on the layer: the dresses offered for
    // items.0.dressItem follow the layerItem of that entry.
    On(rows, {"WardrobeFlowNode"}, "items[].dressItem",
       BookCharacterWardrobeDressListPopupFieldAttribute("BookItem", "CharacterItem", "layerItem"));

    // Cutscene graphs.
    On(rows, {"Cutscenes.CutscenePlayFlowNode"}, "animation", AnimationsListPopupFieldAttribute("Animator"));
    On(rows, {"Cutscenes.CutsceneSetSpineSkinFlowNode"}, "skin", SpineSkinsListPopupFieldAttribute("Skeleton"));
    // The only field here with a hide rule and no list, so its attribute name is drawn as empty
    // text.
    On(rows, {"Cutscenes.CutsceneTextBlockFlowNode"}, "side", hideWithoutSpeaker);
    On(rows, {"Cutscenes.CutsceneTextBlockFlowNode"}, "characterItem", character);
    On(rows, {"Cutscenes.CutsceneTextBlockFlowNode"}, "characterItem", hideWithoutSpeaker);
    return rows;
}

} // namespace

std::string_view AttributeName(const NodeAttribute& attribute) {
    // decltype(a) is a const reference, which matches no Name specialisation; decay_t strips it to
    // the plain class. The returned view points to a literal and stays valid.
    return std::visit([](const auto& a) { return Name<std::decay_t<decltype(a)>>::value; }, attribute);
}

const std::vector<NodeField>& NodeFields() {
    // Built on the first call and then shared, so references to the rows stay valid for later
    // callers.
    static const std::vector<NodeField> rows = Table();
    return rows;
}

} // namespace Talewind::NodeEditor::FlowNodes::Attributes
