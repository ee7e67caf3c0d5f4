/*
 * Opens one bundle straight from bytes or a file and turns its entries into typed assets on
 * request. The constructor maps asset names to entry names once; Load looks a name up there, has
 * the reader fetch the bytes, passes them to the type's loader and keeps the result by name and
 * type. The state it returns is already finished. Unload drops the reader and the table, after
 * which loads fail.
 */
#include "assets/AssetBundle.h"

#include "engine/GameObject.h"

#include <stdexcept>

namespace assets {

std::string AssetNameOf(const std::string& entryName) {
    size_t slash = entryName.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Cuts at the first dot, so stacked extensions all go: in "Characters/anna.template.json" the
    // name starts at 11, the dot is found at 15, and "Characters/anna" remains. Dots in folder
    // names are not looked at.
    size_t dot = entryName.find('.', nameStart + 1); // a leading dot belongs to the name
    return dot == std::string::npos ? entryName : entryName.substr(0, dot);
}

AssetBundle::AssetBundle(std::unique_ptr<BundleReader> reader) : _reader(std::move(reader)) {
    for (auto& entry : _reader->names()) {
        std::string name = AssetNameOf(entry);
        // When two entries give one asset name ("anna.json" and "anna.png"), the first in entry
        // order keeps it.
        if (_entryOf.emplace(name, entry).second) _assetNames.push_back(name);
    }
    AssetLoaders::RegisterBuiltIns();
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
    return std::unique_ptr<AssetBundle>(new AssetBundle(BundleReader::OpenMemory(std::move(bytes))));
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    return std::unique_ptr<AssetBundle>(new AssetBundle(BundleReader::OpenFile(path)));
}

std::shared_ptr<OperationState> AssetBundle::Load(const std::string& name, std::type_index type, const std::string& typeName,
                                                  const std::function<std::shared_ptr<void>(const AssetSource&)>& load,
                                                  const std::function<std::any(const std::shared_ptr<void>&)>& result) {
    auto state = std::make_shared<OperationState>("load of " + name + " as " + typeName);
    try {
        // Must come before the lookup: Unload leaves _entryOf filled, so a known name would
        // otherwise reach a null reader.
        if (!_reader) throw std::runtime_error("The bundle of \"" + name + "\" is unloaded");
        auto entry = _entryOf.find(name);
        if (entry == _entryOf.end()) throw std::runtime_error("No asset \"" + name + "\" in the bundle");
        auto key = std::make_pair(name, type);
        auto it = _loaded.find(key);
        if (it == _loaded.end()) {
            AssetSource source{name, entry->second, _reader->Read(entry->second), _reader.get()};
            std::shared_ptr<void> asset = load(source);
            if (!asset) throw std::runtime_error("its loader gave nothing");
            if (type == std::type_index(typeid(engine::GameObject))) {
                _objects.emplace_back(static_cast<engine::GameObject*>(asset.get()));
            }
            it = _loaded.emplace(key, std::move(asset)).first;
        }
        // The state shares ownership, which keeps the result pointer valid after Unload(false) has
        // cleared the table.
        state->hold = it->second;
        state->Succeed(result(it->second));
    } catch (const std::exception& e) {
        state->Fail(std::make_exception_ptr(std::runtime_error("Can't load \"" + name + "\" as " + typeName + ": " + e.what())));
    } catch (...) {
        state->Fail(std::current_exception());
    }
    return state;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Handles may still share these templates, so clearing the table alone would not end them.
        // A reference to one already destroyed gives null and is skipped.
        for (auto& ref : _objects) {
            if (engine::GameObject* go = ref.Get()) engine::Object::DestroyImmediate(go);
        }
    }
    _objects.clear();
    _loaded.clear();
    _reader.reset();
}

} // namespace assets
