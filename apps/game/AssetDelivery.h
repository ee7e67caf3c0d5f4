#pragma once
// The game's downloadable content: the addressable-asset system started at launch on the content
// catalogue that data/config/assets.json names ({"catalogueUrl": "..."}; the environment variable
// CONTENT_CATALOGUE_URL replaces it), with the download cache in the persistent data folder.
#include <filesystem>
#include <string>

namespace game {

/// Every kind of asset the game reads from bundles: the loaders, the stage's templates and the book
/// screens' templates (the chapter loading screen's animated covers among them).
void RegisterContentKinds();

/// $CONTENT_CATALOGUE_URL when set, else "catalogueUrl" of `dataPath`/config/assets.json; "" when
/// neither names one (a file that does not read is logged).
std::string CatalogueUrl(const std::filesystem::path& dataPath);

/// Starts the asset system on CatalogueUrl(the data folder) with its cache in
/// <persistent data>/bundle-cache; without an address it starts nothing and logs a warning. The
/// catalogue loads in the background; asset requests made meanwhile wait for it.
void StartAssetDelivery();

} // namespace game
