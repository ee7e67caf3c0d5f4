#pragma once
// The screen that closes a node-book chapter: the title, one line per characteristic and per sympathy
// with its value and the chapter's change, one line per goal, and the reward offer. Its buttons end
// the chapter: Next reports it to the game server, stores the next chapter the server gives, runs the
// pending pack actions and opens the lobby; Replay sends a copy of the book's save with the chapter
// cleared and, once the server has it, stores it and loads the game scene again; Home opens the lobby.
//
// One of Next, Replay and Home runs at a time: a press while one runs does nothing. A failed request
// logs the error's text form (the token masked) as a warning and offers to retry that step only or to
// give up (the HUD's save and exit); either choice lets the buttons act again. The reward button plays
// a rewarded video; watched to its end, every later Next reports "ad_shown" as true.
#include "base/DateTime.h"
#include "content/saves/Keys.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/ui/ScenePopups.h"
#include "nodeplayer/GameScreens.h"
#include "profile/PackController.h"
#include "profile/ServerController.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Game {
class PlayerController;
} // namespace Talewind::Game

namespace Talewind::Game::UI {

class UIGame;

/// A value line: the picture, the value, and the change as a rising ("+2") or falling ("-3") badge;
/// no badge for no change.
class UIChapterFinishValueItem : public engine::Component {
public:
    engine::ObjectRef<ui::Image> image;
    engine::ObjectRef<ui::Text> countText;
    engine::ObjectRef<engine::GameObject> positive;
    engine::ObjectRef<ui::Text> positiveText;
    engine::ObjectRef<engine::GameObject> negative;
    engine::ObjectRef<ui::Text> negativeText;

    void Fill(ui::SpritePtr sprite, int32_t count, int32_t dif);

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

class UIChapterFinishCharacteristicItem : public UIChapterFinishValueItem {};
class UIChapterFinishSympathyItem : public UIChapterFinishValueItem {};

/// A goal line: the reached or the missed panel, and the goal's text.
class UIChapterFinishPurposeItem : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> active;
    engine::ObjectRef<engine::GameObject> inActive;
    engine::ObjectRef<ui::Text> text;

    void Fill(bool isActive, const std::string& goalText);

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

class UIChapterFinish : public engine::Component, public UIChapterFinishRecords {
public:
    std::string lobbyScenePath;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<ServerController> server;
    engine::ObjectRef<PackController> pack;
    engine::ObjectRef<UIGame> game;
    engine::ObjectRef<engine::GameObject> waitPopup;
    engine::ObjectRef<Common::UI::UIReconnectPopup> repeatPopup;
    engine::ObjectRef<ui::Text> label;
    engine::ObjectRef<engine::GameObject> purposesPanel;
    engine::ObjectRef<engine::GameObject> sympathiesPanel;
    engine::ObjectRef<engine::GameObject> characteristicsPanel;
    engine::ObjectRef<engine::GameObject> rewardPanel;
    engine::ObjectRef<UIChapterFinishPurposeItem> purposeItemPrefab;
    engine::ObjectRef<UIChapterFinishSympathyItem> sympathyItemPrefab;
    engine::ObjectRef<UIChapterFinishCharacteristicItem> characteristicItemPrefab;
    /// The book and chapter that end; set before Show.
    Books::Book::Item bookItem;
    int32_t chapterIndex = 0;
    std::vector<engine::ObjectRef<UIChapterFinishCharacteristicItem>> characteristicItems;
    std::vector<engine::ObjectRef<UIChapterFinishSympathyItem>> sympathyItems;
    std::vector<engine::ObjectRef<UIChapterFinishPurposeItem>> purposeItems;
    /// The rewarded video was watched to its end (for the scene's life).
    bool doubleReward = false;

    /// Activates the screen and fills it, replacing the lines of an earlier show; the reward offer
    /// shows when the stored book info says so.
    void Show(const std::string& labelText, const std::vector<ChapterCharacteristic>& characteristics,
              const std::vector<ChapterSympathy>& sympathies, const std::vector<ChapterPurpose>& purposes);

    void UI_Next();
    void UI_Reload();
    void UI_Home();
    void UI_Reward();
    void UI_SkipReward();

    /// Whether Next, Replay or Home is on its way.
    bool IsActing() const { return _acting; }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    void SendChapterFinish();
    void RunPackActions();
    void SendReplay(std::shared_ptr<const SaveBook> copy, base::DateTime stamp);
    void SetWait(bool shown);
    /// Logs the error and offers `retry` or the HUD's save and exit.
    void Failed(const ServerController::RequestError& error, std::function<void()> retry);
    template <class Item>
    void ClearLines(std::vector<engine::ObjectRef<Item>>& lines);

    bool _acting = false;
};

} // namespace Talewind::Game::UI
