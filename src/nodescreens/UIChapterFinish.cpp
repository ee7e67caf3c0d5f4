/*
 * Fills the chapter's result lines from prefabs and then drives one of three exits, each taking
 * the shared _acting flag first. Next is a chain: SendChapterFinish reports the chapter, its reply
 * stores the new chapter index and calls RunPackActions, whose reply loads the lobby. Replay works
 * on a cloned save that replaces the stored one only after the server's reply. Request errors in
 * either go through Failed, which gets the step to repeat as a callback. The callbacks hold an
 * ObjectRef instead of this, so a reply that comes after the screen is gone does nothing.
 */
#include "nodescreens/UIChapterFinish.h"

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "foundation/utilities/Assert.h"
#include "foundation/utilities/DeepClone.h"
#include "menus/AdManager.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/UIGame.h"

#include <fmt/format.h>

namespace Talewind::Game::UI {

void UIChapterFinishValueItem::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, image, countText, positive, positiveText, negative, negativeText);
    ASSERT_IS_SCENE_OBJECT(name, image, countText, positive, positiveText, negative, negativeText);
}

void UIChapterFinishValueItem::Fill(ui::SpritePtr sprite, int32_t count, int32_t dif) {
    // A line without a picture shows none rather than a blank square.
    image.Get()->SetEnabled(sprite != nullptr);
    // The move comes after the null test above, which needs the sprite still in place.
    image.Get()->SetSprite(std::move(sprite));
    countText.Get()->SetText(fmt::format("{0}", count));
    // Both badges get their text whatever the sign, and the activation below picks the visible
    // one: for -3 this one holds "+-3" but stays hidden, while the other shows "-3". For 0 both
    // are hidden.
    positiveText.Get()->SetText(fmt::format("+{0}", dif));
    negativeText.Get()->SetText(fmt::format("{0}", dif));
    positive.Get()->SetActive(dif > 0);
    negative.Get()->SetActive(dif < 0);
}

void UIChapterFinishPurposeItem::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, active, inActive, text);
    ASSERT_IS_SCENE_OBJECT(name, active, inActive, text);
}

void UIChapterFinishPurposeItem::Fill(bool isActive, const std::string& goalText) {
    active.Get()->SetActive(isActive);
    inActive.Get()->SetActive(!isActive);
    text.Get()->SetText(goalText);
}

void UIChapterFinish::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, player, server, pack, game, waitPopup, repeatPopup, label, purposesPanel, sympathiesPanel,
                  characteristicsPanel, rewardPanel, purposeItemPrefab, sympathyItemPrefab, characteristicItemPrefab);
    ASSERT_IS_SCENE_OBJECT(name, player, server, pack, game, waitPopup, repeatPopup, label, purposesPanel,
                           sympathiesPanel, characteristicsPanel, rewardPanel);
    // The prefabs are checked apart from the scene objects above, because Show instantiates them
    // and they are not part of the scene.
    ASSERT_IS_PREFAB(name, purposeItemPrefab, sympathyItemPrefab, characteristicItemPrefab);
}

// Destroys the objects of the listed lines, passing over references that no longer resolve, and
// empties the list so that it holds just the lines of the next show.
template <class Item>
void UIChapterFinish::ClearLines(std::vector<engine::ObjectRef<Item>>& lines) {
    for (const auto& line : lines) {
        if (Item* item = line.Get()) engine::Object::Destroy(item->gameObject());
    }
    lines.clear();
}

void UIChapterFinish::Show(const std::string& labelText, const std::vector<ChapterCharacteristic>& characteristics,
                           const std::vector<ChapterSympathy>& sympathies,
                           const std::vector<ChapterPurpose>& purposes) {
    gameObject()->SetActive(true);
    label.Get()->SetText(labelText);
    ClearLines(characteristicItems);
    ClearLines(sympathyItems);
    ClearLines(purposeItems);
    for (const ChapterCharacteristic& value : characteristics) {
        auto* line = engine::Instantiate(characteristicItemPrefab.Get(), characteristicsPanel.Get()->transform());
        line->Fill(value.sprite, value.count, value.dif);
        characteristicItems.emplace_back(line);
    }
    for (const ChapterSympathy& value : sympathies) {
        auto* line = engine::Instantiate(sympathyItemPrefab.Get(), sympathiesPanel.Get()->transform());
        line->Fill(value.sprite, value.count, value.dif);
        sympathyItems.emplace_back(line);
    }
    for (const ChapterPurpose& goal : purposes) {
        auto* line = engine::Instantiate(purposeItemPrefab.Get(), purposesPanel.Get()->transform());
        line->Fill(goal.isPass, goal.text);
        purposeItems.emplace_back(line);
    }
    // The lookup goes by bookItem, so a book item set after this call would leave the offer
    // decided by another book's info.
    rewardPanel.Get()->SetActive(player.Get()->Books().GetBookInfo(bookItem).showReward);
}

void UIChapterFinish::SetWait(bool shown) {
    if (engine::GameObject* popup = waitPopup.Get()) popup->SetActive(shown);
}

// Leaves _acting set while the popup is up, so Next, Replay and Home stay blocked until the player
// chooses.
void UIChapterFinish::Failed(const ServerController::RequestError& error, std::function<void()> retry) {
    engine::Debug::LogWarning(error.ToString());
    SetWait(false);
    engine::ObjectRef<UIChapterFinish> self(this);
    repeatPopup.Get()->Show(
        [self, retry = std::move(retry)] {
            // The step runs again, so the buttons stay taken until it ends.
            if (self.Get()) retry();
        },
        [self] {
            UIChapterFinish* screen = self.Get();
            if (!screen) return;
            // Giving up ends the step, so the flag is freed before the HUD is asked to exit; a
            // retry keeps it set.
            screen->_acting = false;
            if (UIGame* hud = screen->game.Get()) hud->SaveAndExit();
        });
}

void UIChapterFinish::UI_Next() {
    if (_acting) return;
    _acting = true;
    SendChapterFinish();
}

// Reads the read time and doubleReward at each send, so a retry reports the values of that moment
// and not those of the first press.
void UIChapterFinish::SendChapterFinish() {
    PlayerController* p = player.Get();
    const SaveBookInfo& info = p->Books().GetBookInfo(bookItem);
    engine::ObjectRef<UIChapterFinish> self(this);
    SetWait(true);
    server.Get()->BookChapterFinish(
        p->UserToken(), bookItem, chapterIndex, info.readTime, doubleReward,
        [self](int32_t currentChapter) {
            UIChapterFinish* screen = self.Get();
            if (!screen) return;
            screen->SetWait(false);
            // Stored before the pack actions start: if those fail, their retry repeats only
            // RunPackActions and the chapter is not reported a second time.
            screen->player.Get()->Books().GetBookInfo(screen->bookItem).currentChapterIndex = currentChapter;
            screen->RunPackActions();
        },
        [self](const ServerController::RequestError& error) {
            if (UIChapterFinish* screen = self.Get()) {
                screen->Failed(error, [self] { if (UIChapterFinish* s = self.Get()) s->SendChapterFinish(); });
            }
        });
}

void UIChapterFinish::RunPackActions() {
    engine::ObjectRef<UIChapterFinish> self(this);
    pack.Get()->GetAndExecuteActions(
        *player.Get(),
        [self] {
            UIChapterFinish* screen = self.Get();
            if (!screen) return;
            screen->SetWait(false);
            // _acting is left set on success, so further presses do nothing while the scene is
            // being replaced.
            engine::SceneManager::LoadScene(screen->lobbyScenePath);
        },
        [self](const ServerController::RequestError& error) {
            if (UIChapterFinish* screen = self.Get()) {
                screen->Failed(error, [self] { if (UIChapterFinish* s = self.Get()) s->RunPackActions(); });
            }
        });
}

void UIChapterFinish::UI_Reload() {
    if (_acting) return;
    _acting = true;
    SaveBooks& books = player.Get()->Books();
    // The chapter is cleared in a deep clone, so the stored save keeps its progress if the request
    // fails or the player gives up. The shared pointer lets the reply and any retry use the same
    // copy.
    auto copy = std::make_shared<SaveBook>(Nimbrel::Utilities::Utils::DeepClone(books.Get(bookItem)));
    copy->ClearChapter(chapterIndex);
    // The time is taken once here and passed along, so each retry sends the same stamp as the
    // first attempt.
    SendReplay(std::move(copy), base::DateTime::UtcNow());
}

void UIChapterFinish::SendReplay(std::shared_ptr<const SaveBook> copy, base::DateTime stamp) {
    PlayerController* p = player.Get();
    engine::ObjectRef<UIChapterFinish> self(this);
    SetWait(true);
    server.Get()->BookSetChapter(
        p->UserToken(), bookItem, chapterIndex, *copy, p->Version(), stamp,
        [self, copy, stamp] {
            UIChapterFinish* screen = self.Get();
            if (!screen) return;
            screen->SetWait(false);
            SaveBooks& books = screen->player.Get()->Books();
            books.Set(screen->bookItem, *copy);
            // Records the stamp that was sent to the server, not the time of its reply, so both
            // sides hold the same modification time for this save.
            books.GetBookInfo(screen->bookItem).Modify().value = stamp;
            engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->path());
        },
        [self, copy, stamp](const ServerController::RequestError& error) {
            if (UIChapterFinish* screen = self.Get()) {
                screen->Failed(error, [self, copy, stamp] {
                    if (UIChapterFinish* s = self.Get()) s->SendReplay(copy, stamp);
                });
            }
        });
}

// Sends nothing and leaves the stored save as it is; the flag still keeps Next and Replay from
// starting after it.
void UIChapterFinish::UI_Home() {
    if (_acting) return;
    _acting = true;
    engine::SceneManager::LoadScene(lobbyScenePath);
}

void UIChapterFinish::UI_Reward() {
    // The offer goes away before the check, so one press uses it up even when no video can be
    // shown; doubleReward then keeps its value.
    rewardPanel.Get()->SetActive(false);
    Advertisement::AdManager* ads = Advertisement::AdManager::Instance();
    if (!ads->CanShowRewarded()) return;
    engine::ObjectRef<UIChapterFinish> self(this);
    ads->ShowRewarded(
        [self] {
            // Set by the first callback alone; the second one is empty, so a video that ends that
            // way changes nothing.
            if (UIChapterFinish* screen = self.Get()) screen->doubleReward = true;
        },
        [] {});
}

void UIChapterFinish::UI_SkipReward() { rewardPanel.Get()->SetActive(false); }

} // namespace Talewind::Game::UI
