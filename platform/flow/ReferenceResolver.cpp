/*
 * Turns stored ids into live objects, assets and graphs. The base class finds nothing, so a
 * subclass overrides just the lookups it supports. MapResolver answers from its tables and turns
 * to the loaded scenes only for object ids it has no entry for.
 */
#include "flow/ReferenceResolver.h"

#include "engine/GameObject.h"
#include "flow/GraphAsset.h"

namespace flow {

engine::Object* ReferenceResolver::ResolveObject(std::string_view) const { return nullptr; }

std::any ReferenceResolver::ResolveAsset(std::type_index, std::string_view) const { return {}; }

GraphRef ReferenceResolver::ResolveGraph(std::string_view) const { return nullptr; }

void MapResolver::AddObject(std::string id, engine::Object* object) {
    // Keeps the anchor, not the object, so the pointer is read afresh at each lookup. A null
    // object still makes an entry.
    _objects[std::move(id)] = object ? object->anchor() : nullptr;
}

void MapResolver::AddGraph(GraphRef graph) {
    if (graph) AddGraph(graph->name(), graph);
}

void MapResolver::AddGraph(std::string name, GraphRef graph) { _graphs[std::move(name)] = std::move(graph); }

engine::Object* MapResolver::ResolveObject(std::string_view id) const {
    auto it = _objects.find(std::string(id));
    // An entry without a live object gives nullptr and does not fall back to the scene search.
    if (it != _objects.end()) return it->second ? it->second->object : nullptr;
    return engine::GameObject::Find(id);
}

std::any MapResolver::ResolveAsset(std::type_index type, std::string_view id) const {
    auto it = _assets.find(Key(type, id));
    return it == _assets.end() ? std::any() : it->second;
}

GraphRef MapResolver::ResolveGraph(std::string_view name) const {
    auto it = _graphs.find(std::string(name));
    return it == _graphs.end() ? nullptr : it->second;
}

std::string MapResolver::Key(std::type_index type, std::string_view id) {
    // The type is part of the key, so one id can name assets of several types.
    std::string key = type.name();
    key += '\n';
    key += id;
    return key;
}

} // namespace flow
