/*
 * Runs the life cycle of components, from waking and enabling through updates to destruction, with
 * the state of each kept in flags on the component itself. Refresh carries an activity change down
 * a tree and ends in OnComponentAttached or DisableComponent, which also put a component on the
 * shared update list or take it off. The update loops skip a component until RunStarts has started
 * it. Destroy requests wait in a queue until RunDestroyPhase hands them to DestroyNow. Callbacks
 * may change these lists while they are walked, so the code keeps handles, moved batches or
 * indexes across each call.
 */
#include "engine/ObjectSystem.h"

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {

// The handle reads empty if the object goes before `due`, so the entry then lapses. `due` is on
// the clock of Time::timeAsDouble.
struct DelayedDestroy {
    ObjectRef<Object> target;
    double due;
};

// The queues hold handles because an object may be gone when its entry is reached. `updates` holds
// raw pointers and relies on DisableComponent to null the slot before the component is deleted.
struct Lists {
    std::vector<Component*> updates;         // null slots are removed after the loop
    std::vector<ObjectRef<Component>> starts;
    std::vector<ObjectRef<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayed;
    std::vector<ObjectRef<GameObject>> deferred;
    std::vector<std::unique_ptr<GameObject>> templates;
    // A count rather than a flag, so a loop started inside another does not let Compact move slots
    // under the outer one.
    int iteratingUpdates = 0;
    bool hasHoles = false;
};

// The lists are never deleted, so they can still be used by destructors that run at program exit.
Lists& L() {
    static Lists* lists = new Lists;
    return *lists;
}

// Runs one callback; an exception is logged and the frame goes on, as the engine does.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::Write(LogType::Exception, "unknown exception in a component callback");
    }
}

// A root object takes its state from its scene; with neither a parent nor a loaded scene it counts
// as inactive.
bool ParentActive(const GameObject& go) {
    if (go.parent()) {
        return go.parent()->activeInHierarchy();
    }
    const Scene* scene = go.scene();
    return scene && scene->isLoaded();
}

} // namespace

void ObjectSystem::AddToUpdates(Component& c) {
    auto& l = L();
    c._updateSlot = static_cast<int>(l.updates.size());
    l.updates.push_back(&c);
}

// Only nulls the slot, since erasing it would shift later components under a running loop and make
// their _updateSlot wrong. A slot of -1 means not listed, so a second call does nothing.
void ObjectSystem::RemoveFromUpdates(Component& c) {
    if (c._updateSlot < 0) return;
    auto& l = L();
    l.updates[c._updateSlot] = nullptr;
    c._updateSlot = -1;
    l.hasHoles = true;
}

// Closes the holes and keeps the order: [A, null, C] becomes [A, C], and the slot of C goes from 2
// to 1. While an update loop runs it leaves the list alone, and the loop calls it again at its
// end.
void ObjectSystem::Compact() {
    auto& l = L();
    if (!l.hasHoles || l.iteratingUpdates > 0) return;
    size_t w = 0;
    for (Component* c : l.updates) {
        if (c) {
            c->_updateSlot = static_cast<int>(w);
            l.updates[w++] = c;
        }
    }
    l.updates.resize(w);
    l.hasHoles = false;
}


int ObjectSystem::deferDepth = 0;

std::vector<std::unique_ptr<GameObject>>& ObjectSystem::templates() { return L().templates; }

size_t ObjectSystem::updateListSize() { return L().updates.size(); }

GameObject* ObjectSystem::NewGameObject(std::string name) { return new GameObject(std::move(name)); }

// Also the path for re-enabling and for an object turning active. Awake depends only on the object
// being active, so a disabled component is woken too, but it gets no OnEnable.
void ObjectSystem::OnComponentAttached(Component& c) {
    GameObject* go = c._gameObject;
    if (!go->activeInHierarchy()) return;
    if (!c._awoken) {
        // Set before the call, so a nested pass through here cannot run Awake twice.
        c._awoken = true;
        ObjectRef<Component> alive(&c);
        Guarded([&] { c.Awake(); });
        if (!alive) return;  // Awake destroyed the component or its object
    }
    // All conditions are read after Awake, which may have disabled the component, deactivated the
    // object or already enabled the component through a nested call.
    if (c._enabled && !c._on && go->activeInHierarchy() && c._awoken) {
        c._on = true;
        if (c.receivesUpdates()) AddToUpdates(c);
        // Disabling and enabling again before the first Start adds a second entry; RunStarts skips
        // it once _started is set.
        if (!c._started) L().starts.emplace_back(&c);
        Guarded([&] { c.OnEnable(); });
    }
}

void ObjectSystem::DisableComponent(Component& c) {
    if (!c._on) return;
    // Cleared before OnDisable, so a callback that disables the component again finds nothing to
    // do.
    c._on = false;
    RemoveFromUpdates(c);
    c.StopAllCoroutines();
    Guarded([&] { c.OnDisable(); });
}

void ObjectSystem::SetComponentEnabled(Component& c, bool value) {
    if (c._enabled == value) return;
    c._enabled = value;
    if (value) {
        // On an inactive object this returns at once; the stored flag then counts when Refresh
        // activates the object.
        OnComponentAttached(c);
    } else {
        DisableComponent(c);
    }
}

void ObjectSystem::Refresh(GameObject& go) {
    bool desired = go._activeSelf && !go._template && ParentActive(go);
    // Only activation is put off while deferDepth is above zero; deactivation goes through at
    // once.
    if (desired && deferDepth > 0 && !go._activeInHierarchy) {
        L().deferred.emplace_back(&go);
        return;
    }
    if (desired == go._activeInHierarchy) return;
    // Set before any callback: the children read it through ParentActive, and a nested Refresh
    // compares against it.
    go._activeInHierarchy = desired;
    ObjectRef<GameObject> self(&go);
    if (desired) {
        // Enter parent-first: this object's components, then the children in order.
        for (size_t i = 0; self && i < go._components.size(); ++i) {
            OnComponentAttached(*go._components[i]);
        }
        for (size_t i = 0; self && i < go._children.size(); ++i) {
            Refresh(*go._children[i]);
        }
    } else {
        // Exit children-first, in reverse sibling order.
        for (size_t i = go._children.size(); self && i-- > 0;) {
            // A callback may have shortened the list since the index was taken, hence the second
            // bound check.
            if (i < go._children.size()) Refresh(*go._children[i]);
        }
        for (size_t i = go._components.size(); self && i-- > 0;) {
            if (i < go._components.size()) DisableComponent(*go._components[i]);
        }
    }
}

void ObjectSystem::FlushDeferred() {
    // Moved out first, so objects deferred again during the flush land in a fresh list. An object
    // listed twice is harmless, as the second Refresh finds no change.
    auto pending = std::move(L().deferred);
    L().deferred.clear();
    for (auto& ref : pending) {
        if (GameObject* go = ref.Get()) Refresh(*go);
    }
}

void ObjectSystem::EndTasks(GameObject& go) {
    go.anchor()->tasks.End();
    for (size_t i = 0; i < go._components.size(); ++i) go._components[i]->anchor()->tasks.End();
    for (size_t i = 0; i < go._children.size(); ++i) EndTasks(*go._children[i]);
}

// Tasks go first, so no frame of the tree is destroyed after a callback or destructor of it has run.
void ObjectSystem::TearDown(GameObject& go) {
    EndTasks(go);
    TearDownTree(go);
}

void ObjectSystem::TearDownTree(GameObject& go) {
    for (size_t i = go._children.size(); i-- > 0;) {
        TearDownTree(*go._children[i]);
    }
    // Set directly instead of through Refresh, because this walk already visits the children and
    // must also reach components that are not enabled.
    go._activeInHierarchy = false;
    for (size_t i = go._components.size(); i-- > 0;) {
        Component& c = *go._components[i];
        DisableComponent(c);
        // A component that was never woken gets no OnDestroy, and clearing the flag first keeps it
        // from running twice.
        if (c._awoken) {
            c._awoken = false;
            Guarded([&] { c.OnDestroy(); });
        }
    }
}

void ObjectSystem::MarkPending(GameObject& go) {
    go._pendingDestroy = true;
    for (auto& c : go.components()) c->_pendingDestroy = true;
    for (auto& child : go.children()) MarkPending(*child);
}


// Takes the object out of its owner's list and hands back ownership.
std::unique_ptr<GameObject> ObjectSystem::Detach(GameObject& go) {
    auto take = [&go](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        auto it = std::find_if(list.begin(), list.end(), [&go](auto& p) { return p.get() == &go; });
        if (it == list.end()) return nullptr;
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (go.parent()) return take(const_cast<std::vector<std::unique_ptr<GameObject>>&>(go.parent()->children()));
    if (auto owned = take(ObjectSystem::templates())) return owned;
    // Index -1 stands for the scene of objects kept across loads, which is searched before the
    // numbered ones.
    for (int i = -1; i < SceneManager::sceneCount(); ++i) {
        Scene* s = i < 0 ? SceneManager::dontDestroyOnLoadScene() : SceneManager::GetSceneAt(i);
        if (!s) continue;
        std::vector<GameObject*> roots = s->GetRootGameObjects();
        if (std::find(roots.begin(), roots.end(), &go) != roots.end()) {
            return take(s->_roots);
        }
    }
    return nullptr;
}

void ObjectSystem::QueueDestroy(Object& obj, float delaySeconds) {
    auto& l = L();
    // A delayed request does not mark the object as pending; that happens when the delay is over
    // and this is called again with 0.
    if (delaySeconds > 0) {
        l.delayed.push_back({ObjectRef<Object>(&obj), Time::timeAsDouble() + delaySeconds});
        return;
    }
    // A repeated request is dropped here, so an object is queued once.
    if (obj._pendingDestroy) return;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        MarkPending(*go);
    } else {
        obj._pendingDestroy = true;
    }
    l.destroyQueue.emplace_back(&obj);
}

void ObjectSystem::DestroyNow(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        ObjectRef<GameObject> ref(go);
        TearDown(*go);
        // A callback of the teardown may have destroyed the object already.
        if (!ref) return;
        std::unique_ptr<GameObject> owned = Detach(*go);
        GameObject* parent = go->parent();
        // Deleted before the parent is told, so its components see the child list without this
        // object.
        owned.reset();
        if (parent) {
            for (auto& c : parent->components()) Guarded([&] { c->OnTransformChildrenChanged(); });
        }
        return;
    }
    auto* c = dynamic_cast<Component*>(&obj);
    if (!c || !c->_gameObject) return;
    GameObject* go = c->_gameObject;
    // Slot 0 holds the Transform, which lives as long as its object. The pending mark is taken
    // back because the component stays.
    if (!go->components().empty() && go->components()[0].get() == c) {
        Debug::LogError("Can't destroy Transform component of '" + go->name +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        c->_pendingDestroy = false;
        return;
    }
    c->anchor()->tasks.End();
    DisableComponent(*c);
    if (c->_awoken) {
        c->_awoken = false;
        Guarded([&] { c->OnDestroy(); });
    }
    for (size_t i = 0; i < go->_components.size(); ++i) {
        if (go->_components[i].get() == c) {
            // `owned` keeps the component alive until both parallel lists have dropped its index,
            // so its destructor runs with the two in step.
            auto owned = std::move(go->_components[i]);
            go->_components.erase(go->_components.begin() + static_cast<long>(i));
            go->_cloners.erase(go->_cloners.begin() + static_cast<long>(i));
            break;
        }
    }
}

void ObjectSystem::RunStarts() {
    auto& l = L();
    // Components enabled by a Start in this batch are started in the same call, in a further
    // batch.
    while (!l.starts.empty()) {
        auto batch = std::move(l.starts);
        l.starts.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (c && c->_on && !c->_started) {
                c->_started = true;
                Guarded([&] { c->Start(); });
            }
        }
    }
}

void ObjectSystem::RunUpdates() {
    auto& l = L();
    ++l.iteratingUpdates;
    // Taken before the loop, so components added by a callback wait for the next run. Slots are
    // read by index because an addition may reallocate the list.
    size_t count = l.updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = l.updates[i];
        if (c && c->_started) Guarded([c] { c->Update(); });
    }
    --l.iteratingUpdates;
    Compact();
}

void ObjectSystem::RunFixedUpdates() {
    auto& l = L();
    ++l.iteratingUpdates;
    size_t count = l.updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = l.updates[i];
        if (c && c->_started) Guarded([c] { c->FixedUpdate(); });
    }
    --l.iteratingUpdates;
    Compact();
}

void ObjectSystem::RunLateUpdates() {
    auto& l = L();
    ++l.iteratingUpdates;
    size_t count = l.updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = l.updates[i];
        if (c && c->_started) Guarded([c] { c->LateUpdate(); });
    }
    --l.iteratingUpdates;
    Compact();
}

void ObjectSystem::RunDestroyPhase() {
    auto& l = L();
    double now = Time::timeAsDouble();
    for (size_t i = 0; i < l.delayed.size();) {
        if (l.delayed[i].due <= now + 1e-9) {
            // Goes to destroyQueue, not to `delayed`, so the index stays valid, and the loop below
            // destroys the object in this same phase.
            if (Object* o = l.delayed[i].target.Get()) QueueDestroy(*o, 0);
            l.delayed.erase(l.delayed.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Repeats until nothing is left, so objects queued by an OnDestroy also go in this phase.
    while (!l.destroyQueue.empty()) {
        auto batch = std::move(l.destroyQueue);
        l.destroyQueue.clear();
        for (auto& ref : batch) {
            if (Object* o = ref.Get()) DestroyNow(*o);
        }
    }
}

namespace {

template <class F>
void ForEachActiveComponent(F&& f) {
    // Works on a copy of handles: a component added by a callback is not called, and one destroyed
    // before its turn is skipped.
    std::vector<ObjectRef<Component>> all;
    for (Component* c : L().updates) {
        if (c) all.emplace_back(c);
    }
    for (auto& ref : all) {
        if (Component* c = ref.Get()) Guarded([&] { f(*c); });
    }
}

} // namespace

// Components off the update list (such as transforms) have no use for these messages.
void ObjectSystem::BroadcastPause(bool paused) {
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}
void ObjectSystem::BroadcastFocus(bool focused) {
    ForEachActiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void ObjectSystem::BroadcastQuit() {
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void ObjectSystem::Reset() {
    auto& l = L();
    // Taken out of the store before teardown, so callbacks see an empty one. The queues are
    // cleared afterwards, which also drops what those callbacks queued. Live components keep their
    // update slots.
    auto templates = std::move(l.templates);
    l.templates.clear();
    for (auto& t : templates) TearDown(*t);
    templates.clear();
    l.starts.clear();
    l.destroyQueue.clear();
    l.delayed.clear();
    l.deferred.clear();
    deferDepth = 0;
    Compact();
}

} // namespace engine
