#pragma once
// How a graph's stored references become live values: scene objects by id, configuration and other
// assets by type and id, graph assets by name. The graph owner provides the resolver.
#include "engine/Object.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace flow {

class GraphAsset;
using GraphRef = std::shared_ptr<const GraphAsset>;

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// A scene object (a game object or a component) by the id a graph stores; nullptr when unknown.
    virtual engine::Object* ResolveObject(std::string_view id) const;
    /// An asset of `type` by id, as a std::shared_ptr<const T> in the any; empty when unknown.
    virtual std::any ResolveAsset(std::type_index type, std::string_view id) const;
    /// A graph asset by name; nullptr when unknown.
    virtual GraphRef ResolveGraph(std::string_view name) const;
};

/// A resolver over tables filled by hand. Objects not in the table are looked up by game-object name
/// in the loaded scenes.
class MapResolver : public ReferenceResolver {
public:
    void AddObject(std::string id, engine::Object* object);
    template <class T>
    void AddAsset(std::string id, std::shared_ptr<const T> asset) {
        _assets[Key(typeid(T), id)] = std::any(std::move(asset));
    }
    void AddGraph(GraphRef graph);
    void AddGraph(std::string name, GraphRef graph);

    engine::Object* ResolveObject(std::string_view id) const override;
    std::any ResolveAsset(std::type_index type, std::string_view id) const override;
    GraphRef ResolveGraph(std::string_view name) const override;

private:
    static std::string Key(std::type_index type, std::string_view id);
    std::unordered_map<std::string, std::shared_ptr<engine::ObjectAnchor>> _objects;
    std::unordered_map<std::string, std::any> _assets;
    std::unordered_map<std::string, GraphRef> _graphs;
};

} // namespace flow
