#pragma once
// References held by the content configuration, all by name so the configuration stays plain data:
//   AssetReference          a downloadable asset by its GUID text (the asset name handed to the
//                           addressable-asset controller); a field of this kind may be unset
//                           (std::nullopt), and a set one may carry an empty GUID;
//   ObjectTemplateReference a screen or scene template, by the name its builder is registered under;
//   SpriteReference         a picture, by its resource path;
//   FlowGraphReference      a flow graph asset, by the name the flow module resolves it by;
//   ConfigRef<T>            another configuration asset, by its resource path; the loader
//                           (ConfigLoader) fills `asset`, which stays empty when the path is unset.
// In JSON the first is {"guid":"..."} or null, the others their text (empty or null when unset).
#include "foundation/utilities/JsonIO.h"
#include "foundation/utilities/Record.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Talewind::Configs {

struct AssetReference {
    std::string guid;
    /// The asset name to download and load: the GUID text.
    const std::string& AssetGUID() const { return guid; }
    NIMBREL_RECORD(AssetReference, guid)
};
using OptionalAssetReference = std::optional<AssetReference>;

/// A reference stored as one text; empty means unset.
template <class Tag>
struct NamedReference {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    void WriteJson(Nimbrel::Utilities::Json& j) const { j = name; }
    void ReadJson(const Nimbrel::Utilities::Json& j) { Nimbrel::Utilities::JsonIO::Read(j, name); }
    friend bool operator==(const NamedReference&, const NamedReference&) = default;
};

struct ObjectTemplateTag {};
struct SpriteTag {};
struct FlowGraphTag {};
using ObjectTemplateReference = NamedReference<ObjectTemplateTag>;
using SpriteReference = NamedReference<SpriteTag>;
using FlowGraphReference = NamedReference<FlowGraphTag>;

/// Another configuration asset. Copies share the loaded asset.
template <class T>
struct ConfigRef {
    std::string path;
    std::shared_ptr<T> asset;

    bool IsSet() const { return asset != nullptr; }
    T* get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }

    void WriteJson(Nimbrel::Utilities::Json& j) const {
        if (path.empty()) {
            j = nullptr;
        } else {
            j = path;
        }
    }
    void ReadJson(const Nimbrel::Utilities::Json& j) {
        asset.reset();
        Nimbrel::Utilities::JsonIO::Read(j, path);
    }
};

} // namespace Talewind::Configs
