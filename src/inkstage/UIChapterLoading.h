#pragma once
// The chapter loading screen: the book's loading cover in the reading language (a static picture, or
// where the quality allows an animated skeletal cover loaded on demand), the title line with the
// book's name and chapter, the downloaded and total megabytes with a progress bar, then a
// tap-to-continue button; a home button leaves the book at any time. It shows and hides its own view,
// outside the window stack.
#include "di/DiContainer.h"
#include "anim/Animator.h"
#include "assets/AsyncOperationHandle.h"
#include "di/SignalBus.h"
#include "engine/Device.h"
#include "foundation/ui/WindowContracts.h"
#include "foundation/utilities/TalewindUtils.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibBook.h"
#include "menus/UIInfoPanel.h"
#include "rx/Disposable.h"
#include "skeleton/SkeletonRenderers.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// A static loading cover: its picture in the cover's language.
class UICoverLoading : public engine::Component {
public:
    struct CoverByLanguage {
        ui::SpritePtr cover;
        engine::SystemLanguage language = engine::SystemLanguage::English;
    };

    engine::ObjectRef<ui::SpriteRenderer> title;
    std::vector<CoverByLanguage> localizedTitles;

    void Init(engine::SystemLanguage language) { _language = language; }
    engine::SystemLanguage language() const { return _language; }
    /// Shows the first entry of the cover's language; none leaves the picture as it is.
    virtual void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

    engine::SystemLanguage _language = engine::SystemLanguage::English;

private:
    int _languageListener = -1;
};

/// An animated loading cover: its animation in the cover's language, on track 0.
class UICoverLoadingAnimated : public UICoverLoading {
public:
    struct AnimationByLanguage {
        std::string animation;
        bool loop = true;
        engine::SystemLanguage language = engine::SystemLanguage::English;
    };

    std::vector<AnimationByLanguage> localizedAnimation;
    engine::ObjectRef<skeleton::SkeletonCanvasRenderer> animatedTitle;

    void Refresh() override;
};

class UIChapterLoading : public CUIChapterLoading {
public:
    /// The scene's context injects the window through this, with its own Setup.
    void InjectDependencies(di::DiContainer& container) override;
    engine::ObjectRef<engine::GameObject> view;
    engine::ObjectRef<ui::Text> chapterDesc;
    engine::ObjectRef<ui::Image> assetProgress;
    engine::ObjectRef<ui::Text> assetProgressNums;
    engine::ObjectRef<ui::Button> tapToContinueButton;
    engine::ObjectRef<engine::GameObject> loadingInfoAnchor;
    engine::ObjectRef<engine::GameObject> gameplayCanvas;
    /// Must be set.
    engine::ObjectRef<ui::Button> homeButton;
    engine::ObjectRef<engine::Transform> coversContainer;
    /// With the states "ShowLoading" and "HideLoading".
    engine::ObjectRef<anim::Animator> animator;
    engine::ObjectRef<GameplayCoverListHelper> coversHelper;

    /// The reading language, the host's top bar, the book and its profile (all outlive the screen).
    void Setup(di::SignalBus& signalBus, engine::SystemLanguage language, IInfoPanel& infoPanel, LibBook& libBookData,
               BookProfileData& bookProfile);

    /// Hides the view, destroys both covers and ends the showing.
    void Close();

    float progress() const { return _progress; }
    UICoverLoading* cover() const { return _cover.Get(); }
    UICoverLoadingAnimated* animatedCover() const { return _animatedCover.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    bool receivesUpdates() const override { return true; }

private:
    void DoShow(bool animatedCoverAllowed, const rx::ReadOnlyReactiveProperty<float>& progressProperty,
                const rx::ReadOnlyReactiveProperty<int64_t>& downloadSize);
    void OnProgress(float value);
    engine::Task<void> ShowReady();
    void LoadCover();
    engine::Task<void> LoadAnimCoverAsync();
    void ReleaseAnimCover();
    void ClearOnClose();
    void PlayState(const char* state);

    engine::SystemLanguage _language = engine::SystemLanguage::English;
    IInfoPanel* _infoPanel = nullptr;
    LibBook* _libBookData = nullptr;
    BookProfileData* _bookProfile = nullptr;
    engine::ObjectRef<UICoverLoading> _cover;
    engine::ObjectRef<UICoverLoadingAnimated> _animatedCover;
    std::optional<rx::ReadOnlyReactiveProperty<int64_t>> _downloadSize;
    assets::AsyncOperationHandle<engine::GameObject*> _animCoverLoadHandle;
    rx::CompositeDisposable _lifetimeDisposables;
    rx::CompositeDisposable _showtimeDisposables;
    bool _progressDone = false;
    bool _sizeShown = false;
    float _progress = 0;
};

} // namespace Quorvane::Talewind
