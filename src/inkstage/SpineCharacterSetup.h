#pragma once
// Finds a character's skeleton renderer and assembles its visible skin "CurrentHeroSkin" from the
// names of part skins; the markers of character templates.
#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skeleton {
class Skeleton;
class SkeletonData;
class SkeletonRig;
class SkeletonStateRenderer;
class SkeletonAnimatorRenderer;
class SkeletonCanvasRenderer;
} // namespace skeleton

namespace Quorvane::Talewind {

/// A component's required reference was never set.
class UnassignedReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rig of any of the three skeleton renderers; null for another component or none.
skeleton::SkeletonRig* RigOf(engine::Component* renderer);

class SpineCharacterSetup : public engine::Component {
public:
    /// The name of the assembled skin.
    static constexpr const char* kSkinName = "CurrentHeroSkin";
    /// A part name that stands for no part.
    static constexpr const char* kNoPart = "<None>";

    SpineCharacterSetup() = default;
    SpineCharacterSetup(const SpineCharacterSetup& other)
        : engine::Component(other), stateRenderer(other.stateRenderer), animatorRenderer(other.animatorRenderer),
          canvasRenderer(other.canvasRenderer) {}

    /// The first renderer set, in the order state-driven, animator-driven, UI; when none is set, the
    /// three kinds are looked up on this object first. Null when there is none.
    engine::Component* Animation();
    /// The initial skin name of that renderer; "" without one.
    std::string InitialSkin();
    /// Builds "CurrentHeroSkin" from the part skins in list order (later parts win a slot) and puts
    /// it on the skeleton; null or empty: the initial skin alone. "" and "<None>" are skipped, as are
    /// names the skeleton data lacks.
    void ProcessSkinBySpriteParts(const std::vector<std::string>* spineParts);
    void ProcessSkinBySpriteParts(const std::vector<std::string>& spineParts) { ProcessSkinBySpriteParts(&spineParts); }

    /// The skeleton fixed when the component woke; null before.
    skeleton::Skeleton* skeleton() const { return _skeleton.get(); }

    engine::ObjectRef<skeleton::SkeletonStateRenderer> stateRenderer;
    engine::ObjectRef<skeleton::SkeletonAnimatorRenderer> animatorRenderer;
    engine::ObjectRef<skeleton::SkeletonCanvasRenderer> canvasRenderer;

protected:
    /// Throws UnassignedReferenceException "<object name>: Not all initialize!" without a renderer.
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    std::shared_ptr<skeleton::Skeleton> _skeleton;
    std::shared_ptr<const skeleton::SkeletonData> _skeletonData;
    engine::ObjectRef<engine::Component> _animation;
};

/// Marks the character template that the dressing room shows.
class WardrobeCharacterInfoComponent : public engine::Component {
protected:
    bool receivesUpdates() const override { return false; }
};

/// Marks a character template; no data, no behaviour.
class CharacterInfoComponent : public engine::Component {
protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
