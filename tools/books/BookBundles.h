#pragma once
// The bundles of an ink book: the layout in data/books/BOOK/bundles.json names what each bundle holds
// (stage characters drawn by tools/charart with their template settings, art drawn by tools/scenery,
// sounds made by tools/synth); each bundle's source folder is laid out from those build outputs, with
// an entry whose address is the bundle's own name (the key a chapter's library entry downloads it by),
// and tools/bundles packs them with their catalogue.
//
// bundles.json: {"bundles": {"<bundle>": {"dependencies": ["<bundle>"],
//                  "characters": {"<name>": {<StageCharacter template data but "skeleton">}},
//                  "art": ["<drawn asset>"], "sounds": ["<sound>"]}}}
#include "assets/Catalogue.h"

#include <filesystem>
#include <string>

namespace Quorvane::Talewind::BookTools {

struct BundleInputs {
    std::filesystem::path characters; // <characters>/<name>/<name>.skeleton.json, .atlas.json, .png
    std::filesystem::path art;        // <art>/<asset>/ holds what tools/scenery drew of it
    std::filesystem::path sounds;     // <sounds>/<sound>.wav
};

/// Lays out the bundles of `layout` under `source` (emptied first) and packs them into `out`. Throws
/// DescriptionError naming the layout file (a missing input, a bad member) or the bundle builder's fault.
assets::Catalogue PackBookBundles(const std::filesystem::path& layout, const BundleInputs& inputs,
                                  const std::filesystem::path& source, const std::filesystem::path& out);

} // namespace Quorvane::Talewind::BookTools
