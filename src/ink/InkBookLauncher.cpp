/*
 * Takes one visit to a book from the lobby into the book scene and back. Run stores the visit's
 * data, loads the scene and waits for its container; StartActing then resolves the screens and
 * starts the chapter's loading. Purchases collect in memory under serial numbers until a save has
 * carried them to the server. The ways out, such as a failed load, the exit button or a finished
 * chapter, go through a save whose success leads to GoToMenu. Failed requests offer a retry
 * through ShowReconnect.
 */
#include "ink/InkBookLauncher.h"

#include "base/DateTime.h"
#include "content/preferences/PlayerPreferences.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "ink/BookProfileHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Talewind {

using ::Talewind::PlayerPreferences;
using ::Talewind::ServerRequestError;

namespace {

constexpr const char* kLogPrefix = "[InkBookLauncher] ";

// A handle to an object that someone else owns: it shares no ownership.
template <class T>
std::shared_ptr<T> Borrowed(T* object) {
    // Aliasing an empty pointer gives a handle with no control block: it points at the object but
    // never deletes it, and its use count is 0. The real owner must outlive each copy.
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

template <class Held>
void RemoveCarried(std::vector<Held>& held, const std::vector<uint64_t>& carried) {
    // Matches by serial and not by content, so items added while the request was under way stay
    // for the next save: with 3, 4 and 5 held and 3 and 4 carried, 5 remains.
    std::erase_if(held, [&carried](const Held& h) {
        return std::find(carried.begin(), carried.end(), h.serial) != carried.end();
    });
}

} // namespace

void InkBookLauncher::Run(std::string token_, ::Talewind::Version version_, BookItem bookItem_,
                          ::Talewind::Game::SaveBookInfo& bookInfo_, std::shared_ptr<LibraryManager> libraryManager_,
                          std::shared_ptr<LibBook> libBook_, std::shared_ptr<BookProfileData> bookProfileData_,
                          std::string previousScene_, std::string settingsScenePath_, std::string shopScenePath_,
                          int32_t crystalCount_, float soundVolume_, float musicVolume_) {
    // A visit that never reached GoToMenu (its scene replaced from outside) must not take this one's container.
    stateDisposables.Clear();
    _scope.CancelAll();
    container = nullptr;
    bookController = nullptr;
    reconnectPopup = nullptr;
    // Lets GoToMenu work again for this visit after an earlier one has set the flag.
    _left = false;

    token = std::move(token_);
    version = version_;
    bookItem = std::move(bookItem_);
    // Only the address is kept: the caller's record must outlive the visit, and ReportChapter
    // writes the new chapter index and the reward flag into it.
    bookInfo = &bookInfo_;
    libraryManager = std::move(libraryManager_);
    libBook = std::move(libBook_);
    bookProfileData = std::move(bookProfileData_);
    previousScene = std::move(previousScene_);
    settingsScenePath = std::move(settingsScenePath_);
    shopScenePath = std::move(shopScenePath_);
    soundVolume = soundVolume_;
    musicVolume = musicVolume_;
    crystalCount.SetValue(crystalCount_);

    engine::SceneManager::LoadScene(InkGameScene, engine::LoadSceneMode::Single);
    // The null filter is needed because OnBookContainer sets this property back to null; First
    // limits the visit to a single container.
    stateDisposables.Add(BookInstaller::ExplicitContainer.Where([](di::DiContainer* c) { return c != nullptr; })
                             .First()
                             .Subscribe([this](di::DiContainer* c) { OnBookContainer(c); }));
    stateDisposables.Add(crystalCount.Subscribe([this](int32_t crystals) { OnChangeCrystalCount(crystals); }));
}

void InkBookLauncher::OnBookContainer(di::DiContainer* c) {
    try {
        container = c;
        bookController = container->Resolve<BookController::IContract>();
        bookController->Initialize();
        _scope.Start(StartActing());
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    // Reached after a failure as well, so the next Run waits for its own scene's container instead
    // of finding this one.
    BookInstaller::ExplicitContainer.SetValue(nullptr);
}

engine::Task<void> InkBookLauncher::StartActing() {
    // Taken before the wait, because afterwards the container pointer alone can't tell whether the
    // container still exists.
    std::weak_ptr<void> alive = container->aliveToken();
    co_await engine::NextFrame();
    if (alive.expired()) co_return;  // the book scene went away in the frame between
    // This has to come first: the steps below read the screens that it resolves.
    ResolveExternalDependencies();
    BindTerminationOnLoading();
    // The profile is checked before InitActing receives it.
    BookProfileHelper::CheckAndFixOldSave(*bookProfileData);

    CUIChapterLoading* loading = uiChapterLoading.Get();
    CStoryBoardAdapter* adapter = storyBoard.Get();
    loading->Show.Execute({nullptr, adapter->PreLoadProgress.ToReadOnly(), adapter->PreLoadSize.ToReadOnly()});

    // Both outcomes are subscribed to before InitActing is executed, so a result raised during
    // that call is not missed.
    stateDisposables.Add(adapter->OnInitSucceed.Subscribe([this](const rx::Unit&) {
        bookController->OnChapterAssetsLoaded();
        CUIChapterLoading* screen = uiChapterLoading.Get();
        if (!screen) return;
        // Listening starts only once the assets are loaded, so OnChapterStarted can't come before
        // OnChapterAssetsLoaded. First makes a second press do nothing.
        stateDisposables.Add(screen->OnContinuePressed.First().Subscribe([this](const rx::Unit&) {
            if (CUIChapterLoading* s = uiChapterLoading.Get()) s->SwitchCanvasesToGame.Execute();
            bookController->OnChapterStarted();
        }));
    }));
    stateDisposables.Add(adapter->OnInitFailed.Subscribe([this](CStoryBoardAdapter::FailReason) { SaveAndExit(); }));

    // Characters and locations are lent without ownership.
    adapter->InitActing.Execute(CStoryBoardAdapter::InitializationData{
        Borrowed(characters.Get()), Borrowed(locations.Get()), cutscenes, bookProfileData, libBook});
}

void InkBookLauncher::ResolveExternalDependencies() {
    uiChapterLoading = container->Resolve<CUIChapterLoading>();
    storyBoard = container->Resolve<CStoryBoardAdapter>();
    locations = container->Resolve<LocationsController>();
    characters = container->Resolve<CharactersController>();
    cutscenes = container->Resolve<CCutscenePlayer>();
    reconnectPopup = container->Resolve<::Talewind::Common::UI::UIReconnectPopup>();
}

void InkBookLauncher::BindTerminationOnLoading() {
    CUIChapterLoading* screen = uiChapterLoading.Get();
    if (!screen) return;
    stateDisposables.Add(screen->OnExitButtonPressed.First().Subscribe([this](const rx::Unit&) { SaveAndExit(); }));
}

engine::SystemLanguage InkBookLauncher::Language() const {
    // Before the first Run there is no record, so a default one supplies the language. The cast by
    // number relies on both enums using the same values.
    const auto language = bookInfo ? bookInfo->language : ::Talewind::Game::SaveBookInfo().language;
    return static_cast<engine::SystemLanguage>(static_cast<int32_t>(language));
}

void InkBookLauncher::SetSoundVolume(float value) {
    soundVolume = value;
    OnChangeSoundVolume(value);
}

void InkBookLauncher::SetMusicVolume(float value) {
    musicVolume = value;
    OnChangeMusicVolume(value);
}

void InkBookLauncher::EnableGameplayCanvases() {
    if (engine::GameObject* canvas = gameplayCanvas.Get()) canvas->SetActive(true);
}

void InkBookLauncher::OnPlayerBoughtItem(const IGameItem& item, int32_t discount) {
    // The discount comes off first: an item of 30 with a discount of 10 costs 20, so 50 crystals
    // become 30 and the record holds 20. With a discount of 30 the price is 0, and nothing is
    // charged or recorded. A price above the balance is likewise ignored without a message.
    const int32_t price = item.CrystalsPrice() - discount;
    if (price <= 0 || price > crystalCount.Value()) return;
    crystalCount.SetValue(crystalCount.Value() - price);
    paidItems.push_back({nextSerial++, PaidItem{item.Id(), price, base::DateTime::UtcNow(), item.ToString()}});
}

void InkBookLauncher::ShowShop() {
    // Starts the save but does not wait for it; the shop is loaded on top of the book scene
    // meanwhile.
    Save();
    if (engine::GameObject* canvas = gameplayCanvas.Get()) canvas->SetActive(false);
    PlayerPreferences::ShopOpenReason.Set(::Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    (void)engine::SceneManager::LoadSceneAsync(shopScenePath, engine::LoadSceneMode::Additive);
}

void InkBookLauncher::Open() {
    if (engine::GameObject* canvas = gameplayCanvas.Get()) canvas->SetActive(false);
    PlayerPreferences::SettingsOpenReason.Set(::Talewind::SettingsOpenReasonType::Ink);
    (void)engine::SceneManager::LoadSceneAsync(settingsScenePath, engine::LoadSceneMode::Additive);
}

void InkBookLauncher::Save() {
    SaveBookInfoOnServer(nullptr);
}

std::vector<InkBookLauncher::PaidItem> InkBookLauncher::PaidItems() const {
    std::vector<PaidItem> out;
    for (const auto& held : paidItems) out.push_back(held.item);
    return out;
}

std::vector<InkBookLauncher::AccrualItem> InkBookLauncher::AccrualItems() const {
    std::vector<AccrualItem> out;
    for (const auto& held : accrualItems) out.push_back(held.item);
    return out;
}

// Sends the profile, the balance and the items held now. onComplete runs only after a successful
// save: not when there is nothing to save from, and not when the player cancels the reconnect
// popup.
void InkBookLauncher::SaveBookInfoOnServer(std::function<void()> onComplete) {
    ::Talewind::ServerController* client = server.Get();
    if (!client || !libBook || !bookProfileData) {
        engine::Debug::LogError(std::string(kLogPrefix) + "No book scene to save from");
        return;
    }
    // The serials are noted together with the items sent, so OnSaved removes exactly those.
    Carried carried;
    for (const auto& held : paidItems) carried.paid.push_back(held.serial);
    for (const auto& held : accrualItems) carried.accruals.push_back(held.serial);
    client->InkBookSave(
        token, libBook->id, *bookProfileData, version, base::DateTime::UtcNow(), crystalCount.Value(), PaidItems(),
        AccrualItems(), [this, carried, onComplete] { OnSaved(carried, onComplete); },
        [this, onComplete](const ServerRequestError& error) {
            LogRequestError(error, false);
            // A retry calls the whole method again and so sends the state of that moment,
            // including purchases made since the failure.
            ShowReconnect([this, onComplete] { SaveBookInfoOnServer(onComplete); }, [this] { GoToMenu(); });
        });
}

void InkBookLauncher::OnSaved(const Carried& carried, const std::function<void()>& onComplete) {
    engine::Debug::Log(std::string(kLogPrefix) + "Ink game save");
    // Sent items go before onComplete runs, because onComplete may start another save, which would
    // otherwise send them again.
    RemoveCarried(paidItems, carried.paid);
    RemoveCarried(accrualItems, carried.accruals);
    if (onComplete) onComplete();
}

void InkBookLauncher::SaveAndExit() {
    SaveBookInfoOnServer([this] { GoToMenu(); });
}

void InkBookLauncher::GoToMenu() {
    if (_left) return;  // a visit returns to the lobby once, whichever way out comes first
    _left = true;
    if (bookController) bookController->InnerDispose();
    stateDisposables.Clear();
    engine::SceneManager::LoadScene(previousScene, engine::LoadSceneMode::Single);
}

// A finished chapter takes three requests in turn: save the profile, report the chapter, then save
// again and leave. The report is made only once the first save has succeeded.
void InkBookLauncher::CompleteChapter() {
    SaveBookInfoOnServer([this] { ReportChapter(); });
}

void InkBookLauncher::ReportChapter() {
    ::Talewind::ServerController* client = server.Get();
    if (!client || !bookInfo) return;
    client->BookChapterFinish(
        token, bookItem, bookInfo->currentChapterIndex, bookInfo->readTime, false,
        [this](int32_t chapter) {
            // The index comes from the server's answer and is not counted up here.
            bookInfo->currentChapterIndex = chapter;
            bookInfo->showReward = true;
            SaveAndExit();
        },
        [this](const ServerRequestError& error) {
            LogRequestError(error, true);
            // The profile is saved already: reconnect reports again, cancel goes back to the lobby.
            ShowReconnect([this] { ReportChapter(); }, [this] { GoToMenu(); });
        });
}

void InkBookLauncher::ShowReconnect(std::function<void()> onReconnect, std::function<void()> onCancel) {
    // A save may fail before the chapter screens were resolved; the book scene is alive while its client calls back.
    if (!reconnectPopup && container) reconnectPopup = container->TryResolve<::Talewind::Common::UI::UIReconnectPopup>();
    if (auto* popup = reconnectPopup.Get()) {
        popup->Show(std::move(onReconnect), std::move(onCancel));
        return;
    }
    engine::Debug::LogError(std::string(kLogPrefix) + "The book scene has no reconnect popup; back to the lobby");
    GoToMenu();
}

// The address, codes and texts only: the headers carry the token.
void InkBookLauncher::LogRequestError(const ServerRequestError& error, bool asError) {
    // The error's text is optional; an absent one is logged as empty.
    std::string text = fmt::format("{0}[{1}] {2} > {3} : {4} | {5} : {6}", kLogPrefix, error.Method(), error.Url(),
                                   error.Code(), error.Message(), error.Status(), error.Text().value_or(""));
    if (asError) {
        engine::Debug::LogError(text);
    } else {
        engine::Debug::LogWarning(text);
    }
}

} // namespace Quorvane::Talewind
