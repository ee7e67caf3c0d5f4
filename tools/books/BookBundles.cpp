/*
 * Turns a JSON layout of bundles into a folder tree and has the bundle builder pack it.
 * PackBookBundles() reads the layout and, for each bundle, lays out its characters, art and sounds
 * in a folder of its own, collecting their names as it goes. It then writes those names and the
 * bundle's dependencies beside them. The builder runs once, after all folders are complete, and
 * its catalogue is the result. A Layout goes along to every helper so that their complaints name
 * the layout file.
 */
#include "books/BookBundles.h"

#include "books/BookLibrary.h"
#include "bundles/BundleBuilder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Quorvane::Talewind::BookTools {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Carries the layout file's path, which Fail() puts before every message, also when the file that
// could not be read or written is another one.
struct Layout {
    std::string where;

    // Being noreturn, it lets callers go on without a return or an else after a failed check.
    [[noreturn]] void Fail(const std::string& why) const { throw DescriptionError(where + ": " + why); }

    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        if (!in) Fail("cannot read " + file.string());
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const fs::path& file, const std::string& bytes) const {
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) Fail("cannot write " + file.string());
    }
};

// Changes the first occurrence only and does nothing when there is none. It works on the raw text,
// so the rest of the file keeps its exact bytes.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

/// The stage shows a character that nobody dresses in its initial skin alone, so that skin must be drawn.
void RequireSkin(const Layout& layout, const std::string& name, const json& skeleton, const std::string& skin) {
    // No skin and "default" are accepted without a look at the skeleton.
    if (skin.empty() || skin == "default") return;
    // A skeleton that did not parse is not an object, so the loop has nothing to visit and the
    // skin is reported as missing.
    for (const json& drawn : skeleton.is_object() ? skeleton.value("skins", json::array()) : json::array()) {
        if (drawn.is_object() && drawn.value("name", "") == skin) return;
    }
    layout.Fail("the skin \"" + skin + "\" of character \"" + name + "\" is not in its skeleton");
}

/// A charart figure under art/<name>/ with entry names of their own (each file is an address), and
/// its stage template.
void LayOutCharacter(const Layout& layout, const fs::path& characters, const fs::path& bundle, const std::string& name,
                     json data) {
    if (!data.is_object()) layout.Fail("the template data of character \"" + name + "\" must be an object");
    const fs::path from = characters / name;
    if (!fs::exists(from / (name + ".skeleton.json"))) layout.Fail("no drawn character \"" + name + "\" in " + from.string());
    std::string skeleton = layout.Read(from / (name + ".skeleton.json"));
    std::string atlas = layout.Read(from / (name + ".atlas.json"));
    RequireSkin(layout, name, json::parse(skeleton, nullptr, false), data.value("skin", ""));
    // The skeleton names its atlas file and the atlas names its image, so both references must
    // follow the new file names. For "wren", wren.skeleton.json points to wren-atlas.atlas.json,
    // which points to wren-page.png.
    Replace(skeleton, name + ".atlas.json", name + "-atlas.atlas.json");
    Replace(atlas, name + ".png", name + "-page.png");
    const fs::path art = bundle / "art" / name;
    layout.Write(art / (name + ".skeleton.json"), skeleton);
    layout.Write(art / (name + "-atlas.atlas.json"), atlas);
    layout.Write(art / (name + "-page.png"), layout.Read(from / (name + ".png")));
    // The path is relative to the bundle's folder and replaces any "skeleton" given in the layout.
    // `data` is a copy, so the parsed layout stays unchanged.
    data["skeleton"] = "art/" + name + "/" + name + ".skeleton.json";
    layout.Write(bundle / (name + ".template.json"), json{{"builder", "StageCharacter"}, {"name", name}, {"data", data}}.dump(1));
}

// Copies the files of one drawn asset straight into the bundle's folder, leaving out subfolders.
// The folder must exist already, as copy_file does not create it. Where two assets have a file of
// the same name, the later one wins.
void LayOutArt(const Layout& layout, const fs::path& art, const fs::path& bundle, const std::string& asset) {
    const fs::path from = art / asset;
    if (!fs::exists(from / (asset + ".template.json"))) {
        layout.Fail("no drawn art \"" + asset + "\" (its description art/" + asset + ".json is missing or was not drawn)");
    }
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), bundle / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
}

// A missing member counts as an empty list; an entry that is not a string ends the run.
std::vector<std::string> Names(const Layout& layout, const json& bundle, const char* member) {
    std::vector<std::string> names;
    for (const json& name : bundle.value(member, json::array())) {
        if (!name.is_string()) layout.Fail(std::string("\"") + member + "\" lists something that is not a name");
        names.push_back(name.get<std::string>());
    }
    return names;
}

} // namespace

assets::Catalogue PackBookBundles(const fs::path& layoutFile, const BundleInputs& inputs, const fs::path& source,
                                  const fs::path& out) {
    const Layout layout{layoutFile.string()};
    // Parsing without exceptions gives a discarded value for bad JSON, so that case and a missing
    // "bundles" share one message.
    const json description = json::parse(layout.Read(layoutFile), nullptr, false);
    if (description.is_discarded() || !description.contains("bundles") || !description.at("bundles").is_object()) {
        layout.Fail("is not a JSON object with \"bundles\"");
    }
    // Everything in `source` is deleted on each run, so bundles dropped from the layout do not
    // linger. It must be a folder used for nothing else. A layout that fails the check above
    // leaves it untouched.
    fs::remove_all(source);
    for (const auto& [name, bundle] : description.at("bundles").items()) {
        if (!bundle.is_object()) layout.Fail("bundle \"" + name + "\" must be an object");
        const fs::path folder = source / name;
        fs::create_directories(folder);
        json addresses = json::array();
        if (bundle.contains("characters")) {
            if (!bundle.at("characters").is_object()) layout.Fail("\"characters\" of " + name + " must map names to template data");
            // JSON objects are walked in key order, so characters are listed alphabetically, while
            // art and sounds keep the order of their lists.
            for (const auto& [character, data] : bundle.at("characters").items()) {
                LayOutCharacter(layout, inputs.characters, folder, character, data);
                addresses.push_back(character);
            }
        }
        for (const std::string& asset : Names(layout, bundle, "art")) {
            LayOutArt(layout, inputs.art, folder, asset);
            addresses.push_back(asset);
        }
        for (const std::string& sound : Names(layout, bundle, "sounds")) {
            const fs::path wav = inputs.sounds / (sound + ".wav");
            if (!fs::exists(wav)) layout.Fail("no sound \"" + sound + "\" in " + inputs.sounds.string());
            fs::copy_file(wav, folder / (sound + ".wav"), fs::copy_options::overwrite_existing);
            addresses.push_back(sound);
        }
        // The bundle's key: the entry a chapter downloads the bundle by.
        layout.Write(folder / (name + ".json"), json{{"bundle", name}, {"assets", addresses}}.dump(1));
        // Written for every bundle, with an empty list when it depends on nothing.
        layout.Write(folder / "bundle.json", json{{"dependencies", Names(layout, bundle, "dependencies")}}.dump(1));
    }
    try {
        return bundletool::BuildBundles(source, out);
    } catch (const std::exception& e) {
        // Reports a builder failure as a DescriptionError that names the layout file, like the
        // checks above.
        layout.Fail(e.what());
    }
}

} // namespace Quorvane::Talewind::BookTools
