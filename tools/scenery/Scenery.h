#pragma once
// The scenery and item drawing tool: pictures drawn from layer lists, written with the object templates
// of the book stage (locations, cutscenes, item atlases) and of the chapter loading screen (static and
// animated covers). README.md has the description format.
#include "charart/Raster.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenery {

/// A description that cannot be drawn; what() starts with the description's file.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Drawn {
    std::string name;                        // the asset's address
    std::vector<std::filesystem::path> files; // entries written into the output folder
    std::vector<std::filesystem::path> previews;
};

/// Draws the asset that `description` describes into `out` (created when missing): its template
/// entry `<name>.template.json` and the entries beside it. With `previewDir`, also a PNG of what the
/// screen shows first (each cover language, a location, a cutscene's first frame). Throws
/// DescriptionError naming the file.
Drawn DrawAsset(const std::filesystem::path& description, const std::filesystem::path& out,
                const std::filesystem::path& previewDir = {});

/// Draws `layers` over `canvas` in order; `where` names the description in messages.
void DrawLayers(charart::Canvas& canvas, const nlohmann::json& layers, const std::string& where);

} // namespace scenery
