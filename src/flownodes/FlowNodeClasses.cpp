/*
 * Fills a node registry with the story's node classes, each under a text name made of a common
 * prefix and a short name. One function does the listing for whatever registry it is given, and
 * another keeps a single shared registry that is filled on first use and read-only afterwards. The
 * list is written by hand: no class adds itself, so a new node needs its header included and its
 * own line here.
 */
#include "flownodes/FlowNodeClasses.h"

#include "flow/TypeRegistry.h"
#include "flow/VariableNodes.h"
#include "flownodes/AlertNodes.h"
#include "flownodes/BookVariableNodes.h"
#include "flownodes/ChapterFinishFlowNode.h"
#include "flownodes/CharacterNameNodes.h"
#include "flownodes/CharacteristicNodes.h"
#include "flownodes/DressNodes.h"
#include "flownodes/cutscenes/CutsceneNodes.h"
#include "flownodes/cutscenes/CutsceneTextBlockFlowNode.h"
#include "flownodes/FadeNodes.h"
#include "flownodes/ChoiceBlockFlowNode.h"
#include "flownodes/GraphEntryNodes.h"
#include "flownodes/LocationNodes.h"
#include "flownodes/MusicNodes.h"
#include "flownodes/ProgressNodes.h"
#include "flownodes/TextBlockFlowNode.h"
#include "flownodes/WardrobeNodes.h"
#include "flownodes/other/LogicNodes.h"

namespace Talewind::NodeEditor::FlowNodes {

namespace {

// T cannot be deduced from the arguments, so each call names the class and spells the name
// separately. The compiler does not compare the two: a misspelt name, or the name of another
// class, still builds and registers T under the wrong text.
template <class T>
void Add(flow::NodeRegistry& registry, std::string_view shortName) {
    // Both parts become std::string first, because + does not join two string views.
    registry.Register<T>(std::string(kClassPrefix) + std::string(shortName));
}

} // namespace

// Each short name follows the class name below the FlowNodes namespace, with "." in place of "::",
// and appears once in the list. Renaming a C++ class does not change its text name, and changing
// the text changes the key the class is registered under.
void RegisterFlowNodes(flow::NodeRegistry& registry) {
    // This goes to the type registry through a static call, not to the `registry` argument, so it
    // takes effect outside the object being filled and is repeated each time this function runs.
    flow::TypeRegistry::Register<ConfigPtr>("ConfigData");
    // The variable nodes of the flow library are added by the library's own function, so their
    // names do not appear in this list.
    flow::RegisterVariableNodes(registry);
    // Graph entry and sub-flows.
    Add<OnTalewindStartFlowNode>(registry, "OnTalewindStartFlowNode");
    Add<OnTalewindSubFlowStartFlowNode>(registry, "OnTalewindSubFlowStartFlowNode");
    Add<TalewindSubFlowFlowNode>(registry, "TalewindSubFlowFlowNode");
    Add<StartSubFlowFlowNode>(registry, "StartSubFlowFlowNode");
    Add<GetSubFlowFlowNode>(registry, "GetSubFlowFlowNode");
    Add<GetFlowNameFlowNode>(registry, "GetFlowNameFlowNode");
    Add<GetBookChapterFlowFlowNode>(registry, "GetBookChapterFlowFlowNode");
    Add<EmptyFlowNode>(registry, "EmptyFlowNode");
    Add<JumpToTextBlockFlowNode>(registry, "JumpToTextBlockFlowNode");
    // Blocks.
    Add<TextBlockFlowNode>(registry, "TextBlockFlowNode");
    // Adding a class requires its full definition, which is why the headers of all the node
    // families are included above.
    Add<ChoiceBlockFlowNode>(registry, "ChoiceBlockFlowNode");
    Add<GetBlockIdFlowNode>(registry, "GetBlockIdFlowNode");
    Add<BlocksParserFlowNode>(registry, "BlocksParserFlowNode");
    // Alerts and windows.
    Add<AlertFlowNode>(registry, "AlertFlowNode");
    Add<ChapterDescriptionFlowNode>(registry, "ChapterDescriptionFlowNode");
    Add<HideDialogFlowNode>(registry, "HideDialogFlowNode");
    Add<ChapterFinishFlowNode>(registry, "ChapterFinishFlowNode");
    // Progress.
    Add<SaveBookProgressFlowNode>(registry, "SaveBookProgressFlowNode");
    Add<JumpToSaveBookProgressFlowNode>(registry, "JumpToSaveBookProgressFlowNode");
    Add<LoadBookProgressFlowNode>(registry, "LoadBookProgressFlowNode");
    Add<SaveCurrentFlowNameFlowNode>(registry, "SaveCurrentFlowNameFlowNode");
    Add<ChangeSavedFlowNameFlowNode>(registry, "ChangeSavedFlowNameFlowNode");
    Add<ChangeSavedSaveIdFlowNode>(registry, "ChangeSavedSaveIdFlowNode");
    Add<GetSavedFlowNameFlowNode>(registry, "GetSavedFlowNameFlowNode");
    Add<GetSavedSaveIdFlowNode>(registry, "GetSavedSaveIdFlowNode");
    // Staging.
    Add<LocationFlowNode>(registry, "LocationFlowNode");
    Add<TransformLocationFlowNode>(registry, "TransformLocationFlowNode");
    Add<FadeFlowNode>(registry, "FadeFlowNode");
    // The two screen fades share one implementation and differ only in the flag their constructors
    // pass. Their base has a protected constructor and is not listed; only the two concrete nodes
    // are.
    Add<FadeInFlowNode>(registry, "FadeInFlowNode");
    Add<FadeOutFlowNode>(registry, "FadeOutFlowNode");
    Add<PlayMusicFlowNode>(registry, "PlayMusicFlowNode");
    Add<PauseMusicFlowNode>(registry, "PauseMusicFlowNode");
    Add<PlaySoundFlowNode>(registry, "PlaySoundFlowNode");
    Add<VibrateFlowNode>(registry, "VibrateFlowNode");
    // Cutscenes.
    Add<CutsceneFlowNode>(registry, "CutsceneFlowNode");
    Add<CutsceneHideDialogFlowNode>(registry, "CutsceneHideDialogFlowNode");
    // Classes in the nested namespace carry its name in the text, so this one is the prefix
    // followed by "Cutscenes.OnCutsceneStartFlowNode". The two cutscene nodes before it live
    // directly in FlowNodes and have no such part.
    Add<Cutscenes::OnCutsceneStartFlowNode>(registry, "Cutscenes.OnCutsceneStartFlowNode");
    Add<Cutscenes::CutscenePlayFlowNode>(registry, "Cutscenes.CutscenePlayFlowNode");
    Add<Cutscenes::CutsceneSetSpineSkinFlowNode>(registry, "Cutscenes.CutsceneSetSpineSkinFlowNode");
    Add<Cutscenes::CutsceneChoiceRaceFlowNode>(registry, "Cutscenes.CutsceneChoiceRaceFlowNode");
    Add<Cutscenes::CutsceneFinishFlowNode>(registry, "Cutscenes.CutsceneFinishFlowNode");
    Add<Cutscenes::CutsceneTextBlockFlowNode>(registry, "Cutscenes.CutsceneTextBlockFlowNode");
    // Variables.
    Add<GetBookBoolVariableFlowNode>(registry, "GetBookBoolVariableFlowNode");
    // There is one class for each value type, and the type is part of the name. A further type
    // would need its own classes and its own lines, since nothing here is derived from a template
    // argument.
    Add<GetBookIntVariableFlowNode>(registry, "GetBookIntVariableFlowNode");
    Add<GetBookFloatVariableFlowNode>(registry, "GetBookFloatVariableFlowNode");
    Add<GetBookStringVariableFlowNode>(registry, "GetBookStringVariableFlowNode");
    Add<SetBookBoolVariableFlowNode>(registry, "SetBookBoolVariableFlowNode");
    Add<SetBookIntVariableFlowNode>(registry, "SetBookIntVariableFlowNode");
    Add<SetBookFloatVariableFlowNode>(registry, "SetBookFloatVariableFlowNode");
    Add<SetBookStringVariableFlowNode>(registry, "SetBookStringVariableFlowNode");
    // The adding nodes are listed for whole and floating numbers only; bool and string variables
    // have just the get and set nodes.
    Add<AddBookIntVariableFlowNode>(registry, "AddBookIntVariableFlowNode");
    Add<AddBookFloatVariableFlowNode>(registry, "AddBookFloatVariableFlowNode");
    Add<GetBookCurrentChapterIndexFlowNode>(registry, "GetBookCurrentChapterIndexFlowNode");
    Add<GetCurrentBookItemIdFlowNode>(registry, "GetCurrentBookItemIdFlowNode");
    // Scores.
    Add<GetBookCharacteristicFlowNode>(registry, "GetBookCharacteristicFlowNode");
    Add<SetBookCharacteristicFlowNode>(registry, "SetBookCharacteristicFlowNode");
    Add<AddBookCharacteristicFlowNode>(registry, "AddBookCharacteristicFlowNode");
    Add<GetBookSympathyFlowNode>(registry, "GetBookSympathyFlowNode");
    Add<SetBookSympathyFlowNode>(registry, "SetBookSympathyFlowNode");
    Add<AddBookSympathyFlowNode>(registry, "AddBookSympathyFlowNode");
    // Names and looks.
    Add<SetBookCharacterNameFlowNode>(registry, "SetBookCharacterNameFlowNode");
    Add<SetBookMainCharacterNameFlowNode>(registry, "SetBookMainCharacterNameFlowNode");
    Add<SetBookCharacterDisplayNameFlowNode>(registry, "SetBookCharacterDisplayNameFlowNode");
    Add<SetBookCharacterAppearanceFlowNode>(registry, "SetBookCharacterAppearanceFlowNode");
    Add<SetBookCharacterSideFlowNode>(registry, "SetBookCharacterSideFlowNode");
    Add<SetBookCharacterVariantFlowNode>(registry, "SetBookCharacterVariantFlowNode");
    Add<GetBookCharacterNameFlowNode>(registry, "GetBookCharacterNameFlowNode");
    // Dresses.
    Add<SetBookCharacterDressFlowNode>(registry, "SetBookCharacterDressFlowNode");
    Add<WearBookCharacterDressFlowNode>(registry, "WearBookCharacterDressFlowNode");
    Add<TakeoffBookCharacterDressFlowNode>(registry, "TakeoffBookCharacterDressFlowNode");
    Add<ClearBookCharacterLayerFlowNode>(registry, "ClearBookCharacterLayerFlowNode");
    Add<SaveBookCharacterDressesFlowNode>(registry, "SaveBookCharacterDressesFlowNode");
    // This name differs from "SetBookCharacterDressFlowNode" only by "Dresses" for "Dress", yet
    // the nodes do different work: this one puts on a named set, the other puts on the entries
    // stored in the node. Mixing them up would still compile.
    Add<SetBookCharacterDressesFlowNode>(registry, "SetBookCharacterDressesFlowNode");
    // Wardrobe and characters.
    Add<WardrobeFlowNode>(registry, "WardrobeFlowNode");
    Add<ReleaseCharactersFlowNode>(registry, "ReleaseCharactersFlowNode");
    // Logic.
    Add<Other::AndFlowFlowNode>(registry, "Other.AndFlowFlowNode");
    Add<Other::OrFlowFlowNode>(registry, "Other.OrFlowFlowNode");
    Add<Other::XorFlowFlowNode>(registry, "Other.XorFlowFlowNode");
    // "Other.AndFlowNode" and "Other.AndFlowFlowNode" are separate classes, and the Or and Xor
    // nodes come in the same pairs. The doubled "Flow" is part of the name and must stay.
    Add<Other::AndFlowNode>(registry, "Other.AndFlowNode");
    Add<Other::OrFlowNode>(registry, "Other.OrFlowNode");
    Add<Other::XorFlowNode>(registry, "Other.XorFlowNode");
    Add<Other::SwitchStringFlowNode>(registry, "Other.SwitchStringFlowNode");
}

// Gives every caller the same registry by const reference, and it stays valid until the program's
// static objects are destroyed. Calling RegisterFlowNodes directly fills the caller's own registry
// and leaves this one unchanged.
const flow::NodeRegistry& FlowNodeRegistry() {
    // The function-local static is built on the first call, and the language makes other threads
    // wait until it is complete. Filling a local registry inside a lambda that is called at once
    // lets the static itself be const.
    static const flow::NodeRegistry registry = [] {
        flow::NodeRegistry r;
        RegisterFlowNodes(r);
        return r;
    }();
    return registry;
}

} // namespace Talewind::NodeEditor::FlowNodes
