/*
 * Three components that drive skeleton renderers: one plays random emotion animations, one
 * switches skins, idle loops and emotions, and one builds a skin with eyes taken from sprites.
 * Each finds its renderer in Initialize and initializes it before touching the skeleton or
 * animation state. The emotion skins are derived from the chosen base skin, so SetSkin has to run
 * before SetEmotion can show anything.
 */
#include "inkstage/AnimationSamples.h"

#include "base/Random.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonRenderers.h"
#include "skeleton/Skin.h"
#include "ui/Sprite.h"

namespace Quorvane::Talewind {

void PlayRandomEmotion::Initialize() {
    _renderer = GetComponent<skeleton::SkeletonCanvasRenderer>();
    // An empty list must stop here, because PlayRandom indexes it without a further check.
    if (!_renderer || _emotionAnims.empty()) return;
    _renderer->Initialize(false);
    StartCoroutine(PlayRandom());
}

engine::Task<void> PlayRandomEmotion::PlayRandom() {
    while (true) {
        // Relies on Range leaving out its upper bound: with three names the index must be 0, 1 or
        // 2.
        int32_t index = base::Random::Range(0, static_cast<int32_t>(_emotionAnims.size()));
        int32_t seconds = base::Random::Range(2, 5);
        // The state is fetched anew in each round; when there is none, the round is skipped and
        // the loop still waits and tries again. The animation plays once on track 1, apart from
        // anything running on track 0.
        if (skeleton::AnimationState* state = _renderer ? _renderer->animationState() : nullptr) {
            state->SetAnimation(1, _emotionAnims[size_t(index)], false);
        }
        co_await engine::Delay(seconds);
    }
}

// Copies the configured names only. The renderer and the generated skins belong to one instance,
// and the copy gets its own when its Initialize runs.
SimpleSpineAnimation::SimpleSpineAnimation(const SimpleSpineAnimation& other)
    : engine::Component(other),
      _baseSkinName(other._baseSkinName),
      _secondSkinName(other._secondSkinName),
      _smileSlinName(other._smileSlinName),
      _happySlinName(other._happySlinName),
      _surpriseSlinName(other._surpriseSlinName),
      _idleAnimation1(other._idleAnimation1),
      _idleAnimation2(other._idleAnimation2) {}

void SimpleSpineAnimation::Initialize() {
    _renderer = GetComponent<skeleton::SkeletonStateRenderer>();
    if (!_renderer) return;
    // Has to come before the two calls below, which do nothing while the renderer has no skeleton
    // or animation state.
    _renderer->Initialize(false);
    SetSkin(0);
    SetAnimation(0);
}

// Ids other than 0 and 1 are ignored. The emotion skins are rebuilt from the new base, so a later
// SetEmotion stays with the chosen look; the skeleton itself goes back to the plain base skin,
// whatever emotion was showing.
void SimpleSpineAnimation::SetSkin(int32_t id) {
    if (id != 0 && id != 1) return;
    skeleton::Skeleton* skeleton = _renderer ? _renderer->skeleton() : nullptr;
    if (!skeleton) return;
    const std::string& base = id == 0 ? _baseSkinName : _secondSkinName;
    GenerateEmotionSkins(base);
    skeleton->TrySetSkin(base);
    // Takes the slots' attachments from the new skin; without it, slots could keep showing those
    // of the previous one.
    skeleton->SetSlotsToSetupPose();
}

void SimpleSpineAnimation::SetAnimation(int32_t id) {
    if (id != 0 && id != 1) return;
    skeleton::AnimationState* state = _renderer ? _renderer->animationState() : nullptr;
    if (state) state->SetAnimation(0, id == 0 ? _idleAnimation1 : _idleAnimation2, true);
}

// Merges the base skin and then the added one, so that where both fill the same slot and
// attachment name, the added one wins. A skin name the data lacks is passed over. The renderer and
// skeleton are used unchecked, so call this only after a check like the one in SetSkin.
std::shared_ptr<skeleton::Skin> SimpleSpineAnimation::CreateEmotionSkin(const std::string& baseSkinName,
                                                                        const std::string& addedSkinName) {
    auto skin = std::make_shared<skeleton::Skin>(baseSkinName + "_" + addedSkinName);
    const skeleton::SkeletonData& data = _renderer->skeleton()->data();
    if (auto base = data.FindSkin(baseSkinName)) skin->AddSkin(*base);
    if (!addedSkinName.empty()) {
        if (auto added = data.FindSkin(addedSkinName)) skin->AddSkin(*added);
    }
    return skin;
}

void SimpleSpineAnimation::GenerateEmotionSkins(const std::string& baseSkinName) {
    // An empty added name gives the base alone, under a name such as "girl_" for the base "girl".
    _normalSkin = CreateEmotionSkin(baseSkinName, "");
    _smileSkin = CreateEmotionSkin(baseSkinName, _smileSlinName);
    _happySkin = CreateEmotionSkin(baseSkinName, _happySlinName);
    _surpriseSkin = CreateEmotionSkin(baseSkinName, _surpriseSlinName);
}

// Each emotion is a whole skin prepared by GenerateEmotionSkins, so switching only selects one and
// builds nothing.
void SimpleSpineAnimation::SetEmotion(Emotion emotion) {
    switch (emotion) {
    case Emotion::Normal: engine::Debug::Log("Emotion: normal"); return Show(_normalSkin);
    case Emotion::Smile: engine::Debug::Log("Emotion: smile"); return Show(_smileSkin);
    case Emotion::Happy: engine::Debug::Log("Emotion: happy"); return Show(_happySkin);
    case Emotion::Surprise: engine::Debug::Log("Emotion: surprise"); return Show(_surpriseSkin);
    }
}

void SimpleSpineAnimation::Show(const std::shared_ptr<skeleton::Skin>& skin) {
    skeleton::Skeleton* skeleton = _renderer ? _renderer->skeleton() : nullptr;
    // The emotion skins are null until SetSkin has run with a skeleton; an earlier emotion is
    // logged but changes nothing.
    if (!skeleton || !skin) return;
    skeleton->SetSkin(skin);
    skeleton->SetSlotsToSetupPose();
}

SimpleSpineMixAndMatch::SimpleSpineMixAndMatch(const SimpleSpineMixAndMatch& other)
    : engine::Component(other),
      baseSkin(other.baseSkin),
      templateAttachmentsSkin(other.templateAttachmentsSkin),
      sourceMaterial(other.sourceMaterial),
      rEyeSprite(other.rEyeSprite),
      rEyeSlot(other.rEyeSlot),
      rEyeAttach(other.rEyeAttach),
      lEyeSprite(other.lEyeSprite),
      lEyeSlot(other.lEyeSlot),
      lEyeAttach(other.lEyeAttach) {}

void SimpleSpineMixAndMatch::Initialize() {
    _renderer = GetComponent<skeleton::SkeletonStateRenderer>();
    if (!_renderer) return;
    _renderer->Initialize(false);
    Apply();
}

// Takes the template skin's attachment for the slot as the model and puts the sprite on it. An
// unknown slot, skin or attachment leaves that eye as the base skin has it. Apply must have
// checked the skeleton and created _customSkin before this runs.
void SimpleSpineMixAndMatch::AddEye(const std::shared_ptr<ui::Sprite>& sprite, const std::string& slot,
                                    const std::string& attachment) {
    skeleton::Skeleton* skeleton = _renderer->skeleton();
    int slotIndex = skeleton->FindSlotIndex(slot);
    auto source = skeleton->data().FindSkin(templateAttachmentsSkin);
    auto eye = source && slotIndex >= 0 ? source->GetAttachment(slotIndex, attachment) : nullptr;
    if (!eye) return;
    // Stored under the same slot and name as the template, so it replaces a base attachment of
    // that name.
    _customSkin->SetAttachment(slotIndex, attachment, skeleton::RemapToSprite(*eye, sprite, sourceMaterial));
}

void SimpleSpineMixAndMatch::Apply() {
    skeleton::Skeleton* skeleton = _renderer ? _renderer->skeleton() : nullptr;
    if (!skeleton) return;
    // A new skin for every Apply, so the eyes go into it and not into the base skin held by the
    // skeleton data. The base is added before the eyes, or it would overwrite them.
    _customSkin = std::make_shared<skeleton::Skin>("new_eye");
    if (auto base = skeleton->data().FindSkin(baseSkin)) _customSkin->AddSkin(*base);
    AddEye(rEyeSprite, rEyeSlot, rEyeAttach);
    AddEye(lEyeSprite, lEyeSlot, lEyeAttach);
    skeleton->SetSkin(_customSkin);
    skeleton->SetSlotsToSetupPose();
    // A step of 0 refreshes the renderer with the new skin without moving the animation on.
    _renderer->Update(0);
}

} // namespace Quorvane::Talewind
