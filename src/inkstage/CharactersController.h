#pragma once
// The book stage's characters: each is an object template whose address is the character's skeleton
// name, loaded on first use and kept for the scene. The controller hands the current speaker to the
// dialogue panel, remembers each character's side in the book profile, dresses the other characters
// from the hero's outfit, draws silhouettes and releases characters.
//
// Names from story tags reach only the asset catalogue. Overlapping first requests for one name share
// one load (one instance, one handle).
#include "di/DiContainer.h"
#include "assets/AsyncOperationHandle.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ink/CharacterDirection.h"
#include "inkstage/DressingRoomController.h"
#include "ui/Material.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skeleton {
class SkeletonAnimatorRenderer;
}

namespace Quorvane::Talewind {

struct BookProfileData;
struct LibBook;
class LibraryManager;
class SpineCharacterSetup;

class CharactersController : public engine::Component, public di::IInjectable {
public:
    /// The scene's context injects the component through this, with its Setup.
    void InjectDependencies(di::DiContainer& container) override;
    using CharacterDirection = Talewind::CharacterDirection;

    /// One loaded character: its instance and the handle that keeps its template loaded.
    struct LoadedCharacter {
        engine::ObjectRef<engine::GameObject> instance;
        assets::AsyncOperationHandle<engine::GameObject*> handle;
    };

    static constexpr const char* LEFT_ACTOR_TAG = "LeftActor";
    static constexpr const char* RIGHT_ACTOR_TAG = "RightActor";
    /// The silhouette's fill colour.
    static constexpr engine::Color kSilhouetteColor{0.1686f, 0.0705f, 0.298f, 1};

    CharactersController();
    CharactersController(const CharactersController& other);

    /// Injected when the scene is composed. The dressing room may be absent.
    void Setup(BookProfileData& bookProfile, DressingRoomController* dressingRoomController, LibBook& libBook,
               LibraryManager& libraryManager);

    /// Makes the named character the current speaker and applies a waiting side. Virtual, as the
    /// dialogue screens are tested against a stage of their own.
    virtual engine::Task<void> SetCurrentCharacterByName(std::string newCharacterName);
    engine::GameObject* GetCurrentCharacter() const { return currentCharacterSpine.Get(); }
    /// LEFT with no current speaker or one tagged "LeftActor"; RIGHT otherwise.
    CharacterDirection GetCurrentCharacterPos() const;
    void SetLeft() { needDirection = CharacterDirection::LEFT; }
    void SetRight() { needDirection = CharacterDirection::RIGHT; }
    /// Re-tags a loaded character; NONE or a name not loaded changes nothing. The profile is not written.
    void SetCharacterSide(const std::string& characterName, CharacterDirection direction);
    /// Gets or loads the character and keeps its first SpineCharacterSetup as MainCharacter.
    engine::Task<void> SetMainCharacter(std::string charName);
    /// Switches a character's silhouette on or off; returns before the character is loaded.
    void SetSilhoutte(std::string character, bool state);
    /// Puts silhouette copies of the renderer's materials into its override map.
    static void ChangeShader(skeleton::SkeletonAnimatorRenderer& renderer, const ui::ShaderPtr& shader, engine::Color color);
    /// Re-parents a character handed out under this object, keeping its local placement.
    virtual void BackCharacter(engine::GameObject* character);
    /// Destroys one loaded character and releases its template. The current speaker is forgotten
    /// when it is the one released.
    void ReleaseCharacter(const std::string& charName);
    /// The loaded instance of that name, loading it first when absent; null when it cannot be loaded.
    engine::Task<engine::GameObject*> GetCharacterByName(std::string charName);
    /// Loads and places one character (added to `characters` on success).
    engine::Task<void> InstantiateCharacter(std::string charName);
    /// Dresses one character from the hero's outfit.
    void SetEquipment(SpineCharacterSetup* setup);
    /// Applies the waiting side to the current speaker.
    void TryChangeSide();

    const std::vector<LoadedCharacter>& characters() const { return _characters; }
    /// The loaded instance of that name, without loading; null when absent.
    engine::GameObject* FindLoaded(const std::string& charName) const;

    /// The shader that draws silhouettes (set by the scene).
    ui::ShaderPtr silhoutteShader;
    engine::ObjectRef<engine::GameObject> currentCharacterSpine;
    CharacterDirection needDirection = CharacterDirection::NONE;
    /// The current speaker's name; none at start.
    std::optional<std::string> CurrentCharacterName;
    /// The hero's skin component.
    engine::ObjectRef<SpineCharacterSetup> MainCharacter;

protected:
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    const LoadedCharacter* Find(const std::string& charName) const;
    engine::Task<void> LoadOnce(std::string charName);
    void AttachLibraryCharacter(engine::GameObject& instance, const std::string& spineName);
    std::vector<std::string> OutfitSkins(const std::string& character) const;
    static void ReleaseHandle(assets::AsyncOperationHandle<engine::GameObject*>& handle);

    std::vector<LoadedCharacter> _characters;
    /// Loads under way, by name: later requests await the same one.
    std::map<std::string, engine::Task<void>> _loading;
    /// Handles of template loads not finished yet.
    std::vector<assets::AsyncOperationHandle<>> _pendingLoads;
    BookProfileData* _bookProfile = nullptr;
    engine::ObjectRef<DressingRoomController> _dressingRoomController;
    LibBook* _libBook = nullptr;
    LibraryManager* _libraryManager = nullptr;
};

} // namespace Quorvane::Talewind
