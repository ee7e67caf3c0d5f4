#pragma once
// The dialogue of a cutscene: while a cutscene plays with dialogue, each story line stands in one of
// three bubbles at the cutscene's actor anchors: the hero's lines at the main actor, other speakers'
// at the secondary actor, narration at the author anchor. No answers, timers, alerts or emotions. A
// tap on the continue button (there 0.5 s after a line) hides the bubble and then hands "Continue" to
// the chapter runner.
//
// Its layout is the builder "UIDialogueCutscene" of InkStageViews.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ui/ServiceContracts.h"
#include "ink/BookProfileData.h"
#include "ink/CommandFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/library/LibBook.h"
#include "inkstage/UIDialogueBubble.h"
#include "rx/Disposable.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class UIDialogueCutscene : public engine::Component,
                           public DialogueFactory::IDialoguePanel,
                           public di::Injectable<UIDialogueCutscene> {
public:
    /// Seconds from a line to its continue button.
    static constexpr float continueDelay = 0.5f;

    /// Active while shown.
    engine::ObjectRef<engine::GameObject> viewRoot;
    /// Turns actor positions into canvas positions; the main camera when empty.
    engine::ObjectRef<ui::Camera> camera;
    /// Bubble templates: at the main actor, the secondary actor and the author anchor.
    engine::ObjectRef<UIDialogueBubble> leftPrefab;
    engine::ObjectRef<UIDialogueBubble> rightPrefab;
    engine::ObjectRef<UIDialogueBubble> centerPrefab;
    /// Keeps the templates above alive as long as the screen.
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    engine::ObjectRef<ui::Button> continueBtn;
    /// Parent of the three bubbles; it covers the canvas, so canvas positions are its own.
    engine::ObjectRef<engine::Transform> messagesParent;

    void Setup(BookProfileData& profile, CommandFactory::Contract& commandFactory, LibBook& libBook,
               CCutscenePlayer& cutscene, di::SignalBus& signalBus);

    // The dialogue panel: only the title and the words of a line are used.
    void SetBubbleType(DialogueFactory::BubbleType) override {}
    void ShowText(const std::string& title, const std::string& character, const std::string& text,
                  int32_t countChoices, bool resetMoodAndEmotion) override;
    void SetEmotion(const std::string&) override {}
    void SetTimer(int32_t, int32_t) override {}
    void ShowAlert(const std::string&) override {}
    /// Hidden at once; a bubble that is showing keeps its state inside the hidden view.
    void Hide() override;
    void Show() override;
    /// The same as Show, for the command that switches to this screen.
    void Init() { Show(); }

    /// The continue button's click: hides the line's bubble, then queues "Continue". Ignored while
    /// hidden or before the first line.
    void Continue();

    UIDialogueBubble* left() const { return _left.Get(); }
    UIDialogueBubble* right() const { return _right.Get(); }
    UIDialogueBubble* center() const { return _center.Get(); }
    UIDialogueBubble* currentBubble() const { return _currentBubble.Get(); }
    const std::string& prevCharName() const { return _prevCharName; }
    bool isHided() const { return _isHided; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    UIDialogueBubble* MakeBubble(const engine::ObjectRef<UIDialogueBubble>& prefab);
    /// Each bubble's anchors go to the canvas position of its actor.
    void PlaceBubbles();
    void SetContinueActive(bool value);

    rx::CompositeDisposable _lifetimeDisposables;
    /// The pending appearance of the continue button.
    rx::SerialDisposable _continueTimer;
    bool _isHided = false;
    BookProfileData* _profile = nullptr;
    CommandFactory::Contract* _commandFactory = nullptr;
    engine::ObjectRef<CCutscenePlayer> _cutscene;
    LibBook* _libBook = nullptr;
    di::SignalBus* _signalBus = nullptr;
    engine::ObjectRef<UIDialogueBubble> _left;
    engine::ObjectRef<UIDialogueBubble> _right;
    engine::ObjectRef<UIDialogueBubble> _center;
    std::string _prevCharName;
    engine::ObjectRef<ui::Canvas> _canvas;
    engine::ObjectRef<UIDialogueBubble> _currentBubble;
};

} // namespace Quorvane::Talewind
