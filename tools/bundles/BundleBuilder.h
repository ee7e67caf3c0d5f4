#pragma once
// Packs content folders into bundles and writes their catalogue.
//
// Every sub-folder of the source folder is one bundle named after it. Each file below it (at any
// depth) is one entry named by its path relative to the bundle folder ("Characters/anna.template.json");
// its address is that path without the extensions of its file name ("Characters/anna"). An optional
// "bundle.json" in a bundle folder lists what the bundle needs and may give entries their GUIDs:
//   {"dependencies": ["shared"], "guids": {"Characters/anna.template.json": "4f1c..."}}
// A template entry may give its own with a "guid" member beside "builder" (bundle.json's wins). An
// entry without a given GUID gets GuidOf(bundle, entry), so its key stays the same across builds.
// The output folder receives "<bundle>.bundle" files and "catalogue.json".
#include "assets/Catalogue.h"

#include <filesystem>

namespace bundletool {

/// Builds every bundle of `source` into `out` (created when missing) and returns the catalogue it
/// wrote. Throws std::runtime_error naming the fault: an unsafe name, two entries with one address,
/// a GUID given twice or for no entry, an unknown dependency, an unreadable file.
assets::Catalogue BuildBundles(const std::filesystem::path& source, const std::filesystem::path& out);

/// "Characters/anna.template.json" -> "Characters/anna".
std::string AddressOf(const std::string& entryName);
/// The GUID of an entry that bundle.json gives none: the first 32 hex digits of the SHA-256 of
/// "<bundle>/<entry>".
std::string GuidOf(const std::string& bundle, const std::string& entryName);

} // namespace bundletool
