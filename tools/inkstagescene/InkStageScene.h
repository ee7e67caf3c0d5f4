#pragma once
// The ink book stage as the story commands make it: a location shown by the locations controller and
// two sample characters loaded, dressed and placed by the characters controller, all from bundles
// packed here and loaded through the asset system. The characters' poses are stepped by their manual
// updaters. The sides stand where the dialogue panel would show them.
#include "ink/BookProfileData.h"
#include "ink/library/LibChar.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind {
class CharactersController;
class DressingRoomController;
class LocationsController;
class MCutscenePlayer;
class MScreenFX;
class UIDialogueCutscene;
} // namespace Quorvane::Talewind

namespace inkstagescene {

struct InkStage {
    Quorvane::Talewind::CharactersController* characters = nullptr;
    Quorvane::Talewind::LocationsController* locations = nullptr;
    /// The scene's services (container, book records); released with the stage.
    std::shared_ptr<void> services;
};

struct Options {
    /// hero_girl/ and hero_guy/ of tools/charart's output.
    std::string charactersDir;
    /// Where the bundles are packed (created when missing).
    std::string workDir;
    /// The character on the right is drawn as a silhouette.
    bool silhouette = false;
    /// The dialogue bubble and answers of the book stage over it.
    bool dialogue = true;
};

/// Packs the stage's bundles (the two characters and the location "room") and opens their catalogue
/// in the asset system, so a book scene can load them by name. False and `error` set on a failure.
bool OpenStageBundles(const Options& options, std::string& error);

/// Builds the stage in the current engine (a display must be open) and steps frames until both
/// characters and the location are shown. False and `error` set when something cannot be loaded.
bool BuildInkStage(const Options& options, InkStage& out, std::string& error);

/// The same location with a cutscene instead of the characters: "lamp", 4 s of hero_girl in her
/// outfit's cutscene skins, played by the cutscene player for a first step of `stepSeconds` and frozen
/// there; the cutscene dialogue shows `line` in the bubble at the hero (the main actor); the screen
/// effects stand on the stage camera, idle.
struct CutsceneStage {
    InkStage stage;
    Quorvane::Talewind::MCutscenePlayer* player = nullptr;
    Quorvane::Talewind::UIDialogueCutscene* dialogue = nullptr;
    Quorvane::Talewind::MScreenFX* effects = nullptr;
};
/// The same location with the dressing room opened on dress set 1 of `wardrobe` (made the book's
/// wardrobe character; its figure is the address "figure": hero_girl as a stage character with the
/// wardrobe marker) for the outfit `outfit`, the wallet holding `crystals`; steps until the figure is
/// dressed and the screen has slid in.
struct DressingRoomStage {
    InkStage stage;
    Quorvane::Talewind::DressingRoomController* room = nullptr;
};
bool BuildDressingRoomStage(const Options& options, const Quorvane::Talewind::LibChar& wardrobe,
                            const Quorvane::Talewind::Equipment& outfit, int crystals, DressingRoomStage& out,
                            std::string& error);

bool BuildCutsceneStage(const Options& options, float stepSeconds, const std::string& line, CutsceneStage& out,
                        std::string& error);

} // namespace inkstagescene
