/*
 * Builds a container for a project or a scene, runs the installers against it, injects the objects
 * and disposes it at the end. Both kinds share Context::Run and differ in parent container and in
 * how much of the hierarchy is injected. The parent is read once, when Run starts, so the project
 * context must have run before a scene's.
 */
#include "di/Context.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace di {

namespace {
// The handle yields null once its object is gone, so Instance() needs no reset when the project
// context is destroyed.
engine::ObjectRef<ProjectContext>& ProjectInstance() {
    static engine::ObjectRef<ProjectContext> instance;
    return instance;
}
} // namespace

Context::~Context() {
    if (_container) _container->Dispose();
}

void Context::Run() {
    if (_container) return;
    // Stored before any installer runs, so a nested Run() returns at once and container() already
    // works inside installers.
    _container = std::make_unique<DiContainer>(ParentContainer());
    DiContainer& c = *_container;
    c.SetHierarchy(gameObject(), InjectsWholeScene());
    for (auto& ref : installers) {
        if (MonoInstaller* installer = ref.Get()) {
            installer->Container = &c;
            installer->InstallBindings();
        }
    }
    for (auto& installer : plainInstallers) {
        if (!installer) continue;
        installer->Container = &c;
        installer->InstallBindings();
    }
    c.FinishInstallRoots();
    if (InjectsWholeScene() && gameObject()->scene()) {
        for (engine::GameObject* root : gameObject()->scene()->GetRootGameObjects()) c.InjectGameObject(root);
    } else {
        c.InjectGameObject(gameObject());
    }
    c.FinishInstallInitialize();
}

// The container object itself stays until the destructor, so hasRun() remains true.
void Context::OnDestroy() {
    if (_container) _container->Dispose();
}

ProjectContext* ProjectContext::Instance() { return ProjectInstance().Get(); }

void ProjectContext::Awake() {
    if (ProjectInstance() && ProjectInstance().Get() != this) {
        engine::Debug::LogError("[ProjectContext] a project context exists already; this one is destroyed");
        engine::Object::Destroy(gameObject());
        return;
    }
    // Registered before Run so that installers can already find it through Instance().
    ProjectInstance() = this;
    engine::DontDestroyOnLoad(gameObject());
    Run();
}

DiContainer* SceneContext::ParentContainer() const {
    ProjectContext* project = ProjectContext::Instance();
    return project ? project->container() : nullptr;
}

SceneContext* SceneContext::ForScene(const engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* ctx = root->GetComponentInChildren<SceneContext>(true)) return ctx;
    }
    return nullptr;
}

} // namespace di
