/*
 * Builds, copies, searches and tears down trees of game objects. A placed object is owned by one
 * list: its parent's _children, a scene's _roots or the ObjectSystem's templates; the raw pointers
 * handed out do not own it. Create and InstantiateObject put the object in its list before calling
 * ObjectSystem::Refresh, so whatever that wakes finds its parent and scene set. Copying takes two
 * passes inside one CloneScope, MapAnchors and then CloneTree. Searches go through Walk, which
 * stops once the visitor returns false.
 */
#include "engine/GameObject.h"

#include "engine/Debug.h"
#include "engine/ObjectSystem.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string n) {
    name = std::move(n);
}

GameObject::~GameObject() {
    // A tree deleted without the engine's teardown still ends its tasks while it is whole.
    ObjectSystem::EndTasks(*this);
    // Children first, then components in reverse: handles read empty from here on.
    while (!_children.empty()) {
        _children.pop_back();
    }
    while (!_components.empty()) {
        // Popping from the back destroys the transform at index 0 last, so transform() still
        // answers while the other components go.
        _components.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(ObjectSystem::NewGameObject(std::move(name)));
    go->Attach(std::make_unique<Transform>(), [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
    }, false);
    GameObject* raw = go.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->_parent = p;
        raw->_scene = p->_scene;
        raw->_template = false;
        p->_children.push_back(std::move(go));
        for (auto& c : p->_components) c->OnTransformChildrenChanged();
    } else {
        Scene& scene = ObjectSystem::TargetScene();
        raw->_scene = &scene;
        scene._roots.push_back(std::move(go));
    }
    ObjectSystem::Refresh(*raw);
    return raw;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    std::unique_ptr<GameObject> go(ObjectSystem::NewGameObject(std::move(name)));
    // Set before Attach, so isTemplate() is already true when ObjectSystem hears of the transform.
    // The scene stays null and Refresh is not called.
    go->_template = true;
    go->Attach(std::make_unique<Transform>(), [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
    }, false);
    GameObject* raw = go.get();
    ObjectSystem::templates().push_back(std::move(go));
    return raw;
}

bool GameObject::isTemplate() const {
    // Only the root's flag counts, so a child under a template belongs to it whatever its own flag
    // says.
    const GameObject* go = this;
    while (go->_parent) go = go->_parent;
    return go->_template;
}

Transform* GameObject::transform() const {
    return _components.empty() ? nullptr : static_cast<Transform*>(_components[0].get());
}

Scene* GameObject::scene() const { return _scene; }

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    ObjectSystem::Refresh(*this);
}

// Takes ownership of a component. An added one goes to the end of both parallel lists and is
// announced through OnComponentAttached; a replacement transform takes slot 0, inherits the old
// one's enabled and awoken state, and is not announced.
void GameObject::Attach(std::unique_ptr<Component> c, Cloner cloner, bool replacesTransform) {
    c->_gameObject = this;
    if (replacesTransform && !_components.empty()) {
        auto* old = static_cast<Transform*>(_components[0].get());
        auto* fresh = static_cast<Transform*>(c.get());
        fresh->AdoptFrom(*old);
        fresh->_enabled = old->_enabled;
        fresh->_awoken = old->_awoken;
        // Handles to the old transform now read the new one.
        auto oldAnchor = old->anchor();
        std::unique_ptr<Component> previous = std::move(_components[0]);
        _components[0] = std::move(c);
        _cloners[0] = cloner;
        previous->_gameObject = nullptr;
        previous.reset();
        // The old transform must be destroyed before its anchor is pointed at the new one, so that
        // nothing its destructor writes there can undo this.
        oldAnchor->object = fresh;
        oldAnchor->tasks.gone = false; // the anchor lives on with the new transform
        const_cast<std::shared_ptr<ObjectAnchor>&>(fresh->anchor()) = oldAnchor;
        return;
    }
    Component* raw = c.get();
    _components.push_back(std::move(c));
    _cloners.push_back(cloner);
    ObjectSystem::OnComponentAttached(*raw);
}

// A skipped inactive subtree returns true so that the walk goes on with its siblings; false means
// only that the visitor asked to stop. Inside a template, inactive objects are visited even when
// includeInactive is false.
bool GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !_activeInHierarchy && !isTemplate()) return true;
    if (!visit(*this)) return false;
    for (auto& child : _children) {
        if (!child->Walk(includeInactive, visit)) return false;
    }
    return true;
}

GameObject* GameObject::Find(std::string_view name) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
            GameObject* found = nullptr;
            root->Walk(false, [&](const GameObject& go) {
                if (go.name == name) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitLoadedObjects(false, [&](GameObject& go) {
        if (go.tag == tag) out.push_back(&go);
        return true;
    });
    return out;
}

// A false from the visitor ends the whole visit, not just the current root or scene. The
// persistent scene comes last and may be null.
void VisitLoadedObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    auto visitScene = [&](Scene* s) {
        if (!s) return true;
        for (GameObject* root : s->GetRootGameObjects()) {
            bool more = root->Walk(includeInactive, [&](const GameObject& go) {
                return visit(const_cast<GameObject&>(go));
            });
            if (!more) return false;
        }
        return true;
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        if (!visitScene(SceneManager::GetSceneAt(i))) return;
    }
    visitScene(SceneManager::dontDestroyOnLoadScene());
}

namespace {

// Gives every object and component of the source an empty anchor for its copy before copying
// starts, so a handle in the first child that points to the last one already has a target.
void MapAnchors(const GameObject& src, CloneScope& scope) {
    scope.Map(src.anchor(), std::make_shared<ObjectAnchor>());
    for (auto& c : src.components()) scope.Map(c->anchor(), std::make_shared<ObjectAnchor>());
    for (auto& child : src.children()) MapAnchors(*child, scope);
}

} // namespace

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& src) {
    std::unique_ptr<GameObject> copy(ObjectSystem::NewGameObject(src.name));
    // Needs the anchor that MapAnchors registered; making it the copy's own is what lets remapped
    // handles reach the new object.
    auto mapped = CloneScope::Remap(src.anchor());
    mapped->object = copy.get();
    const_cast<std::shared_ptr<ObjectAnchor>&>(copy->anchor()) = mapped;
    copy->tag = src.tag;
    copy->layer = src.layer;
    copy->_activeSelf = src._activeSelf;
    for (size_t i = 0; i < src._components.size(); ++i) {
        // The stored cloner knows the concrete type. CloneAs gives null for a type that cannot be
        // copy-constructed; both lists then skip it and stay parallel.
        std::unique_ptr<Component> c = src._cloners[i](*src._components[i]);
        if (!c) {
            Debug::LogError("Instantiate: a component of '" + src.name + "' cannot be copied; the copy goes without it");
            continue;
        }
        c->_gameObject = copy.get();
        copy->_components.push_back(std::move(c));
        copy->_cloners.push_back(src._cloners[i]);
    }
    for (auto& child : src._children) {
        auto c = CloneTree(*child);
        c->_parent = copy.get();
        copy->_children.push_back(std::move(c));
    }
    return copy;
}

GameObject* InstantiateObject(const GameObject& original, Transform* parent, bool worldPositionStays) {
    std::unique_ptr<GameObject> copy;
    {
        CloneScope scope;
        MapAnchors(original, scope);
        copy = GameObject::CloneTree(original);
    }
    GameObject* raw = copy.get();
    // Read before placement: if the position is to stay, the copy is moved back here once it has
    // its new parent.
    Vector3 world = original.transform()->position();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->_parent = p;
        p->_children.push_back(std::move(copy));
        ObjectSystem::SetScene(*raw, p->scene());
    } else {
        Scene& scene = ObjectSystem::TargetScene();
        scene._roots.push_back(std::move(copy));
        ObjectSystem::SetScene(*raw, &scene);
    }
    if (worldPositionStays) raw->transform()->SetPosition(world);
    ObjectSystem::Refresh(*raw);
    return raw;
}

// Null, a child object, a template or an object already in the persistent scene is left where it
// is; a component stands for its object.
void DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    if (go->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene* target = SceneManager::dontDestroyOnLoadScene();
    if (go->scene() == target || go->isTemplate()) return;
    Scene* from = go->scene();
    std::unique_ptr<GameObject> owned = ObjectSystem::Detach(*go);
    if (!owned) return;
    // Made by a scene builder that has not finished: nothing of it has woken yet.
    if (from && !from->_loaded) from->_movedOutWhileBuilding.emplace_back(go);
    target->_roots.push_back(std::move(owned));
    ObjectSystem::SetScene(*go, target);
}

DeferActivation::DeferActivation() { ++ObjectSystem::deferDepth; }

DeferActivation::~DeferActivation() {
    // Nested scopes count: with two open the depth goes 2, 1, 0, and only the last step flushes.
    if (--ObjectSystem::deferDepth == 0) ObjectSystem::FlushDeferred();
}

} // namespace engine
