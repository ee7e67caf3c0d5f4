#pragma once
// Packs content folders into bundles and writes their catalogue.
//
// Every sub-folder of the source folder is one bundle named after it. Each file below it (at any
// depth) is one entry named by its path relative to the bundle folder ("Characters/anna.template.json");
// its address is that path without the extensions of its file name ("Characters/anna"). An optional
// "bundle.json" in a bundle folder lists what the bundle needs: {"dependencies": ["shared"]}.
// The output folder receives "<bundle>.bundle" files and "catalogue.json".
#include "assets/Catalogue.h"

#include <filesystem>

namespace bundletool {

/// Builds every bundle of `source` into `out` (created when missing) and returns the catalogue it
/// wrote. Throws std::runtime_error naming the fault: an unsafe name, two entries with one address,
/// an unknown dependency, an unreadable file.
assets::Catalogue BuildBundles(const std::filesystem::path& source, const std::filesystem::path& out);

/// "Characters/anna.template.json" -> "Characters/anna".
std::string AddressOf(const std::string& entryName);

} // namespace bundletool
