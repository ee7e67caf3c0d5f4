#pragma once
// How the scene shell enters an ink book: one plain object for the life of the app. The ink lobby hands
// it one visit's worth of data with Run; it loads the book scene in place of the lobby, starts the
// chapter once the scene's container is published, serves as all six host contracts of the book scene,
// keeps the crystal balance and the purchases made in the book, saves the book profile on the game
// server, reports finished chapters, opens the settings and shop scenes over the book and returns to
// the lobby.
//
// A visit runs from Run to GoToMenu. Purchases stay in the lists until a save that carried them
// succeeds; each save removes exactly what its request carried. A failed save shows the book scene's
// reconnect popup: reconnect saves again, cancel leaves without a save. Failures are logged with their
// address, codes and texts, never with the token or the request's headers.
#include "content/preferences/Version.h"
#include "content/saves/Keys.h"
#include "content/saves/SaveBooks.h"
#include "di/DiContainer.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "foundation/ui/DialogueProviders.h"
#include "foundation/ui/ScenePopups.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"
#include "foundation/utilities/Singleton.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/InkBookLauncherItems.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/host/IMemoryItemsSaver.h"
#include "ink/host/ISettingMenu.h"
#include "ink/library/LibBook.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"
#include "menus/UIInfoPanel.h"
#include "profile/ServerController.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class InkBookLauncher : public Nimbrel::Utilities::Singleton<InkBookLauncher>,
                        public IGoodsProvider,
                        public IBookProfileSaver,
                        public IMemoryItemsSaver,
                        public IInfoPanel,
                        public ISettingMenu,
                        public IDialogueUIProvider {
public:
    using PaidItem = InkBookLauncherPaidItem;
    using AccrualItem = InkBookLauncherAccrualItem;
    using BookItem = ::Talewind::Game::Books::Book::Item;

    /// The name of the book scene.
    static constexpr const char* InkGameScene = "GameplayScene";

    InkBookLauncher() = default;
    InkBookLauncher(const InkBookLauncher&) = delete;
    InkBookLauncher& operator=(const InkBookLauncher&) = delete;

    /// The book scene's game-server client, set by its installer; empty once that scene is gone.
    engine::ObjectRef<::Talewind::ServerController> server;
    /// The current book scene's gameplay canvases, set by its installer.
    engine::ObjectRef<engine::GameObject> gameplayCanvas;
    /// Called with every new balance; the current book scene's top bar (set by its installer).
    std::function<void(int32_t)> OnChangeCrystalCount = [](int32_t) {};
    /// The current book scene's sound levels (set by its installer).
    std::function<void(float)> OnChangeSoundVolume = [](float) {};
    std::function<void(float)> OnChangeMusicVolume = [](float) {};

    // ---- entry from the ink lobby ----
    /// Starts a visit: keeps the arguments, loads the book scene as the only scene and starts the
    /// chapter when the scene's container is published. `bookInfo` is the lobby's status record of the
    /// book (in the stored preferences' cache); it must stay valid until the visit ends.
    void Run(std::string token, ::Talewind::Version version, BookItem bookItem, ::Talewind::Game::SaveBookInfo& bookInfo,
             std::shared_ptr<LibraryManager> libraryManager, std::shared_ptr<LibBook> libBook,
             std::shared_ptr<BookProfileData> bookProfileData, std::string previousScene, std::string settingsScenePath,
             std::string shopScenePath, int32_t crystalCount, float soundVolume, float musicVolume);

    // ---- called from the book scene's signal bus ----
    /// The chapter ended: save, report the chapter, note the server's next chapter, save again, leave.
    void CompleteChapter();
    /// The reader leaves the book: save, then back to the lobby.
    void Exit() { SaveAndExit(); }

    // ---- called from the settings and shop scenes opened over the book ----
    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float value);
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    /// Shows the book's gameplay canvases again.
    void EnableGameplayCanvases();
    /// The balance after a purchase in the shop.
    void RefreshCrystals(int32_t crystals) { crystalCount.SetValue(crystals); }

    // ---- what the book scene's installer binds ----
    const std::shared_ptr<LibBook>& LibBookPtr() const { return libBook; }
    const std::shared_ptr<BookProfileData>& BookProfileDataPtr() const { return bookProfileData; }
    const std::shared_ptr<LibraryManager>& Library() const { return libraryManager; }
    /// The reading language: the book status's language.
    engine::SystemLanguage Language() const;

    // ---- IGoodsProvider ----
    int32_t CrystalsCount() const override { return crystalCount.Value(); }
    /// Deducts the item's price minus `discount` and notes the purchase for the next save; nothing
    /// for a net price of 0 or less or one above the balance.
    void OnPlayerBoughtItem(const IGameItem& item, int32_t discount) override;
    /// The game server grants the chapter reward when the chapter is reported.
    void DoRewardOnFinishChapter() override {}
    /// Saves, hides the book and opens the shop scene over it.
    void ShowShop() override;
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType,
                            const std::vector<std::pair<std::string, std::string>>&) override {}

    // ---- IBookProfileSaver ----
    /// Posts the book profile to the game server.
    void Save() override;
    /// The launcher holds the bound record already.
    void SetBookProfile(BookProfileData&) override {}

    // ---- IMemoryItemsSaver: kept in memory only ----
    std::vector<std::string>& MemoryItems() override { return memoryItems; }

    // ---- IInfoPanel: the book scene's own top bar serves instead ----
    void ShowLayout() override {}
    void HideLayout() override {}
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}

    // ---- ISettingMenu ----
    /// Hides the book and opens the settings scene over it.
    void Open() override;

    // ---- IDialogueUIProvider: no prompt is shown, no callback runs ----
    void ShowDialog(const std::string&, std::function<void()>, std::function<void()>) override {}
    void ShowDialog(const std::string&, const std::string&, const std::string&, std::function<void()>,
                    std::function<void()>, PopupButtonsLayout) override {}
    void Hide(bool) override {}

    /// The purchases and accruals not yet carried by a successful save, oldest first.
    std::vector<PaidItem> PaidItems() const;
    std::vector<AccrualItem> AccrualItems() const;

    /// Posts the whole book profile with the held purchases; `onComplete` (may be empty) runs after a
    /// successful save.
    void SaveBookInfoOnServer(std::function<void()> onComplete);

private:
    template <class T>
    struct Held {
        uint64_t serial = 0;
        T item;
    };
    /// What one save's request carried.
    struct Carried {
        std::vector<uint64_t> paid;
        std::vector<uint64_t> accruals;
    };

    void OnBookContainer(di::DiContainer* container);
    engine::Task<void> StartActing();
    void ResolveExternalDependencies();
    void BindTerminationOnLoading();
    void SaveAndExit();
    void GoToMenu();
    void ReportChapter();
    void OnSaved(const Carried& carried, const std::function<void()>& onComplete);
    void ShowReconnect(std::function<void()> onReconnect, std::function<void()> onCancel);
    static void LogRequestError(const ::Talewind::ServerRequestError& error, bool asError);

    // One visit's data, kept until the next Run.
    std::string token;
    ::Talewind::Version version;
    BookItem bookItem;
    ::Talewind::Game::SaveBookInfo* bookInfo = nullptr;
    std::shared_ptr<LibraryManager> libraryManager;
    std::shared_ptr<LibBook> libBook;
    std::shared_ptr<BookProfileData> bookProfileData;
    std::string previousScene;
    std::string settingsScenePath;
    std::string shopScenePath;
    float soundVolume = 0;
    float musicVolume = 0;
    rx::ReactiveProperty<int32_t> crystalCount{0};
    std::vector<std::string> memoryItems;
    std::vector<Held<PaidItem>> paidItems;
    std::vector<Held<AccrualItem>> accrualItems;
    uint64_t nextSerial = 1;
    /// Set once the visit went back to the lobby.
    bool _left = false;

    // Taken from the book scene's container for each visit; valid while that scene is loaded.
    di::DiContainer* container = nullptr;
    BookController::IContract* bookController = nullptr;
    engine::ObjectRef<CUIChapterLoading> uiChapterLoading;
    engine::ObjectRef<CStoryBoardAdapter> storyBoard;
    engine::ObjectRef<LocationsController> locations;
    engine::ObjectRef<CharactersController> characters;
    engine::ObjectRef<CCutscenePlayer> cutscenes;
    engine::ObjectRef<::Talewind::Common::UI::UIReconnectPopup> reconnectPopup;

    /// The subscriptions of the current visit.
    rx::CompositeDisposable stateDisposables;
    /// Stops StartActing when the visit ends before it ran.
    engine::TaskScope _scope;
};

} // namespace Quorvane::Talewind
