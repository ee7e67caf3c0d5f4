/*
 * Runs the game scene's server work as chains of callbacks: the answer with the offered packs
 * triggers the request for the bought ones, a purchase calls itself for the next pack, and an
 * accepted upload stamps the send time. The callbacks hold an ObjectRef to the HUD and resolve it
 * before touching its members. The two pack lists are what the choice windows read, and _saving
 * guards SaveAndExit alone. The wait popup is a plain switch without a count, so a step that
 * follows another turns it on again itself.
 */
#include "nodescreens/UIGame.h"

#include "base/DateTime.h"
#include "content/localisation/LocalizationManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "foundation/utilities/Assert.h"
#include "nodeplayer/GameController.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "nodescreens/wardrobe/WardrobeController.h"

namespace Talewind::Game::UI {

void UIGame::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, player, server, game, pack, quest, crystalPanel, setNameDialog, positiveCharacteristic,
                  negativeCharacteristic, positiveSympathy, negativeSympathy, alertInfoDialog, alertSuccessDialog,
                  chapterDescriptionDialog, chapterFinish, adWidget, waitPopup, repeatPopup);
    ASSERT_IS_SCENE_OBJECT(name, player, server, game, pack, quest, crystalPanel, setNameDialog,
                           positiveCharacteristic, negativeCharacteristic, positiveSympathy, negativeSympathy,
                           alertInfoDialog, alertSuccessDialog, chapterDescriptionDialog, chapterFinish, adWidget,
                           waitPopup, repeatPopup);
    ASSERT_IS_SET(name, wardrobe, wardrobeUi);
    ASSERT_IS_SCENE_OBJECT(name, wardrobe, wardrobeUi);
    // The list is checked entry by entry, so an empty one passes.
    for (const auto& part : hidableLayout) ASSERT_IS_SCENE_OBJECT(name, part);
}

void UIGame::Start() {
    PlayerController* p = player.Get();
    Localization::LocalizationManager::SetLanguage(p->Settings().language);
    adWidget.Get()->UpdateAd(*p);
    crystalPanel.Get()->SetHolder(p);
    quest.Get()->Create(*p);
    // The answers come later. Until both have arrived the choice windows read empty lists, in
    // which no pack has a price and none counts as bought.
    LoadChoicePacks();
}

Books::Book::Item UIGame::CurrentBook() { return player.Get()->Books().currentBookItem; }

int32_t UIGame::CurrentChapter() {
    SaveBooks& books = player.Get()->Books();
    return books.GetBookInfo(books.currentBookItem).currentChapterIndex;
}

void UIGame::SetWait(bool shown) {
    if (ui::RectTransform* popup = waitPopup.Get()) popup->gameObject()->SetActive(shown);
}

// The wait popup goes off before the reconnect popup is shown; a retry switches it on again
// because it runs the failed step from its beginning.
void UIGame::Failed(const ServerController::RequestError& error, std::function<void()> retry,
                    std::function<void()> giveUp) {
    engine::Debug::LogWarning(error.ToString());
    SetWait(false);
    repeatPopup.Get()->Show(std::move(retry), std::move(giveUp));
}

void UIGame::LoadChoicePacks() {
    engine::ObjectRef<UIGame> self(this);
    SetWait(true);
    server.Get()->AvailableBookChapterPacks(
        player.Get()->UserToken(), CurrentBook(), CurrentChapter(),
        [self](const std::vector<PackInfo>& packs) {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            hud->availablePacks = packs;
            // The second request starts only after the offered packs are stored, so a failure of
            // the first one never leaves the bought list loaded alone.
            hud->LoadChoiceBought();
        },
        [self](const ServerController::RequestError& error) {
            if (UIGame* hud = self.Get()) {
                hud->Failed(
                    error, [self] { if (UIGame* h = self.Get()) h->LoadChoicePacks(); },
                    [self] { if (UIGame* h = self.Get()) h->SaveAndExit(); });
            }
        });
}

// Has its own retry, which repeats only this request and keeps the offered packs already stored.
// The answer replaces the whole bought list.
void UIGame::LoadChoiceBought() {
    engine::ObjectRef<UIGame> self(this);
    SetWait(true);
    server.Get()->BookChapterBoughtPacks(
        player.Get()->UserToken(), CurrentBook(), CurrentChapter(),
        [self](const std::vector<PackItem>& packs) {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            hud->boughtPacks = packs;
        },
        [self](const ServerController::RequestError& error) {
            if (UIGame* hud = self.Get()) {
                hud->Failed(
                    error, [self] { if (UIGame* h = self.Get()) h->LoadChoiceBought(); },
                    [self] { if (UIGame* h = self.Get()) h->SaveAndExit(); });
            }
        });
}

// Handles the front of the list and calls itself with the rest. For A and B it buys A, leaves B,
// buys B, and then the empty list runs the callback. A null or empty list therefore counts as done
// and completes at once.
void UIGame::BuyNextPack(std::shared_ptr<std::vector<PackItem>> packs, std::function<void()> onComplete) {
    if (!packs || packs->empty()) {
        if (onComplete) onComplete();
        return;
    }
    engine::ObjectRef<UIGame> self(this);
    // Copied, because the element is erased from the list once it is bought.
    const PackItem next = packs->front();
    SetWait(true);
    pack.Get()->BuyPack(
        *player.Get(), next,
        [self, packs, next, onComplete]() mutable {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            // Recorded after each single purchase rather than at the end, so a pack already paid
            // for counts as bought even if a later one fails.
            hud->boughtPacks.push_back(next);
            packs->erase(packs->begin());
            hud->BuyNextPack(std::move(packs), std::move(onComplete));
        },
        [self, packs, onComplete](const ServerController::RequestError& error) {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->Failed(
                error,
                [self, packs, onComplete] {
                    if (UIGame* h = self.Get()) h->BuyNextPack(packs, onComplete);
                },
                [self] {
                    if (UIGame* h = self.Get()) h->SaveAndExit();
                });
        });
}

// A second call while the upload runs returns at once. The flag stays set after success and after
// a 500, since both lead out of the scene, and is cleared only where a retry is offered.
void UIGame::SaveAndExit() {
    if (_saving) return;
    PlayerController* p = player.Get();
    SaveBooks& books = p->Books();
    const Books::Book::Item book = books.currentBookItem;
    SaveBookInfo& info = books.GetBookInfo(book);
    const SaveBook& save = books.Get(book);
    _saving = true;
    SetWait(true);
    engine::ObjectRef<UIGame> self(this);
    // Captures the book's key and looks its info up again when the answer comes, instead of
    // holding a reference into the saves during the request.
    auto stampAndLeave = [self, book] {
        UIGame* hud = self.Get();
        if (!hud) return;
        // The time is written only once the server has accepted the save, and before the scene
        // change that CloseWindow starts.
        hud->player.Get()->Books().GetBookInfo(book).Send().value = base::DateTime::UtcNow();
        hud->CloseWindow();
    };
    server.Get()->BookSave(
        p->UserToken(), book, save, p->Version(), info.Modify().value,
        [self, stampAndLeave] {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            stampAndLeave();
        },
        [self, stampAndLeave](const ServerController::RequestError& error) {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            engine::Debug::LogWarning(error.ToString());
            if (error.Code() == 500) {
                // The server could not take it: the player may leave, and the save stays marked for the
                // next start-up's upload.
                hud->CloseWindow();
                return;
            }
            // Must be cleared before the popup can call back, or the retry would return at the
            // guard above and do nothing. Giving up leaves without stamping a send time.
            hud->_saving = false;
            hud->repeatPopup.Get()->Show([self] { if (UIGame* h = self.Get()) h->SaveAndExit(); },
                                         [self] { if (UIGame* h = self.Get()) h->CloseWindow(); });
        });
}

void UIGame::ChapterFinish(const Books::Book::Item& book, int32_t chapterIndex, const std::string& label,
                           const std::vector<UIChapterFinish::ChapterCharacteristic>& characteristics,
                           const std::vector<UIChapterFinish::ChapterSympathy>& sympathies,
                           const std::vector<UIChapterFinish::ChapterPurpose>& purposes) {
    UIChapterFinish* screen = chapterFinish.Get();
    // The screen gets its book and chapter before Show, so they are in place when it opens.
    screen->bookItem = book;
    screen->chapterIndex = chapterIndex;
    screen->Show(label, characteristics, sympathies, purposes);
    UploadFinishedChapter(book);
}

// Leaves _saving alone, so IsSaving does not report this upload and SaveAndExit is not blocked by
// it. After success the player stays in the scene and only the send time is stamped.
void UIGame::UploadFinishedChapter(const Books::Book::Item& book) {
    PlayerController* p = player.Get();
    SaveBooks& books = p->Books();
    const SaveBookInfo& info = books.GetBookInfo(book);
    const SaveBook& save = books.Get(book);
    SetWait(true);
    engine::ObjectRef<UIGame> self(this);
    server.Get()->BookSave(
        p->UserToken(), book, save, p->Version(), info.modify.value,
        [self, book] {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            hud->player.Get()->Books().GetBookInfo(book).Send().value = base::DateTime::UtcNow();
        },
        [self, book](const ServerController::RequestError& error) {
            UIGame* hud = self.Get();
            if (!hud) return;
            hud->SetWait(false);
            engine::Debug::LogWarning(error.ToString());
            // Refused: the save stays marked for the next start-up's upload.
            if (error.Code() == 500) return;
            // The retry keeps the finished book's key. Giving up goes through SaveAndExit, which
            // starts an upload of its own for whichever book is current by then and offers its own
            // retry.
            hud->repeatPopup.Get()->Show([self, book] { if (UIGame* h = self.Get()) h->UploadFinishedChapter(book); },
                                         [self] { if (UIGame* h = self.Get()) h->SaveAndExit(); });
        });
}

void UIGame::CloseWindow() { engine::SceneManager::LoadScene(lobbyScenePath); }

// The sign picks the toast, and zero counts as positive: -2 goes to the negative one, 0 and 3 to
// the positive one. The value is passed on with its sign.
void UIGame::ShowChangeCharacteristic(ui::SpritePtr sprite, int32_t value) {
    auto& toast = value < 0 ? negativeCharacteristic : positiveCharacteristic;
    if (auto* t = toast.Get()) t->Show(std::move(sprite), value);
}

void UIGame::ShowChangeSympathy(ui::SpritePtr sprite, int32_t value) {
    auto& toast = value < 0 ? negativeSympathy : positiveSympathy;
    if (auto* t = toast.Get()) t->Show(std::move(sprite), value);
}

void UIGame::ShowAlertInfo(const std::string& title, const std::string& text) {
    if (auto* alert = alertInfoDialog.Get()) alert->Show(title, text);
}

void UIGame::ShowAlertSuccess(const std::string& title, const std::string& text) {
    if (auto* alert = alertSuccessDialog.Get()) alert->Show(title, text);
}

void UIGame::ShowChapterDescription(const std::string& label, const std::string& description,
                                    std::function<void()> onComplete) {
    HideGameUIs();
    engine::ObjectRef<UIGame> self(this);
    // Only showing the layout again depends on the HUD still being there; the caller's callback
    // runs either way, so whoever waits for the description can go on.
    chapterDescriptionDialog.Get()->Show(label, description, [self, onComplete = std::move(onComplete)] {
        if (UIGame* hud = self.Get()) hud->ShowGameUIs();
        if (onComplete) onComplete();
    });
}

void UIGame::ShowSetNameDialog(const std::string& characterName, std::function<void(const std::string&)> onComplete) {
    setNameDialog.Get()->Show(characterName, std::move(onComplete));
}

void UIGame::HideGameUIs() {
    for (const auto& part : hidableLayout) {
        if (engine::GameObject* go = part.Get()) go->SetActive(false);
    }
}

// Switches on every listed part without regard to its state before HideGameUIs, so a part that was
// already off then is on afterwards.
void UIGame::ShowGameUIs() {
    for (const auto& part : hidableLayout) {
        if (engine::GameObject* go = part.Get()) go->SetActive(true);
    }
}

void UIGame::ShowUserWardrobe() {
    const Books::Book::Item book = CurrentBook();
    const int32_t chapter = CurrentChapter();
    Characters::CharacterItem character;
    // Tested before anything is hidden, so a chapter without a main character leaves the HUD as it
    // was.
    if (!config->TryGetBookMainCharacter(book, chapter, character)) return;
    const std::vector<Wardrobes::WardrobeDress::Item> items =
        player.Get()->ProgressBooks().Get(book).Characters().Get(character).WardrobeDresses().Items();
    HideGameUIs();
    WardrobeController* visit = wardrobe.Get();
    // The controller is told the book, chapter and character before ShowItems opens it for them.
    visit->bookItem = book;
    visit->chapterIndex = chapter;
    visit->characterItem = character;
    engine::ObjectRef<UIGame> self(this);
    visit->ShowItems(
        items, nullptr,
        [self, book, chapter, character](const Characters::CharacterRace::Item& race,
                                         const std::vector<Characters::CharacterDressItem>& dresses) {
            UIGame* hud = self.Get();
            if (!hud) return;
            // Looks the character up again by the captured keys, so no reference into the progress
            // is held during the visit. The outfit goes to the chapter that was current when the
            // wardrobe opened.
            IWardrobeController::WriteOutfit(hud->player.Get()->ProgressBooks().Get(book).Characters().Get(character),
                                             chapter, race, dresses);
            hud->ShowGameUIs();
        },
        [self](const std::string& error) {
            engine::Debug::LogWarning(error);
            // The layout was hidden before the attempt to open, so a failure has to bring it back
            // here.
            if (UIGame* hud = self.Get()) hud->ShowGameUIs();
        });
}

// Loaded additively, so the game scene stays underneath, whereas CloseWindow replaces it.
void UIGame::UI_Setting() { engine::SceneManager::LoadScene(settingsScenePath, engine::LoadSceneMode::Additive); }

void UIGame::UI_Share() { engine::Debug::Log("[" + gameObject()->name + "] Share"); }

void UIGame::UI_Back() { SaveAndExit(); }

// Takes the same path as the on-screen button, so pressing both, or one twice, still starts a
// single upload.
void UIGame::Back() { SaveAndExit(); }

} // namespace Talewind::Game::UI
