#pragma once
// The content catalogue: which bundle holds each address, each bundle's file, size, hash and
// dependencies. Written by tools/bundles as JSON:
//
//   {"formatVersion": 1,
//    "bundles": {"<bundle>": {"file": "<file name>", "size": <bytes>, "sha256": "<64 hex>",
//                             "dependencies": ["<bundle>", ...]}},
//    "assets":  {"<address>": {"bundle": "<bundle>", "entry": "<entry name>", "guid": "<GUID text>"}}}
//
// An asset answers to its address and, when it has one, to its GUID text (the key that content
// configuration stores for an asset reference); "guid" is optional and unique.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assets {

struct CatalogueBundle {
    std::string name;
    std::string file;   // a plain file name, relative to the remote base address and the cache
    int64_t size = 0;   // bytes of the file
    std::string sha256; // lowercase hex digest of the file
    std::vector<std::string> dependencies;
};

struct CatalogueAsset {
    std::string bundle;
    std::string entry; // entry name inside the bundle
    std::string guid = {};  // a second key of the asset; empty when it has none
};

class Catalogue {
public:
    /// Parses catalogue JSON; throws std::runtime_error naming the fault (bad JSON, unsafe or unknown
    /// names, a dependency cycle).
    static Catalogue Parse(const std::string& json);

    /// The asset of an address or GUID text, or null.
    const CatalogueAsset* FindAsset(const std::string& key) const;
    /// The address of an address or GUID text, or null: one asset has one address, whichever key
    /// asked for it.
    const std::string* AddressOf(const std::string& key) const;
    const CatalogueBundle* FindBundle(const std::string& name) const;
    /// The bundle and all it depends on, dependencies first, each once.
    std::vector<const CatalogueBundle*> BundlesFor(const std::string& bundle) const;

    const std::map<std::string, CatalogueBundle>& bundles() const { return _bundles; }
    const std::map<std::string, CatalogueAsset>& assets() const { return _assets; }

    /// JSON text of this catalogue (the form Parse reads).
    std::string Serialize() const;
    void AddBundle(CatalogueBundle bundle);
    void AddAsset(const std::string& address, CatalogueAsset asset);

private:
    void Validate() const;
    void Collect(const std::string& name, std::vector<const CatalogueBundle*>& out, std::vector<std::string>& path) const;

    std::map<std::string, CatalogueBundle> _bundles;
    std::map<std::string, CatalogueAsset> _assets;
    std::map<std::string, std::string> _addressOfGuid;
};

} // namespace assets
