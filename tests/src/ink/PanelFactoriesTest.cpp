// The dialogue and choices factories, which make a screen current, and the items controller.
#include "ink/ChoicesFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/DialogueResponseItem.h"
#include "ink/ItemsController.h"
#include "ink/commands/Command.h"

#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace Quorvane::Talewind {
namespace {

using DialogueType = DialogueFactory::DialogueType;
using ChoicesType = ChoicesFactory::ChoicesType;
using IDialoguePanel = DialogueFactory::IDialoguePanel;
using IChoices = ChoicesFactory::IChoices;

// A screen that can show lines and offer answers, as the dialogue panel and the phone do.
class ScreenDouble : public IDialoguePanel, public IChoices {
public:
    // The type is fixed at construction, so a test can tell which screen it resolved by asking for
    // GetChoicesType.
    explicit ScreenDouble(ChoicesType type) : _type(type) {}
    void SetBubbleType(DialogueFactory::BubbleType) override {}
    // Only the text is kept. The names, the number and the flag are dropped, so expectations on
    // `lines` depend on the order of the calls and their text alone.
    void ShowText(const std::string&, const std::string&, const std::string& text, int32_t, bool) override {
        lines.push_back(text);
    }
    void SetEmotion(const std::string&) override {}
    void SetTimer(int32_t, int32_t) override {}
    void ShowAlert(const std::string&) override {}
    void Hide() override {}
    void Show() override {}
    engine::Event<>& OnHide() override { return _onHide; }
    void Init(const LibBook*, Nimbrel::Utilities::SpriteCollection*, const std::string&) override {}
    ChoicesType GetChoicesType() const override { return _type; }
    void AddChoice(const std::string& text, int32_t, int32_t) override { answers.push_back(text); }

    std::vector<std::string> lines;
    std::vector<std::string> answers;

private:
    ChoicesType _type;
    engine::Event<> _onHide;
};

// A command that holds the panel of its creation and looks up the panel and the choices when it runs.
class CmdPanelProbe : public Command {
public:
    using Command::Command;
    // The container calls this from Inject. The raw pointer is resolved at that moment and stays
    // as it is, while each Lazy waits for its first use, so one command can hold two different
    // panels.
    void Setup(IDialoguePanel* panelAtCreation, di::Lazy<IDialoguePanel> panelAtRun, di::Lazy<IChoices> choices) {
        _panelAtCreation = panelAtCreation;
        _panelAtRun = panelAtRun;
        _choices = choices;
    }
    void Run() override {
        _panelAtCreation->ShowText("", "", "at creation", 0, false);
        // The first use of the Lazy, so this line goes to whichever panel is bound when the
        // command runs, not when it was made.
        _panelAtRun->ShowText("", "", "at run", 0, false);
        _choices->AddChoice("answer", 0, 0);
        Complete();
    }

private:
    IDialoguePanel* _panelAtCreation = nullptr;
    di::Lazy<IDialoguePanel> _panelAtRun;
    di::Lazy<IChoices> _choices;
};

// Binds four screen doubles into one container, so that a test can switch the current dialogue
// panel and the current choices separately and then resolve either contract to see which double it
// gets.
class PanelFactoriesTest : public testsupport::EngineTest {
protected:
    // Each screen is registered as a method that returns the address of a member, so a factory
    // hands out the fixture's own doubles and tests can compare pointers. `panel` and `phone` are
    // registered for both contracts, `cutscene` only for dialogue and `tarot` only for choices.
    PanelFactoriesTest() {
        dialogueScreens.Set(DialogueType::Simple, [this](di::DiContainer&) { return &panel; });
        dialogueScreens.Set(DialogueType::Phone, [this](di::DiContainer&) { return &phone; });
        dialogueScreens.Set(DialogueType::Cutscene, [this](di::DiContainer&) { return &cutscene; });
        choicesScreens.Set(ChoicesType::Simple, [this](di::DiContainer&) { return &panel; });
        choicesScreens.Set(ChoicesType::Tarot, [this](di::DiContainer&) { return &tarot; });
        choicesScreens.Set(ChoicesType::Phone, [this](di::DiContainer&) { return &phone; });
        // As the book scene starts: both contracts resolve the dialogue panel.
        container.Bind<IDialoguePanel>().FromMethod([this] { return static_cast<IDialoguePanel*>(&panel); });
        // ScreenDouble has two bases, so the cast selects the IChoices part of the object. The
        // pointer must have the interface type before the container stores it.
        container.Bind<IChoices>().FromMethod([this] { return static_cast<IChoices*>(&panel); });
        container.Bind<DialogueFactory::Screens>().FromInstance(&dialogueScreens);
        container.Bind<ChoicesFactory::Screens>().FromInstance(&choicesScreens);
        container.BindFactory<DialogueFactory::Contract>().FromFactory<DialogueFactory::FactoryImpl>();
        container.BindFactory<ChoicesFactory::Contract>().FromFactory<ChoicesFactory::CommandFactoryImpl>();
    }
    // Inject runs right after construction, so the raw panel pointer is the one current at the
    // time of this call. Calling it before or after a switch is what makes the two commands of the
    // first test differ.
    std::shared_ptr<CmdPanelProbe> MakeCommand() {
        auto command = std::make_shared<CmdPanelProbe>(CommandFactory::CommandCreateInput("Probe"));
        container.Inject(command.get());
        return command;
    }

    ScreenDouble panel{ChoicesType::Simple};
    ScreenDouble phone{ChoicesType::Phone};
    // Registered for dialogue only, so no test reads the choices type given here.
    ScreenDouble cutscene{ChoicesType::Simple};
    ScreenDouble tarot{ChoicesType::Tarot};
    DialogueFactory::Screens dialogueScreens;
    ChoicesFactory::Screens choicesScreens;
    // Declared last and therefore destroyed first, while the doubles and the screen tables that
    // its bindings point to still exist.
    di::DiContainer container;
};

// `before` is injected while the panel is current and `after` once both factories have switched to
// the phone. Both run after the switch, so only the raw pointer held by `before` still leads to
// the panel.
TEST_F(PanelFactoriesTest, ACommandMadeAfterTheSwitchReachesThePhoneAndOneMadeBeforeKeepsItsPanel) {
    auto before = MakeCommand();
    EXPECT_EQ(container.Resolve<DialogueFactory::Contract>()->Create(DialogueType::Phone), &phone);
    EXPECT_EQ(container.Resolve<ChoicesFactory::Contract>()->Create(ChoicesType::Phone), &phone);
    auto after = MakeCommand();
    before->Run();
    after->Run();
    // The one made before looks its lazy panel and its choices up only when it runs: the phone's.
    EXPECT_EQ(panel.lines, (std::vector<std::string>{"at creation"}));
    // The first "at run" comes from `before`, whose Lazy finds the phone. The next two lines come
    // from `after`, which reaches the phone both ways.
    EXPECT_EQ(phone.lines, (std::vector<std::string>{"at run", "at creation", "at run"}));
    // One answer from each command, as both look up the choices only inside Run.
    EXPECT_EQ(phone.answers.size(), 2u);
    EXPECT_TRUE(panel.answers.empty());
}

// The two factories switch independently: the cutscene becomes the dialogue panel while the
// choices are still the first panel's, and the tarot screen then takes over the choices alone.
TEST_F(PanelFactoriesTest, SwitchingBackAndForthMakesEachScreenCurrentInTurn) {
    auto& dialogues = *container.Resolve<DialogueFactory::Contract>();
    auto& choices = *container.Resolve<ChoicesFactory::Contract>();
    dialogues.Create(DialogueType::Cutscene);
    // Create is called for its effect on the container. The contract itself now resolves to the
    // screen just created.
    EXPECT_EQ(container.Resolve<IDialoguePanel>(), &cutscene);
    choices.Create(ChoicesType::Tarot);
    EXPECT_EQ(container.Resolve<IChoices>()->GetChoicesType(), ChoicesType::Tarot);
    // Going back to a kind used at the start has to rebind it like any other, or the cutscene and
    // the tarot screen would stay current.
    dialogues.Create(DialogueType::Simple);
    choices.Create(ChoicesType::Simple);
    EXPECT_EQ(container.Resolve<IDialoguePanel>(), &panel);
    EXPECT_EQ(container.Resolve<IChoices>(), &panel);
}

TEST_F(PanelFactoriesTest, AKindWithoutAScreenLogsAndKeepsTheCurrentOne) {
    ExpectLogged("has no implementation");
    // Both contracts are first moved off the starting panel. Otherwise a failed Create that fell
    // back to the first binding would look the same as one that kept the current screen.
    container.Resolve<DialogueFactory::Contract>()->Create(DialogueType::Phone);
    container.Resolve<ChoicesFactory::Contract>()->Create(ChoicesType::Tarot);
    // The fixture registers no screen under the value 3, so Create returns null and logs the
    // number instead of a name.
    EXPECT_EQ(container.Resolve<DialogueFactory::Contract>()->Create(static_cast<DialogueType>(3)), nullptr);
    EXPECT_EQ(container.Resolve<ChoicesFactory::Contract>()->Create(static_cast<ChoicesType>(3)), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[DialogueFactory] Dialogue '3' has no implementation"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[CChoicesFactory] Choices '3' has no implementation"), 1u);
    // The failed calls left the bindings alone: still the phone and the tarot screen, not null and
    // not the starting panel.
    EXPECT_EQ(container.Resolve<IDialoguePanel>(), &phone);
    EXPECT_EQ(container.Resolve<IChoices>(), &tarot);
}

// The text doubles as the item's id, and the price of 15 counts as crystals while the keys price
// stays 0.
TEST(DialogueResponseItemTest, IsPricedInCrystalsOnly) {
    DialogueResponseItem item(15, "Stay with him");
    EXPECT_EQ(item.CrystalsPrice(), 15);
    EXPECT_EQ(item.KeysPrice(), 0);
    EXPECT_EQ(item.Id(), "Stay with him");
}

class ItemsControllerTest : public testsupport::EngineTest {
protected:
    // The base SetUp comes before any game object is created. Both popups are bound before the
    // controller is resolved, because it works on them.
    void SetUp() override {
        EngineTest::SetUp();
        giveItem = engine::GameObject::Create("give item")->AddComponent<CUIGiveItem>();
        showItem = engine::GameObject::Create("show item")->AddComponent<CUIShowItem>();
        container.Bind<CUIGiveItem>().FromInstance(giveItem);
        container.Bind<CUIShowItem>().FromInstance(showItem);
        container.BindInterfacesAndSelfTo<ItemsController::ItemsControllerImpl>().AsSingle();
        // Resolving is what brings the controller to life: the tests raise OkPressed with no
        // further call, so it must already be listening by now.
        items = container.Resolve<ItemsController::IContract>();
    }
    // The container ends before the engine's own teardown, so the controller lets go of the popups
    // first.
    void TearDown() override {
        container.Dispose();
        EngineTest::TearDown();
    }

    di::DiContainer container;
    CUIGiveItem* giveItem = nullptr;
    CUIShowItem* showItem = nullptr;
    ItemsController::IContract* items = nullptr;
};

// Two separate popup events feed one OnClose, and each press raises it exactly once: 0, then 1,
// then 2.
TEST_F(ItemsControllerTest, BothPopupsConfirmationsRaiseOnClose) {
    int closes = 0;
    items->OnClose().AddListener([&] { ++closes; });
    giveItem->OkPressed.Execute();
    EXPECT_EQ(closes, 1);
    showItem->OkPressed.Execute();
    EXPECT_EQ(closes, 2);
}

// The arguments must arrive in one tuple per popup and in the same order. Only ShowItem carries a
// number, here the 5 between the description and the sprite.
TEST_F(ItemsControllerTest, PassesWhatToShowToEachPopup) {
    std::tuple<std::string, std::string, ui::SpritePtr> given;
    std::tuple<std::string, std::string, int32_t, ui::SpritePtr> shown;
    giveItem->Show.Subscribe([&](const auto& v) { given = v; });
    showItem->Show.Subscribe([&](const auto& v) { shown = v; });
    auto sprite = std::make_shared<ui::Sprite>();
    items->GiveItem("Ring", "A silver ring", sprite);
    items->ShowItem("Letter", "From Anna", 5, sprite);
    // The sprite is a shared pointer, so equality here means the very same sprite object was
    // passed on.
    EXPECT_EQ(given, std::make_tuple(std::string("Ring"), std::string("A silver ring"), sprite));
    EXPECT_EQ(shown, std::make_tuple(std::string("Letter"), std::string("From Anna"), 5, sprite));
}

TEST_F(ItemsControllerTest, StopsRelayingWhenTheContainerEnds) {
    int closes = 0;
    items->OnClose().AddListener([&] { ++closes; });
    // TearDown disposes the container again, so a second Dispose has to be harmless. `items` is
    // not used after this point.
    container.Dispose();
    giveItem->OkPressed.Execute();
    showItem->OkPressed.Execute();
    EXPECT_EQ(closes, 0);
}

} // namespace
} // namespace Quorvane::Talewind
