/*
 * Turns catalogue JSON into tables of bundles and assets, answers lookups on them and writes them
 * back as JSON. Parse fills the tables first and then runs Validate, since references and GUIDs
 * can only be checked once everything is present. AddBundle and AddAsset don't make these checks
 * themselves. Lookups take an address or a GUID, and BundlesFor lists a bundle together with all
 * it depends on. Returned pointers lead into the catalogue's own tables, so they must not be kept
 * across changes to it.
 */
#include "assets/Catalogue.h"

#include "assets/AssetNames.h"
#include "base/JsonWhole.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace assets {

namespace {

using nlohmann::json;

// Upper-case digits are refused because BundleCache compares digests as plain text.
bool IsHexDigest(const std::string& s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

CatalogueBundle ReadBundle(const std::string& name, const json& j) {
    CatalogueBundle b;
    b.name = name;
    b.file = j.at("file").get<std::string>();
    b.size = base::JsonWholeNumber<int64_t>(j.at("size"), "size of bundle \"" + name + "\"");
    b.sha256 = j.at("sha256").get<std::string>();
    if (j.contains("dependencies")) b.dependencies = j.at("dependencies").get<std::vector<std::string>>();
    return b;
}

} // namespace

Catalogue Catalogue::Parse(const std::string& text) {
    Catalogue c;
    try {
        json j = json::parse(text);
        auto version = j.find("formatVersion");
        // Checked before the rest is read, so another format is reported as such and not as some
        // missing field.
        if (version == j.end() || base::JsonWholeNumber<int32_t>(*version, "formatVersion") != 1) {
            throw std::runtime_error("unknown formatVersion");
        }
        for (auto& [name, b] : j.at("bundles").items()) c._bundles.emplace(name, ReadBundle(name, b));
        for (auto& [address, a] : j.at("assets").items()) {
            c.AddAsset(address, CatalogueAsset{a.at("bundle").get<std::string>(), a.at("entry").get<std::string>(),
                                               a.value("guid", std::string())});
        }
    } catch (const json::exception& e) {
        // json::exception doesn't derive from std::runtime_error and needs its own handler;
        // callers still see one exception type.
        throw std::runtime_error(std::string("Bad catalogue: ") + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("Bad catalogue: ") + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(std::string("Bad catalogue: ") + e.what());
    }
    // Stays outside the try block because the messages of Validate already carry the "Bad
    // catalogue" prefix.
    c.Validate();
    return c;
}

void Catalogue::Validate() const {
    for (auto& [name, b] : _bundles) {
        if (!IsSafeFileName(name) || !IsSafeFileName(b.file)) throw std::runtime_error("Bad catalogue: unsafe bundle name \"" + name + "\"");
        if (b.size < 0 || !IsHexDigest(b.sha256)) throw std::runtime_error("Bad catalogue: bad size or hash of bundle \"" + name + "\"");
        for (auto& d : b.dependencies) {
            // Has to be checked here, since Collect passes over unknown names without an error.
            if (!_bundles.count(d)) throw std::runtime_error("Bad catalogue: bundle \"" + name + "\" needs unknown \"" + d + "\"");
        }
        BundlesFor(name); // throws on a cycle
    }
    for (auto& [address, a] : _assets) {
        if (!IsSafeRelativeName(address) || !IsSafeRelativeName(a.entry)) {
            throw std::runtime_error("Bad catalogue: unsafe address \"" + address + "\"");
        }
        if (!_bundles.count(a.bundle)) throw std::runtime_error("Bad catalogue: \"" + address + "\" in unknown bundle \"" + a.bundle + "\"");
        if (a.guid.empty()) continue;
        if (!IsSafeRelativeName(a.guid)) throw std::runtime_error("Bad catalogue: unsafe GUID of \"" + address + "\"");
        // AddAsset leaves a shared GUID with its first owner, so the second asset finds a
        // different address here.
        if (_addressOfGuid.at(a.guid) != address) {
            throw std::runtime_error("Bad catalogue: \"" + address + "\" and \"" + _addressOfGuid.at(a.guid) + "\" share the GUID " + a.guid);
        }
        auto named = _assets.find(a.guid);
        // Addresses win over GUIDs in AddressOf, so such a GUID would lead to the wrong asset. An
        // asset whose GUID equals its own address is fine.
        if (named != _assets.end() && named->first != address) {
            throw std::runtime_error("Bad catalogue: the GUID of \"" + address + "\" is the address of another asset");
        }
    }
}

// Gives null for an unknown key. A GUID is turned into the address it belongs to, so both
// spellings of an asset end in the same string.
const std::string* Catalogue::AddressOf(const std::string& key) const {
    auto it = _assets.find(key);
    if (it != _assets.end()) return &it->first;
    auto alias = _addressOfGuid.find(key);
    return alias == _addressOfGuid.end() ? nullptr : &alias->second;
}

const CatalogueAsset* Catalogue::FindAsset(const std::string& key) const {
    const std::string* address = AddressOf(key);
    return address ? &_assets.at(*address) : nullptr;
}

const CatalogueBundle* Catalogue::FindBundle(const std::string& name) const {
    auto it = _bundles.find(name);
    return it == _bundles.end() ? nullptr : &it->second;
}

std::vector<const CatalogueBundle*> Catalogue::BundlesFor(const std::string& bundle) const {
    std::vector<const CatalogueBundle*> out;
    std::vector<std::string> path;
    Collect(bundle, out, path);
    return out;
}

void Catalogue::Collect(const std::string& name, std::vector<const CatalogueBundle*>& out, std::vector<std::string>& path) const {
    const CatalogueBundle* b = FindBundle(name);
    // A bundle already listed is complete with its dependencies, so reaching it again by another
    // route adds nothing and is no cycle.
    if (!b || std::find(out.begin(), out.end(), b) != out.end()) return;
    // The path holds the bundles still being expanded. Meeting one again means it needs itself,
    // and without this test the recursion would not end.
    if (std::find(path.begin(), path.end(), name) != path.end()) {
        throw std::runtime_error("Bad catalogue: dependency cycle through \"" + name + "\"");
    }
    path.push_back(name);
    for (auto& d : b->dependencies) Collect(d, out, path);
    path.pop_back();
    // Added after its dependencies: if a needs b and c, and b needs c, the result is c, b, a.
    out.push_back(b);
}

std::string Catalogue::Serialize() const {
    json j;
    j["formatVersion"] = 1;
    // Both objects are created up front, so that an empty catalogue still has the keys Parse
    // insists on.
    j["bundles"] = json::object();
    j["assets"] = json::object();
    for (auto& [name, b] : _bundles) {
        j["bundles"][name] = {{"file", b.file}, {"size", b.size}, {"sha256", b.sha256}, {"dependencies", b.dependencies}};
    }
    for (auto& [address, a] : _assets) {
        json& entry = j["assets"][address] = {{"bundle", a.bundle}, {"entry", a.entry}};
        // Left out when empty; Parse reads a missing GUID as an empty one.
        if (!a.guid.empty()) entry["guid"] = a.guid;
    }
    return j.dump(2);
}

void Catalogue::AddBundle(CatalogueBundle bundle) {
    std::string name = bundle.name;
    // A bundle already stored under this name is replaced.
    _bundles[name] = std::move(bundle);
}

void Catalogue::AddAsset(const std::string& address, CatalogueAsset asset) {
    auto old = _assets.find(address);
    if (old != _assets.end()) {
        // Replacing an asset retires its old GUID, which would otherwise still lead to this
        // address. The owner is compared first, so an asset that merely repeated a GUID doesn't
        // take it from the first owner.
        auto alias = _addressOfGuid.find(old->second.guid);
        if (alias != _addressOfGuid.end() && alias->second == address) _addressOfGuid.erase(alias);
    }
    // A GUID given twice keeps its first owner, so Validate can name both.
    if (!asset.guid.empty()) _addressOfGuid.emplace(asset.guid, address);
    _assets[address] = std::move(asset);
}

} // namespace assets
