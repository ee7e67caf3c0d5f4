#pragma once
// Three small components that show skeleton characters without the story engine: a random emotion
// player (UI renderer), a character with emotion skins and two idles, and a mix-and-match example
// that swaps a character's eyes for sprites (both state-driven renderers). They act when they wake on
// an object that carries their renderer; their public operations can be bound to controls.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skeleton {
class AnimationState;
class Skeleton;
class SkeletonCanvasRenderer;
class SkeletonData;
class SkeletonStateRenderer;
class Skin;
} // namespace skeleton

namespace ui {
class Sprite;
}

namespace Quorvane::Talewind {

enum class Emotion : int32_t { Normal = 0, Smile = 1, Happy = 2, Surprise = 3 };

/// Plays a random one of its animations on track 1 every 2, 3 or 4 seconds, for ever.
class PlayRandomEmotion : public engine::Component {
public:
    PlayRandomEmotion() = default;
    PlayRandomEmotion(const PlayRandomEmotion& other) : engine::Component(other), _emotionAnims(other._emotionAnims) {}

    /// Caches the renderer and starts the routine (when it starts: a routine needs an active object);
    /// with no animations it does nothing.
    void Initialize();

    std::vector<std::string> _emotionAnims;

protected:
    void Start() override { Initialize(); }

private:
    engine::Task<void> PlayRandom();

    engine::ObjectRef<skeleton::SkeletonCanvasRenderer> _renderer;
};

/// A character with two base skins, three emotion skins added to the base and two idle animations.
class SimpleSpineAnimation : public engine::Component {
public:
    SimpleSpineAnimation() = default;
    SimpleSpineAnimation(const SimpleSpineAnimation& other);

    /// Caches the renderer, then SetSkin(0) and SetAnimation(0).
    void Initialize();
    /// 0: the first base skin, 1: the second; other ids do nothing.
    void SetSkin(int32_t id);
    /// 0: the first idle, 1: the second, looping on track 0; other ids do nothing.
    void SetAnimation(int32_t id);
    void SetEmotion(int32_t id) { SetEmotion(static_cast<Emotion>(id)); }
    void SetEmotion(Emotion emotion);
    void GenerateEmotionSkins(const std::string& baseSkinName);
    /// A skin "<base>_<added>" with the base skin's attachments and, when `addedSkinName` is not
    /// empty, the added skin's.
    std::shared_ptr<skeleton::Skin> CreateEmotionSkin(const std::string& baseSkinName, const std::string& addedSkinName);

    std::string _baseSkinName, _secondSkinName;
    std::string _smileSlinName, _happySlinName, _surpriseSlinName;
    std::string _idleAnimation1, _idleAnimation2;
    std::shared_ptr<skeleton::Skin> _normalSkin, _smileSkin, _happySkin, _surpriseSkin;

protected:
    void Awake() override { Initialize(); }
    bool receivesUpdates() const override { return false; }

private:
    void Show(const std::shared_ptr<skeleton::Skin>& skin);

    engine::ObjectRef<skeleton::SkeletonStateRenderer> _renderer;
};

/// Starts from a base skin and replaces both eyes with sprites.
class SimpleSpineMixAndMatch : public engine::Component {
public:
    SimpleSpineMixAndMatch() = default;
    SimpleSpineMixAndMatch(const SimpleSpineMixAndMatch& other);

    void Initialize();
    /// Builds "new_eye" from the base skin with the two remapped eyes and shows it.
    void Apply();

    std::string baseSkin;
    std::string templateAttachmentsSkin;
    ui::MaterialPtr sourceMaterial;
    std::shared_ptr<ui::Sprite> rEyeSprite;
    std::string rEyeSlot, rEyeAttach;
    std::shared_ptr<ui::Sprite> lEyeSprite;
    std::string lEyeSlot, lEyeAttach;
    std::shared_ptr<skeleton::Skin> _customSkin;

protected:
    void Awake() override { Initialize(); }
    bool receivesUpdates() const override { return false; }

private:
    void AddEye(const std::shared_ptr<ui::Sprite>& sprite, const std::string& slot, const std::string& attachment);

    engine::ObjectRef<skeleton::SkeletonStateRenderer> _renderer;
};

} // namespace Quorvane::Talewind
