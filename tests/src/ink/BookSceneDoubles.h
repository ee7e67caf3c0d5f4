#pragma once
// The services a book scene binds for its story commands, with doubles for the screens, the stage
// and the host, in a real container with a real command factory, panel factories and signal bus.
// Make it after the engine was reset (the screens are scene components).
#include "app/sound/ISoundController.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Device.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/CommandFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/ItemsController.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IMemoryItemsSaver.h"
#include "ink/host/ISettingMenu.h"
#include "ink/library/LibBook.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharactersController.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/LocationsController.h"
#include "inkstage/BookItemsContainer.h"
#include "inkstage/ScreenFX.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIDialogueCutscene.h"
#include "inkstage/UIPhone.h"
#include "menus/MAnalytics.h"
#include "menus/UIInfoPanel.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind::testing {

/// A dialogue panel that is also a choice screen; records each call as text.
class ScreenDouble : public DialogueFactory::IDialoguePanel, public ChoicesFactory::IChoices {
public:
    explicit ScreenDouble(ChoicesFactory::ChoicesType type = ChoicesFactory::ChoicesType::Simple) : _type(type) {}
    void SetBubbleType(DialogueFactory::BubbleType bubbleType) override;
    void ShowText(const std::string& name, const std::string& character, const std::string& text, int32_t countChoices,
                  bool resetMoodAndEmotion) override;
    void SetEmotion(const std::string& nEmotion) override { calls.push_back("SetEmotion(" + nEmotion + ")"); }
    void SetTimer(int32_t time, int32_t responce) override;
    void ShowAlert(const std::string& name) override { calls.push_back("ShowAlert(" + name + ")"); }
    void Hide() override { calls.push_back("Hide"); }
    void Show() override { calls.push_back("Show"); }
    engine::Event<>& OnHide() override { return _onHide; }
    void Init(const LibBook*, Nimbrel::Utilities::SpriteCollection*, const std::string& spriteBack) override {
        calls.push_back("Init(" + spriteBack + ")");
    }
    ChoicesFactory::ChoicesType GetChoicesType() const override { return _type; }
    void AddChoice(const std::string& text, int32_t idx, int32_t price) override;
    /// The choice screen hides (as the graphic choices do when the reader goes on).
    void RaiseOnHide() { _onHide.Invoke(); }

    std::vector<std::string> calls;

private:
    ChoicesFactory::ChoicesType _type;
    engine::Event<> _onHide;
};

/// The chapter runner as the commands call it.
class RunnerDouble : public BookController::IContract {
public:
    void Initialize() override {}
    bool NeedResetEmotion() const override { return needResetEmotion; }
    const std::string& MainCharacter() const override { return mainCharacter; }
    const std::vector<std::pair<int32_t, int32_t>>& PaidResponces() const override { return paid; }
    void AddPaidResponce(int32_t idx, int32_t price) override { paid.emplace_back(idx, price); }
    const std::string& QuestionID() const override { return questionId; }
    void SetQuestionID(const std::string& id) override { questionId = id; }
    void Choose(int32_t idx) override {
        chosen.push_back(idx);
        ++answers;
    }
    std::vector<std::string> OpenChoicePaths() const override { return openChoices; }
    void Continue() override { ++continues; }
    void OnChapterAssetsLoaded() override {}
    void OnChapterStarted() override {}
    void InnerDispose() override {}
    void CompleteChapter() override { ++completions; }
    int32_t AnswerCount() const override { return answers; }

    bool needResetEmotion = true;
    std::string mainCharacter = "Anna";
    std::vector<std::pair<int32_t, int32_t>> paid;
    std::string questionId;
    std::vector<int32_t> chosen;
    std::vector<std::string> openChoices;
    int32_t answers = 0;
    int continues = 0;
    int completions = 0;
};

class SoundDouble : public ISoundController {
public:
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    void PlayMusic(const std::string& name) override { music.push_back(name); }
    void StopMusic() override {}
    void PauseMusic(bool) override {}
    bool Mute() const override { return false; }
    void SetMute(bool) override {}
    std::vector<std::string> sounds;
    std::vector<std::string> music;
};

class SaverDouble : public IBookProfileSaver {
public:
    void Save() override { ++saves; }
    void SetBookProfile(BookProfileData& data) override {
        ++handOvers;
        last = &data;
    }
    int saves = 0;
    int handOvers = 0;
    BookProfileData* last = nullptr;
};

class MemoryItemsDouble : public IMemoryItemsSaver {
public:
    std::vector<std::string>& MemoryItems() override { return items; }
    std::vector<std::string> items;
};

/// The host's top bar; records each layout call.
class InfoPanelDouble : public IInfoPanel {
public:
    void ShowLayout() override { calls.push_back("ShowLayout"); }
    void HideLayout() override { calls.push_back("HideLayout"); }
    void SetGameLayout() override { calls.push_back("SetGameLayout"); }
    void SetPhoneLayout() override { calls.push_back("SetPhoneLayout"); }
    void SetMenuLayout() override { calls.push_back("SetMenuLayout"); }
    std::vector<std::string> calls;
};

class SettingMenuDouble : public ISettingMenu {
public:
    void Open() override { ++opened; }
    int opened = 0;
};

/// The dressing room without a screen; records the figures the stage hands it.
class DressingRoomDouble : public DressingRoomController {
public:
    void SetPrefab(WardrobeCharacterInfoComponent* prefab) override {
        figures.push_back(prefab);
        DressingRoomController::SetPrefab(prefab);
    }
    /// The reader's yes, while a wardrobe command waits for one; false when none waits.
    bool ConfirmIfOpen() {
        if (OnDone.listenerCount() == 0) return false;
        Confirmation();
        Done();
        return true;
    }
    std::vector<WardrobeCharacterInfoComponent*> figures;
};

class BookSceneDoubles {
public:
    /// `bindRunner`: false leaves BookController::IContract for the test to bind.
    explicit BookSceneDoubles(bool bindRunner = true);
    virtual ~BookSceneDoubles();
    BookSceneDoubles(const BookSceneDoubles&) = delete;
    BookSceneDoubles& operator=(const BookSceneDoubles&) = delete;

    /// The real phone chat in its registered layout, made and injected through the container when first
    /// asked for (the wallet must be bound by then).
    UIPhone* PhoneChat();

    CommandFactory::CommandPtr Make(const std::string& name, std::vector<std::string> parameters = {},
                                    float time = -1);
    /// From now on the choices factory makes `screen` current for `type` (a real screen in place of the double).
    void UseChoicesScreen(ChoicesFactory::ChoicesType type, ChoicesFactory::IChoices* screen) {
        _choicesScreens.Set(type, [screen](di::DiContainer&) { return screen; });
    }
    /// Runs a command outside the queue; true when it completed inside Run.
    bool RunNow(const CommandFactory::CommandPtr& command);
    /// The analytics events fired on the bus.
    std::vector<Analytics::MAnalytics::SendEventSignal> events;

    di::DiContainer container;
    di::SignalBus* bus = nullptr;
    RunnerDouble runner;
    ScreenDouble panel;
    ScreenDouble phone{ChoicesFactory::ChoicesType::Phone};
    /// The real cutscene dialogue, on a canvas of its own.
    UIDialogueCutscene* cutsceneDialogue = nullptr;
    ScreenDouble tarot{ChoicesFactory::ChoicesType::Tarot};
    SoundDouble sound;
    SaverDouble saver;
    BookProfileData profile;
    LibBook book;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    /// The content library (empty until a test fills it).
    LibraryManager library;
    /// The real stage: its characters and locations, the locations' anchor and dark overlay.
    CharactersController* characters = nullptr;
    LocationsController* locations = nullptr;
    DressingRoomDouble* dressingRoom = nullptr;
    /// The real screen effects (without their pictures until a test gives them) and cutscene player.
    MScreenFX* screenFx = nullptr;
    MCutscenePlayer* cutscenePlayer = nullptr;
    CUICharacteristicPanel* characteristicPanel = nullptr;
    CUIChangeName* changeName = nullptr;
    /// The gameplay window as the book scene lays it out (active, with its title card).
    UIGameplay* gameplay = nullptr;
    /// The real items atlas and items controller; the two popups as their contracts (a test plays
    /// the reader's OK by executing OkPressed).
    BookItemsContainer* bookItems = nullptr;
    CUIGiveItem* giveItemPopup = nullptr;
    CUIShowItem* showItemPopup = nullptr;
    std::unique_ptr<ItemsController::ItemsControllerImpl> itemsController;
    MemoryItemsDouble memoryItems;
    /// What the popups were asked to show: "Give(title|description|sprite)", "Show(title|description|seconds|sprite)".
    std::vector<std::string> itemPopups;
    /// The host's top bar and settings window the phone uses.
    InfoPanelDouble infoPanel;
    SettingMenuDouble settingMenu;
    /// What the characteristic panel was told, as text.
    std::vector<std::string> characteristicCalls;

private:
    void BuildStage();

    UIPhone* _phoneChat = nullptr;
    DialogueFactory::Screens _dialogueScreens;
    ChoicesFactory::Screens _choicesScreens;
    rx::CompositeDisposable _subscriptions;
};

/// A test with a fresh book scene of doubles.
class BookSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = std::make_unique<BookSceneDoubles>();
    }
    void TearDown() override {
        scene.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<BookSceneDoubles> scene;
};

} // namespace Quorvane::Talewind::testing
