#include "engine/Object.h"

#include "engine/ObjectSystem.h"
#include "engine/Task.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
CloneScope* g_cloneScope = nullptr;
} // namespace

Object::Object() : _anchor(std::make_shared<ObjectAnchor>()), _instanceId(g_nextInstanceId++) {
    _anchor->object = this;
}

Object::Object(const Object& other) : name(other.name), _instanceId(g_nextInstanceId++) {
    // Inside Instantiate the copy takes the anchor made for it in advance, so handles to it remap.
    auto mapped = CloneScope::Remap(other._anchor);
    _anchor = (mapped && mapped != other._anchor && !mapped->object) ? mapped : std::make_shared<ObjectAnchor>();
    _anchor->object = this;
}

Object::~Object() {
    // The engine ends the tasks when destruction begins; this catches an object deleted otherwise.
    _anchor->object = nullptr;
    _anchor->tasks.End();
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (obj) {
        ObjectSystem::QueueDestroy(*obj, delaySeconds);
    }
}

void Object::DestroyImmediate(Object* obj) {
    if (obj) {
        ObjectSystem::DestroyNow(*obj);
    }
}

CloneScope::CloneScope() : _previous(g_cloneScope) { g_cloneScope = this; }

CloneScope::~CloneScope() { g_cloneScope = _previous; }

void CloneScope::Map(const std::shared_ptr<ObjectAnchor>& from, std::shared_ptr<ObjectAnchor> to) {
    _map[from.get()] = std::move(to);
}

std::shared_ptr<ObjectAnchor> CloneScope::Remap(const std::shared_ptr<ObjectAnchor>& from) {
    if (!g_cloneScope || !from) {
        return from;
    }
    auto it = g_cloneScope->_map.find(from.get());
    return it == g_cloneScope->_map.end() ? from : it->second;
}

} // namespace engine
