/*
 * Runs one showing of the loading screen from DoShow to Close. DoShow hides the gameplay canvas
 * and the info panel, subscribes to the size and progress streams and puts up the static cover,
 * which an animated one may replace once loaded. The streams only store values and trigger
 * animator states, while Update draws the numbers and the bar each frame. When the progress
 * reaches 1, ShowReady brings up the continue button, whose press reports and then closes.
 * Subscriptions of a single showing sit in _showtimeDisposables, apart from those that last while
 * the component is enabled.
 */
#include "inkstage/UIChapterLoading.h"

#include "app/MQuality.h"
#include "assets/Addressables.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "foundation/utilities/Exceptions.h"
#include "ui/WidgetStreams.h"

#include <fmt/format.h>

namespace Quorvane::Talewind {

using ::Talewind::Localization::LocalizationPackage;

namespace {
constexpr float kReadyDelay = 0.2f;
constexpr double kMegabyte = 1024.0 * 1024.0;
} // namespace

// ---- Covers -------------------------------------------------------------------------------------

void UICoverLoading::Awake() {
    // Refresh is virtual, so this one listener also serves the animated cover.
    _languageListener = LocalizationPackage::OnLocalizeEvent().AddListener(*this, [this] { Refresh(); });
}

// The listener captures this and has to go before the object does.
void UICoverLoading::OnDestroy() { LocalizationPackage::OnLocalizeEvent().RemoveListener(_languageListener); }

void UICoverLoading::Refresh() {
    ui::SpriteRenderer* renderer = title.Get();
    if (!renderer) return;
    for (const CoverByLanguage& entry : localizedTitles) {
        if (entry.language != _language) continue;
        renderer->sprite = entry.cover;
        return;
    }
}

// Only the animation list is searched here; the static titles of the base class are not touched.
// The first entry of the language ends the search even if the skeleton has no animation state to
// play it on.
void UICoverLoadingAnimated::Refresh() {
    skeleton::SkeletonCanvasRenderer* renderer = animatedTitle.Get();
    for (const AnimationByLanguage& entry : localizedAnimation) {
        if (entry.language != _language) continue;
        if (renderer && renderer->animationState()) renderer->animationState()->SetAnimation(0, entry.animation, entry.loop);
        return;
    }
}

// ---- Screen -------------------------------------------------------------------------------------

void UIChapterLoading::Setup(di::SignalBus& signalBus, engine::SystemLanguage language, IInfoPanel& infoPanel,
                             LibBook& libBookData, BookProfileData& bookProfile) {
    UIBase::Setup(signalBus);
    _language = language;
    _infoPanel = &infoPanel;
    _libBookData = &libBookData;
    _bookProfile = &bookProfile;
}

void UIChapterLoading::Awake() {
    if (!homeButton) throw Nimbrel::Utilities::UnassignedReferenceException(gameObject()->name + ": homeButton not set");
}

void UIChapterLoading::OnEnable() {
    Show.Subscribe([this](const ShowPayload& payload) {
        const std::shared_ptr<MQuality>& quality = std::get<0>(payload);
        // Without a quality object the animated cover counts as allowed.
        const bool allowed = !quality || quality->CanDo(Configs::QualityAction::AnimatedCover);
        DoShow(allowed, std::get<1>(payload), std::get<2>(payload));
    }).AddTo(_lifetimeDisposables);
    if (ui::Button* tap = tapToContinueButton.Get()) {
        ui::OnClickAsObservable(*tap).Subscribe([this] {
            OnContinuePressed.Execute();
            Close();
        }).AddTo(_lifetimeDisposables);
    }
    // Undoes what DoShow hid. Close does not do this, so the gameplay canvas and the info panel
    // stay hidden until this signal comes.
    SwitchCanvasesToGame.Subscribe([this] {
        if (engine::GameObject* canvas = gameplayCanvas.Get()) canvas->SetActive(true);
        if (_infoPanel) _infoPanel->ShowLayout();
    }).AddTo(_lifetimeDisposables);
    if (ui::Button* home = homeButton.Get()) {
        ui::OnClickAsObservable(*home).Subscribe([this] { OnExitButtonPressed.Execute(); }).AddTo(_lifetimeDisposables);
    }
}

void UIChapterLoading::OnDisable() {
    _lifetimeDisposables.Clear();
    ClearOnClose();
}

void UIChapterLoading::OnDestroy() {
    _lifetimeDisposables.Clear();
    // Often runs a second time after OnDisable; ReleaseAnimCover leaves an empty handle behind, so
    // the asset is not given back twice.
    ClearOnClose();
    UIBase::OnDestroy();
}

void UIChapterLoading::DoShow(bool animatedCoverAllowed, const rx::ReadOnlyReactiveProperty<float>& progressProperty,
                              const rx::ReadOnlyReactiveProperty<int64_t>& downloadSize) {
    // Drops the streams of an earlier showing, whose values could otherwise mark this one as
    // finished.
    _showtimeDisposables.Clear();
    _downloadSize = downloadSize;
    if (engine::GameObject* root = view.Get()) root->SetActive(true);
    if (engine::GameObject* canvas = gameplayCanvas.Get()) canvas->SetActive(false);
    if (_infoPanel) _infoPanel->HideLayout();
    if (ui::Button* tap = tapToContinueButton.Get()) tap->gameObject()->SetActive(false);
    if (engine::GameObject* info = loadingInfoAnchor.Get()) info->SetActive(false);

    // Reset before subscribing, because a reactive property hands its current value to a new
    // subscriber at once.
    _sizeShown = false;
    downloadSize.Subscribe([this](int64_t size) {
        // The loading state is played once, at the first size that is not 0; later growth of the
        // total does not restart it. When there is nothing to download the size stays 0 and the
        // state is not played.
        if (_sizeShown || engine::Mathf::Approximately(float(size), 0)) return;
        _sizeShown = true;
        PlayState("ShowLoading");
    }).AddTo(_showtimeDisposables);

    if (ui::Text* desc = chapterDesc.Get()) {
        const std::string bookName = _libBookData && _libBookData->name ? *_libBookData->name : std::string();
        desc->SetText(fmt::format("{0}, {1} {2}", LocalizationPackage::GetTranslation(bookName),
                                  LocalizationPackage::GetTranslation("General/ChapNum"),
                                  _bookProfile ? _bookProfile->ChapterIdx() : 1));
    }
    if (ui::Image* bar = assetProgress.Get()) bar->SetFillAmount(0);

    // Also before subscribing: a progress that already stands at 1 starts ShowReady within the
    // Subscribe call.
    _progressDone = false;
    progressProperty.Subscribe([this](float value) { OnProgress(value); }).AddTo(_showtimeDisposables);

    // The static cover comes first so that there is a picture while the animated one loads.
    LoadCover();
    if (animatedCoverAllowed) StartCoroutine(LoadAnimCoverAsync());
}

void UIChapterLoading::OnProgress(float value) {
    // After the first value near 1 the rest are ignored, so ShowReady starts once per showing.
    if (_progressDone) return;
    if (!engine::Mathf::Approximately(value, 1)) {
        _progress = value;
        return;
    }
    _progressDone = true;
    _progress = 1;
    StartCoroutine(ShowReady());
}

engine::Task<void> UIChapterLoading::ShowReady() {
    // Gives Update time to draw the full bar before the loading state is left.
    co_await engine::Delay(kReadyDelay);
    PlayState("HideLoading");
    if (engine::GameObject* info = loadingInfoAnchor.Get()) info->SetActive(false);
    if (ui::Button* tap = tapToContinueButton.Get()) tap->gameObject()->SetActive(true);
}

void UIChapterLoading::Update() {
    // Empty until the first DoShow, so there is nothing to draw yet.
    if (!_downloadSize) return;
    const int64_t size = _downloadSize->Value();
    if (ui::Text* label = assetProgressNums.Get()) {
        if (engine::Mathf::Approximately(float(size), 0)) {
            label->SetText("");
        } else {
            const double total = double(size) / 1024.0 / 1024.0;
            // The downloaded part is computed from the progress, not measured: 52428800 bytes at
            // progress 0.375 show as "18.75 / 50.00 Mb".
            label->SetText(fmt::format("{0:.2f} / {1:.2f} Mb", double(_progress) * total, total));
        }
    }
    if (ui::Image* bar = assetProgress.Get()) bar->SetFillAmount(_progress);
}

void UIChapterLoading::PlayState(const char* state) {
    if (anim::Animator* a = animator.Get()) a->Play(state);
}

void UIChapterLoading::LoadCover() {
    // The old cover goes before the search, so a name that is not found leaves no static cover at
    // all.
    if (UICoverLoading* previous = _cover.Get()) engine::Object::Destroy(previous->gameObject());
    _cover = nullptr;
    const std::string name = _libBookData ? _libBookData->covers.loadingCover : std::string();
    engine::GameObject* found = nullptr;
    if (GameplayCoverListHelper* helper = coversHelper.Get()) {
        for (const auto& prefab : helper->coverLoadingPrefabs) {
            // Prefabs are matched by the exact name of their object; empty list entries are
            // skipped.
            if (engine::GameObject* go = prefab.Get(); go && go->name == name) {
                found = go;
                break;
            }
        }
    }
    if (!found) {
        engine::Debug::LogWarning("Can't find " + name);
        return;
    }
    engine::GameObject* made = engine::Instantiate(found, coversContainer.Get());
    UICoverLoading* cover = made ? made->GetComponent<UICoverLoading>() : nullptr;
    if (!cover) return;
    // Init before Refresh: Refresh picks by the stored language, which is English until set.
    cover->Init(_language);
    cover->Refresh();
    _cover = cover;
}

engine::Task<void> UIChapterLoading::LoadAnimCoverAsync() {
    const std::string address = _libBookData ? _libBookData->covers.loadingAnimCover : std::string();
    try {
        // The member is about to be overwritten, so the asset it holds must be given back first.
        // If that fails the load is given up and the static cover stays.
        ReleaseAnimCover();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        co_return;
    }
    if (UICoverLoadingAnimated* previous = _animatedCover.Get()) engine::Object::Destroy(previous->gameObject());
    _animatedCover = nullptr;
    try {
        // Kept in a member because the asset must stay loaded as long as the cover made from it is
        // shown. The early returns below leave it held too, until the next animated load or
        // ClearOnClose releases it.
        _animCoverLoadHandle = assets::Addressables::LoadAssetAsync<engine::GameObject>(address);
        co_await _animCoverLoadHandle;
        engine::GameObject* loaded = _animCoverLoadHandle.Status() == assets::AsyncOperationStatus::Succeeded
                                         ? _animCoverLoadHandle.Result()
                                         : nullptr;
        if (!loaded) {
            engine::Debug::LogWarning("Can't find " + address);
            co_return;
        }
        UICoverLoadingAnimated* prefab = loaded->GetComponent<UICoverLoadingAnimated>();
        if (!prefab) {
            engine::Debug::LogWarning("Can't find UICoverLoadingAnimated from " + address);
            co_return;
        }
        UICoverLoadingAnimated* cover = engine::Instantiate(prefab, coversContainer.Get());
        if (!cover) co_return;
        cover->Init(_language);
        cover->Refresh();
        _animatedCover = cover;
        // Hidden only now that the replacement stands, so a failure further up leaves the static
        // cover visible.
        if (UICoverLoading* still = _cover.Get()) still->gameObject()->SetActive(false);
    } catch (const engine::TaskCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

void UIChapterLoading::ReleaseAnimCover() {
    if (_animCoverLoadHandle.IsValid()) assets::Addressables::Release(_animCoverLoadHandle);
    _animCoverLoadHandle = {};
}

void UIChapterLoading::Close() {
    if (engine::GameObject* root = view.Get()) root->SetActive(false);
    // Both covers are destroyed before ClearOnClose releases the asset behind the animated one.
    if (UICoverLoading* still = _cover.Get()) engine::Object::Destroy(still->gameObject());
    if (UICoverLoadingAnimated* animated = _animatedCover.Get()) engine::Object::Destroy(animated->gameObject());
    _cover = nullptr;
    _animatedCover = nullptr;
    ClearOnClose();
}

void UIChapterLoading::ClearOnClose() {
    _showtimeDisposables.Clear();
    // A failing release is logged and goes no further, so the callers finish their own teardown;
    // OnDestroy still has to reach UIBase::OnDestroy.
    try {
        ReleaseAnimCover();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void UIChapterLoading::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
