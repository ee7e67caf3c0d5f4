#pragma once
// The HUD of the game scene: hosts the windows the game controller opens, loads the chapter's offered
// and bought packs at scene start, buys packs for the choice windows and uploads the book's stored save
// before the player leaves for the book lobby. Every failed request is logged as a warning (the error's
// text form, which masks the token), and the reconnect popup offers to retry that step or give up.
// Answers that come after the HUD is gone are dropped.
#include "content/config/ConfigData.h"
#include "content/saves/Keys.h"
#include "foundation/ui/ScenePopups.h"
#include "foundation/ui/ScreenBase.h"
#include "nodeplayer/GameScreens.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UIChangedCharacteristic.h"
#include "nodescreens/UIChapterFinish.h"
#include "nodescreens/UISetNameDialog.h"
#include "profile/PackController.h"
#include "profile/QuestController.h"
#include "profile/ServerController.h"
#include "scenes/UICrystalsAd.h"
#include "scenes/UICrystalsPanel.h"
#include "ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Game {
class GameController;
class PlayerController;
class WardrobeController;
} // namespace Talewind::Game

namespace Talewind::Game::UI {

class UIWardrobe;

class UIGame : public Common::UI::UIBase, public IUIGame {
public:
    using PackInfo = ServerController::AvailableBookChapterPackInfo;
    using PackItem = Packs::Pack::Item;

    std::string lobbyScenePath;
    std::string settingsScenePath;
    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<ServerController> server;
    engine::ObjectRef<GameController> game;
    engine::ObjectRef<PackController> pack;
    engine::ObjectRef<QuestController> quest;
    engine::ObjectRef<WardrobeController> wardrobe;
    engine::ObjectRef<Common::UI::UICrystalsPanel> crystalPanel;
    engine::ObjectRef<UISetNameDialog> setNameDialog;
    /// Verified when the HUD wakes; not otherwise used here.
    engine::ObjectRef<UIWardrobe> wardrobeUi;
    engine::ObjectRef<UIChangedCharacteristic> positiveCharacteristic;
    engine::ObjectRef<UIChangedCharacteristic> negativeCharacteristic;
    engine::ObjectRef<UIChangedSympathy> positiveSympathy;
    engine::ObjectRef<UIChangedSympathy> negativeSympathy;
    engine::ObjectRef<UIAlertDialog> alertInfoDialog;
    engine::ObjectRef<UIAlertDialog> alertSuccessDialog;
    engine::ObjectRef<UIChapterDescriptionDialog> chapterDescriptionDialog;
    engine::ObjectRef<UIChapterFinish> chapterFinish;
    engine::ObjectRef<Common::UI::UICrystalsAd> adWidget;
    engine::ObjectRef<ui::RectTransform> waitPopup;
    engine::ObjectRef<Common::UI::UIReconnectPopup> repeatPopup;
    std::vector<engine::ObjectRef<engine::GameObject>> hidableLayout;

    /// The packs offered in the current chapter, with their prices.
    const std::vector<PackInfo>& AvailablePacks() const { return availablePacks; }
    /// The packs of the current chapter the player owns.
    const std::vector<PackItem>& BoughtPacks() const { return boughtPacks; }

    void ShowChangeCharacteristic(ui::SpritePtr sprite, int32_t value) override;
    void ShowChangeSympathy(ui::SpritePtr sprite, int32_t value) override;
    void ShowAlertInfo(const std::string& title, const std::string& text) override;
    void ShowAlertSuccess(const std::string& title, const std::string& text) override;
    void ShowChapterDescription(const std::string& label, const std::string& description,
                                std::function<void()> onComplete) override;
    void ShowSetNameDialog(const std::string& characterName,
                           std::function<void(const std::string&)> onComplete) override;
    void HideGameUIs() override;
    void ShowGameUIs() override;
    /// Shows the chapter-finish screen on the book and chapter, then uploads the book's stored save
    /// without making the screen wait. A refused upload (500) leaves the send time for the next start;
    /// another error offers to retry the upload or to save and exit.
    void ChapterFinish(const Books::Book::Item& book, int32_t chapterIndex, const std::string& label,
                       const std::vector<UIChapterFinish::ChapterCharacteristic>& characteristics,
                       const std::vector<UIChapterFinish::ChapterSympathy>& sympathies,
                       const std::vector<UIChapterFinish::ChapterPurpose>& purposes) override;

    /// Buys the packs one after another, taking each bought one off the shared list; `onComplete` runs
    /// once, after the last. A failed purchase offers to retry the packs left or to save and exit.
    void BuyNextPack(std::shared_ptr<std::vector<PackItem>> packs, std::function<void()> onComplete);
    /// Uploads the stored save of the current book, then leaves for the lobby. One upload at a time.
    void SaveAndExit();
    /// Loads the lobby as the only scene.
    void CloseWindow();
    /// Whether the save-and-exit upload is on its way.
    bool IsSaving() const { return _saving; }

    /// Opens the wardrobe for the chapter's main character with every wardrobe dress made available to
    /// it; the applied outfit is written into the working copy at the chapter. Nothing happens in a
    /// chapter without a main character; a wardrobe that cannot open warns and shows the HUD again.
    void ShowUserWardrobe();

    void UI_Setting();
    void UI_Wardrobe() { ShowUserWardrobe(); }
    void UI_Share();
    void UI_Back();
    /// The back key: save and exit.
    void Back() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadChoicePacks();
    void LoadChoiceBought();
    void UploadFinishedChapter(const Books::Book::Item& book);
    void SetWait(bool shown);
    /// Logs the error and offers retry or give-up.
    void Failed(const ServerController::RequestError& error, std::function<void()> retry, std::function<void()> giveUp);
    /// The current book and its chapter in the stored saves.
    Books::Book::Item CurrentBook();
    int32_t CurrentChapter();

    std::vector<PackInfo> availablePacks;
    std::vector<PackItem> boughtPacks;
    bool _saving = false;
};

} // namespace Talewind::Game::UI
