#pragma once
// Test doubles of the services around the shell's book and menu scenarios, and a test book scene that
// publishes its container as the ink book scene does.
#include "app/App.h"
#include "app/MQuality.h"
#include "app/UIStartup.h"
#include "app/ILoadingUIProvider.h"
#include "app/sound/ISoundController.h"
#include "di/DiContainer.h"
#include "engine/Component.h"
#include "foundation/ui/DialogueProviders.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "menus/MAds.h"
#include "menus/SettingsController.h"
#include "menus/UIInfoPanel.h"
#include "profile/CNetwork.h"
#include "profile/PlayerProfileController.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

using namespace Quorvane::Talewind;

/// What the doubles were asked to do, in order.
struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    size_t Count(const std::string& entry) const;
    bool Has(const std::string& entry) const { return Count(entry) > 0; }
    /// Entries that start with `prefix`, in order.
    std::vector<std::string> Starting(const std::string& prefix) const;
};

/// A book profile at that book and chapter.
BookProfileData BookAt(int32_t bookID, int32_t chapter);

class FakeStaticData : public CStaticData {
public:
    FakeStaticData() { General = std::make_shared<StaticData>(); }
    engine::Task<InitStatus> Init() override { co_return InitStatus::Success; }
};

class FakeDynamicData : public MDynamicData {
public:
    engine::Task<InitStatus> Init() override { co_return InitStatus::Success; }
    std::string ExposedUserId() const override { return "user-1"; }
    /// Records the upload; throws when `failUpload`; waits for `ReleaseUpload` when `holdUpload`.
    engine::Task<void> SaveToRemote(std::shared_ptr<::Quorvane::Talewind::PlayerProfileData> data) override;
    void ReleaseUpload() { _held.TrySetResult(); }

    Journal* journal = nullptr;
    std::vector<std::shared_ptr<::Quorvane::Talewind::PlayerProfileData>> uploads;
    bool failUpload = false;
    bool holdUpload = false;

private:
    engine::TaskCompletionSource<> _held;
};

class FakeNetwork : public CNetwork {
public:
    FakeStaticData statics;
    FakeDynamicData dynamics;
    CStaticData& StaticData() override { return statics; }
    MDynamicData& DynamicData() override { return dynamics; }
};

class FakeProfile : public PlayerProfileController {
public:
    using Inject = di::Deps<>;
    engine::Task<void> Init() override { co_return; }
    int32_t LastOpenedBook() const override { return lastOpenedBook; }
    void SetLastOpenedBook(int32_t bookId) override;
    void Save() override;
    Journal* journal = nullptr;
    int32_t lastOpenedBook = 0;
};

class FakeSettings : public SettingsController {
public:
    ::Talewind::Localization::Language LanguageSystemEnum() const override { return ::Talewind::Localization::Language::English; }
    void ScheduleCacheClear() override {}
};

class FakeInfoPanel : public UIInfoPanel {
public:
    void SetMenuLayout() override { Add("panel:menu"); }
    void SetGameLayout() override { Add("panel:game"); }
    void SetPhoneLayout() override { Add("panel:phone"); }
    void ShowLayout() override { Add("panel:show"); }
    void HideLayout() override { Add("panel:hide"); }
    Journal* journal = nullptr;

private:
    void Add(const std::string& entry) {
        if (journal) journal->Add(entry);
    }
};

class FakeSound : public ISoundController {
public:
    void PlaySound(const std::string&) override {}
    void PlayMusic(const std::string& name) override {
        if (journal) journal->Add("music:" + name);
    }
    void StopMusic() override {}
    void PauseMusic(bool) override {}
    bool Mute() const override { return false; }
    void SetMute(bool) override {}
    Journal* journal = nullptr;
};

class FakeAds : public MAds::Contract {
public:
    FakeAds();
    rx::ReadOnlyReactiveProperty<bool> IsInterstitialAvailable() const override { return available.ToReadOnly(); }
    rx::ReadOnlyReactiveProperty<bool> IsAdUnitShown() const override { return shown.ToReadOnly(); }
    rx::ReactiveProperty<bool> available{false};
    rx::ReactiveProperty<bool> shown{false};
    Journal* journal = nullptr;
};

class FakeDialogue : public IDialogueUIProvider {
public:
    void ShowDialog(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) override;
    void ShowDialog(const std::string& text, const std::string&, const std::string&, std::function<void()> onYes,
                    std::function<void()> onNo, PopupButtonsLayout) override {
        ShowDialog(text, std::move(onYes), std::move(onNo));
    }
    void Hide(bool) override {}
    /// Answers the dialogue shown last.
    void Yes();
    void No();
    std::vector<std::string> shown;

private:
    std::function<void()> _yes, _no;
};

class FakeInfo : public IInfoNotificationUIProvider {
public:
    void ShowInfo(const std::string& text, std::function<void()> onOk) override;
    void Hide(bool) override {}
    /// Confirms the notice shown last.
    void Ok();
    std::vector<std::string> shown;

private:
    std::function<void()> _ok;
};

/// Records "show:<descriptor>" and "hide:<descriptor>".
class FakeLoading : public ILoadingUIProvider {
public:
    void ShowLoading(const std::string& descriptor, const std::string&) override { journal->Add("show:" + descriptor); }
    void Hide(const std::string& descriptor, bool) override { journal->Add("hide:" + descriptor); }
    void ClearDescriptors() override {}
    Journal* journal = nullptr;
};

// ---- the book scene ----

class FakeBookController : public BookController::IContract {
public:
    explicit FakeBookController(Journal& journal) : _journal(&journal) {}
    void Initialize() override { _journal->Add("book:Initialize"); }
    void OnChapterAssetsLoaded() override { _journal->Add("book:OnChapterAssetsLoaded"); }
    void OnChapterStarted() override { _journal->Add("book:OnChapterStarted"); }
    void InnerDispose() override { _journal->Add("book:InnerDispose"); }
    bool NeedResetEmotion() const override { return true; }
    const std::string& MainCharacter() const override { return _noText; }
    const std::vector<std::pair<int32_t, int32_t>>& PaidResponces() const override { return _noPrices; }
    void AddPaidResponce(int32_t, int32_t) override {}
    const std::string& QuestionID() const override { return _noText; }
    void SetQuestionID(const std::string&) override {}
    void Choose(int32_t) override {}
    std::vector<std::string> OpenChoicePaths() const override { return {}; }
    void Continue() override {}
    void CompleteChapter() override {}
    int32_t AnswerCount() const override { return 0; }

private:
    Journal* _journal;
    std::string _noText;
    std::vector<std::pair<int32_t, int32_t>> _noPrices;
};

/// Records what the scenario executes on its input ports.
class FakeChapterLoading : public CUIChapterLoading {
public:
    std::vector<ShowPayload> shows;
    int switches = 0;

protected:
    void Awake() override;
};

class FakeStoryBoard : public CStoryBoardAdapter {
public:
    std::vector<InitializationData> inits;

protected:
    void Awake() override;
};

class FakeCutscenes : public CCutscenePlayer {
public:
    engine::Vector3 GetActorPosition(ActorType) override { return {}; }
    void Continue(float) override {}
};

class FakeItems : public CBookItemsCotainer {
public:
    engine::Task<void> Load(std::string) override { co_return; }
};

/// Owns the test book scene's container; publishes it when the scene is built and ends it with the
/// scene.
class BookSceneContext : public engine::Component {
public:
    std::shared_ptr<di::DiContainer> container;

protected:
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }
};

/// The services a test book scene binds; made anew for each load.
struct BookScene {
    engine::GameObject* root = nullptr;
    FakeChapterLoading* loading = nullptr;
    FakeStoryBoard* storyBoard = nullptr;
    FakeCutscenes* cutscenes = nullptr;
    std::shared_ptr<BookProfileData> profile;
    std::shared_ptr<LocationsController> locations;
    std::shared_ptr<CharactersController> characters;
    std::shared_ptr<LibBook> libBook;
    di::DiContainer* container = nullptr;
};

/// Registers the book scene (index 2, "Gameplay") and the menu scene (index 1, "Menu"). Each book
/// scene load builds a child container of `parent` (may be null) with the doubles and, when
/// `publish` is true, publishes it in BookInstaller::ExplicitContainer. `scenes` receives every
/// loaded book scene; `menuLoads` counts the menu loads.
struct TestScenes {
    Journal* journal = nullptr;
    di::DiContainer* parent = nullptr;
    bool publish = true;
    /// False: the storyboard is bound to null (a broken book scene).
    bool bindStoryBoard = true;
    int32_t bookID = 5;
    std::deque<BookScene> scenes;  // references stay valid as scenes are added
    int menuLoads = 0;

    void Register();
    /// Builds the book scene's objects and container in the active scene (without loading it).
    BookScene& Build();
    BookScene& Last() { return scenes.back(); }
};

/// The project-wide services of the scenarios, as doubles, and the project container that binds
/// them. Create() declares the global signals on the container's bus (ShowAlertSignal,
/// HideAlertSignal, GameLoadedSignal and MainMenuLoadedSignal are journalled as "alert:<text>",
/// "alert:hide", "signal:GameLoaded", "signal:MainMenuLoaded", settings states as "settings:Game" /
/// "settings:Menu") and makes the project object, kept across scene loads, with the info panel and
/// the quality service.
struct Services {
    di::DiContainer project;
    di::SignalBus* bus = nullptr;
    Journal journal;
    RootConfig config;
    FakeNetwork network;
    FakeProfile profile;
    FakeSettings settings;
    FakeSound sound;
    FakeAds ads;
    FakeDialogue dialogue;
    FakeInfo info;
    FakeLoading loading;
    CDispatcher dispatcher;
    FakeInfoPanel* panel = nullptr;
    MQuality* quality = nullptr;
    engine::GameObject* projectObject = nullptr;

    void Create();
    /// Binds the doubles in the project container, with `loadingUi` as the loading overlay; the
    /// dispatcher is left for the caller to bind.
    void BindServices(ILoadingUIProvider& loadingUi);
};

/// A splash under a holder at the root, enabled (it is the current UIStartup::Instance).
UIStartup* MakeSplash(RootConfig& config);

} // namespace shelltest
