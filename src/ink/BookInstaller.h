#pragma once
// The ink book scene's installer: fills the scene's container with the host services of the shell that
// loaded the scene, the scene's own windows, stage controllers, chapter runner, line parser and
// factories, then publishes the finished container for the launcher that waits for it.
//
// Shell test: a signal bus resolvable through the scene's container means the state-machine shell's
// project container is its parent; the host services then come from it, resolved anew at every
// resolve, and the scene's own top bar and sound service are switched off. Without one the scene runs
// under the scene shell: it gets a bus and signals of its own, and InkBookLauncher serves as its host.
//
// Publication: ExplicitContainer holds this scene's container from the end of InstallBindings until a
// launcher takes it (and sets it back to nullptr), or until the scene goes away untaken.
#include "app/sound/SoundController.h"
#include "di/Context.h"
#include "di/DiContainer.h"
#include "engine/GameObject.h"
#include "foundation/ui/ScenePopups.h"
#include "menus/UITopPanel.h"
#include "profile/ServerController.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Quorvane::Talewind {

class BookInstaller : public di::MonoInstaller {
public:
    /// Scene-set: the book scene's game-server client, handed to the launcher under the scene shell.
    engine::ObjectRef<::Talewind::ServerController> server;
    /// Scene-set: the scene's small top bar (crystals, settings, shop); hidden under the state-machine shell.
    engine::ObjectRef<UITopPanel> infoPanel;
    /// Scene-set: the root of the gameplay canvases, hidden while the settings or shop scene is over the book.
    engine::ObjectRef<engine::GameObject> canvasesContainer;
    /// Scene-set.
    engine::ObjectRef<::Talewind::Common::UI::UIReconnectPopup> reconnectPopup;
    /// Scene-set: the scene's own sound service; switched off under the state-machine shell.
    engine::ObjectRef<SoundController> soundController;

    /// The book scene's container, set as the last step of InstallBindings; nullptr while empty. The
    /// container belongs to the book scene and is valid while it is loaded; the launcher that takes it
    /// sets the property back to nullptr. A new subscriber receives the current value at once.
    static inline rx::ReactiveProperty<di::DiContainer*> ExplicitContainer{nullptr};

    /// Run by the scene's context when the scene starts: host bindings, scene bindings, publication.
    void InstallBindings() override;
    /// The state-machine shell's host bindings.
    void InstallBindingForOldVersion();
    /// The scene shell's host bindings.
    void InstallBindingForNewVersion();
    /// The scene's own signals (scene shell only), in declaration order.
    void DeclareSignals();
    /// Wires the top bar to the launcher (scene shell only).
    void InitInfoPanel();

protected:
    void OnDestroy() override;

private:
    void InstallSceneBindings();
    void InstallScreenTables();

    /// The container this installer published; compared on destruction.
    di::DiContainer* _published = nullptr;
    /// The scene shell's subscriptions on this scene's bus.
    rx::CompositeDisposable _subscriptions;
};

} // namespace Quorvane::Talewind
