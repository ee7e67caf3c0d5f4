#pragma once
// Internal: the propagate functions of the lifecycle, the per-frame component lists and the delete
// queue. Only GameObject, Component, SceneManager and Application call it.
#include "engine/GameObject.h"

#include <memory>
#include <vector>

namespace engine {

class ObjectSystem {
public:
    /// Recomputes activeInHierarchy of `go` and its subtree, waking or disabling as it changes.
    static void Refresh(GameObject& go);
    static void OnComponentAttached(Component& c);
    static void SetComponentEnabled(Component& c, bool value);

    static void QueueDestroy(Object& obj, float delaySeconds);
    static void DestroyNow(Object& obj);
    /// Runs OnDisable/OnDestroy for a tree, children first in reverse sibling order (no deletion),
    /// after ending the tasks bound to any object of the tree.
    static void TearDown(GameObject& go);
    /// Cancels the tasks bound to the objects of a tree (the objects still intact) and marks them gone.
    static void EndTasks(GameObject& go);
    /// Takes the object out of its owner (parent, scene or template store) and hands back ownership.
    static std::unique_ptr<GameObject> Detach(GameObject& go);

    static void RunStarts();
    static void RunUpdates();
    static void RunFixedUpdates();
    static void RunLateUpdates();
    static void RunDestroyPhase();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    static std::vector<std::unique_ptr<GameObject>>& templates();
    static GameObject* NewGameObject(std::string name);
    static void Reset();

    static int deferDepth;
    /// The scene new root objects go to while a scene builder runs.
    static Scene* buildingScene;
    /// Where a new root object goes: the building scene, else the active scene (made when none).
    static Scene& TargetScene();
    /// Sets the scene of an object and its subtree.
    static void SetScene(GameObject& go, Scene* scene);
    static void FlushDeferred();
    static size_t updateListSize();

private:
    static void AddToUpdates(Component& c);
    static void RemoveFromUpdates(Component& c);
    static void Compact();
    static void DisableComponent(Component& c);
    static void MarkPending(GameObject& go);
    static void TearDownTree(GameObject& go);
};

} // namespace engine
