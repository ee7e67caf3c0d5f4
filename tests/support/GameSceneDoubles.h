#pragma once
// Stand-ins for the game scene's windows: the three choice windows, the HUD and the story's wardrobe. A choice window is shown while its object is active, keeps what it
// was asked and hides at once; Choose answers as the player would. Install them before the scene
// loads (GameSceneDoubles::Install) so that the scene has its dialogue director and game controller.
#include "engine/GameObject.h"
#include "nodeplayer/DialogWindows.h"
#include "nodeplayer/GameScreens.h"
#include "nodescreens/GameScene.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct ChoiceProbe : engine::Component, Talewind::Game::ICharacterChoiceDialogWindow, Talewind::Game::IChoiceDialogWindow {
    /// "name: question" for a speaker's choice, the question alone for the narrator's.
    std::string text;
    size_t options = 0;
    std::vector<Talewind::Game::DialogControllerChoice> choices;
    std::function<void(int)> onMakeChoice;

    void Show(const std::string& nameText, const std::string& textBlock,
              const std::vector<Talewind::Game::DialogControllerChoice>& shown, std::function<void(int)> chosen) override {
        Show(textBlock, shown, std::move(chosen));
        text = nameText + ": " + textBlock;
    }
    void Show(const std::string& textBlock, const std::vector<Talewind::Game::DialogControllerChoice>& shown,
              std::function<void(int)> chosen) override {
        gameObject()->SetActive(true);
        text = textBlock;
        options = shown.size();
        choices = shown;
        onMakeChoice = std::move(chosen);
    }
    void Hide(std::function<void()> onComplete) override {
        gameObject()->SetActive(false);
        if (onComplete) onComplete();
    }
    /// The player takes option `index` (its position among all options).
    void Choose(int index) {
        if (auto chosen = onMakeChoice) chosen(index);
    }
};

/// Takes the HUD's calls and shows nothing.
struct HudProbe : engine::Component, Talewind::Game::IUIGame {
    using Records = Talewind::Game::UI::UIChapterFinishRecords;
    void ShowChangeCharacteristic(ui::SpritePtr, int32_t) override {}
    void ShowChangeSympathy(ui::SpritePtr, int32_t) override {}
    void ShowAlertInfo(const std::string&, const std::string&) override {}
    void ShowAlertSuccess(const std::string&, const std::string&) override {}
    void ShowChapterDescription(const std::string&, const std::string&, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void ShowSetNameDialog(const std::string&, std::function<void(const std::string&)>) override {}
    void HideGameUIs() override {}
    void ShowGameUIs() override {}

    /// One ChapterFinish call, as it came.
    struct Finish {
        Talewind::Game::Books::Book::Item book;
        int32_t chapterIndex = 0;
        std::string label;
        std::vector<Records::ChapterCharacteristic> characteristics;
        std::vector<Records::ChapterSympathy> sympathies;
        std::vector<Records::ChapterPurpose> purposes;
    };
    std::vector<Finish> finishes;
    void ChapterFinish(const Talewind::Game::Books::Book::Item& book, int32_t chapterIndex, const std::string& label,
                       const std::vector<Records::ChapterCharacteristic>& characteristics,
                       const std::vector<Records::ChapterSympathy>& sympathies,
                       const std::vector<Records::ChapterPurpose>& purposes) override {
        finishes.push_back({book, chapterIndex, label, characteristics, sympathies, purposes});
    }
};
/// Keeps the visit it was asked for; the test opens, applies or fails it as the wardrobe would.
struct WardrobeProbe : engine::Component, Talewind::Game::IWardrobeController {
    std::vector<Talewind::Game::Wardrobes::WardrobeDress::Item> items;
    std::function<void()> onComplete;
    Finish onFinish;
    ErrorCallback onError;
    int visits = 0;

    void ShowItems(const std::vector<Talewind::Game::Wardrobes::WardrobeDress::Item>& offered,
                   std::function<void()> opened, Finish finish, ErrorCallback failed) override {
        ++visits;
        items = offered;
        onComplete = std::move(opened);
        onFinish = std::move(finish);
        onError = std::move(failed);
    }
};

class GameSceneDoubles {
public:
    static void Install() {
        using Talewind::Game::UI::GameScene;
        GameScene::SetChoiceWindows([](engine::Transform* dialogs) {
            return GameScene::ChoiceWindows{Probe(dialogs, "CharacterChoiceDialog"), Probe(dialogs, "AuthorChoiceDialog"),
                                            Probe(dialogs, "ThoughtChoiceDialog")};
        });
        GameScene::SetScreens([](engine::Transform* canvas) {
            auto* hud = engine::GameObject::Create("GameHud", canvas)->AddComponent<HudProbe>();
            auto* wardrobe = engine::GameObject::Create("Wardrobe")->AddComponent<WardrobeProbe>();
            return GameScene::Screens{hud, wardrobe};
        });
    }
    /// The scene's own choice windows, HUD and wardrobe.
    static void InstallWardrobe() {
        using Talewind::Game::UI::GameScene;
        GameScene::SetChoiceWindows(nullptr);
        GameScene::SetScreens([](engine::Transform*) { return GameScene::Screens{}; });
    }
    static void Remove() {
        Talewind::Game::UI::GameScene::SetChoiceWindows(nullptr);
        Talewind::Game::UI::GameScene::SetScreens(nullptr);
    }

private:
    static ChoiceProbe* Probe(engine::Transform* parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->SetActive(false);
        return go->AddComponent<ChoiceProbe>();
    }
};

} // namespace testsupport
