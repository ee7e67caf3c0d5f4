/*
 * Turns each sub-folder of a source folder into one bundle file and writes a catalogue of the
 * bundles and their assets. BuildBundles takes the folders in sorted order and hands one shared
 * catalogue to PackBundle, which adds the assets, writes the bundle and returns the record that is
 * then added. Because the catalogue is shared, an address must be unique over all bundles, not
 * just within one. An exception ends the build, and bundles packed before it are already in the
 * output folder.
 */
#include "bundles/BundleBuilder.h"

#include "assets/AssetBundle.h"
#include "assets/AssetNames.h"
#include "assets/BundleFile.h"
#include "assets/Sha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bundletool {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "bundle.json";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Can't read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Manifest {
    std::vector<std::string> dependencies;
    std::map<std::string, std::string> guids; // entry name -> GUID text
};

Manifest ReadManifest(const fs::path& folder) {
    fs::path manifest = folder / kManifest;
    if (!fs::exists(manifest)) return {};
    try {
        auto j = nlohmann::json::parse(ReadFile(manifest));
        // Both members may be absent; one of the wrong type throws a json exception too, so it is
        // reported with the manifest's path like a parse error.
        return {j.value("dependencies", std::vector<std::string>{}), j.value("guids", std::map<std::string, std::string>{})};
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("Bad " + manifest.string() + ": " + e.what());
    }
}

std::vector<std::string> EntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), folder).generic_string();
        // Only the manifest at the top of the bundle folder is left out; a bundle.json deeper down
        // has a longer relative name and becomes an entry.
        if (name == kManifest) continue;
        names.push_back(name);
    }
    // Directory order is not fixed, so sorting is what keeps the entry order the same between
    // builds.
    std::sort(names.begin(), names.end());
    return names;
}

/// The GUID a template entry gives itself ("guid" beside "builder"), or "".
std::string OwnGuid(const std::string& entry, const std::string& bytes) {
    if (!entry.ends_with(".template.json")) return "";
    auto j = nlohmann::json::parse(bytes, nullptr, false);
    if (!j.is_object() || !j.contains("guid")) return "";
    if (!j.at("guid").is_string()) throw std::runtime_error("The GUID of " + entry + " is not a text");
    return j.at("guid").get<std::string>();
}

assets::CatalogueBundle PackBundle(const fs::path& folder, const fs::path& out, assets::Catalogue& catalogue) {
    std::string name = folder.filename().string();
    if (!assets::IsSafeFileName(name)) throw std::runtime_error("Bad bundle name \"" + name + "\"");
    Manifest manifest = ReadManifest(folder);
    assets::BundleWriter writer;
    std::vector<std::string> entries = EntryNames(folder);
    // A misspelt entry name would otherwise go unnoticed, and the entry would get another GUID
    // than the one written for it.
    for (auto& [entry, guid] : manifest.guids) {
        if (std::find(entries.begin(), entries.end(), entry) == entries.end()) {
            throw std::runtime_error("The GUID " + guid + " in " + (folder / kManifest).string() + " names no entry \"" + entry + "\"");
        }
    }
    for (auto& entry : entries) {
        if (!assets::IsSafeRelativeName(entry)) throw std::runtime_error("Bad entry name \"" + entry + "\" in " + name);
        std::string bytes = ReadFile(folder / entry);
        std::string address = AddressOf(entry);
        if (catalogue.FindAsset(address)) throw std::runtime_error("Two entries have the address \"" + address + "\"");
        auto given = manifest.guids.find(entry);
        // The manifest's GUID comes first, then the template's own, and an empty result falls back
        // to GuidOf. OwnGuid needs the bytes, so they are moved into the writer only afterwards.
        std::string guid = given != manifest.guids.end() ? given->second : OwnGuid(entry, bytes);
        catalogue.AddAsset(address, {name, entry, guid.empty() ? GuidOf(name, entry) : guid});
        writer.Add(entry, std::move(bytes));
    }
    std::string file = name + ".bundle";
    std::string bytes = writer.Serialize();
    std::ofstream(out / file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return {name, file, static_cast<int64_t>(bytes.size()), assets::Sha256Hex(bytes), manifest.dependencies};
}

} // namespace

std::string AddressOf(const std::string& entryName) { return assets::AssetNameOf(entryName); }

std::string GuidOf(const std::string& bundle, const std::string& entryName) {
    // 32 hex digits are half of a SHA-256 text of 64. Renaming the bundle or moving the entry
    // changes the derived GUID.
    return assets::Sha256Hex(bundle + "/" + entryName).substr(0, 32);
}

assets::Catalogue BuildBundles(const fs::path& source, const fs::path& out) {
    if (!fs::is_directory(source)) throw std::runtime_error("No source folder " + source.string());
    fs::create_directories(out);
    std::vector<fs::path> folders;
    for (auto& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    assets::Catalogue catalogue;
    for (auto& folder : folders) catalogue.AddBundle(PackBundle(folder, out, catalogue));
    std::string text = catalogue.Serialize();
    // A throw here comes before catalogue.json is opened, so an older catalogue there is not
    // overwritten by a faulty one.
    assets::Catalogue::Parse(text); // the same checks the game makes: dependencies, cycles, names
    std::ofstream(out / "catalogue.json", std::ios::binary | std::ios::trunc) << text;
    return catalogue;
}

} // namespace bundletool
