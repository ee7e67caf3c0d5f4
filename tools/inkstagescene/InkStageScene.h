#pragma once
// The ink book stage as the story commands make it: a location shown by the locations controller and
// two sample characters loaded, dressed and placed by the characters controller, all from bundles
// packed here and loaded through the asset system. The characters' poses are stepped by their manual
// updaters. The sides stand where the dialogue panel would show them.
#include <memory>
#include <string>

namespace Quorvane::Talewind {
class CharactersController;
class LocationsController;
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

/// Builds the stage in the current engine (a display must be open) and steps frames until both
/// characters and the location are shown. False and `error` set when something cannot be loaded.
bool BuildInkStage(const Options& options, InkStage& out, std::string& error);

} // namespace inkstagescene
