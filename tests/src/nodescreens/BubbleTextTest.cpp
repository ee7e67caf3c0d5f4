// The game scene's bubbles show a line of several rows whole: the text hangs from the top of the
// bubble's body as tall as its wrapped rows, so the unfold animation grows the body to the text and
// no row is cut off, also for a second line shown while the bubble is up.
#include "nodescreens/UIChoiceDialog.h"
#include "nodescreens/UITextBubble.h"
#include "support/GameSceneDoubles.h"
#include "support/GameSceneTest.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Talewind::Game::UI;

class BubbleText : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        testsupport::GameSceneDoubles::InstallWardrobe();
        LoadGameScene();
    }
    void TearDown() override {
        testsupport::GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
    }
};

const std::string kLong =
    "The keeper counted the steps again, all one hundred and twelve of them, and still the knocking "
    "went on below, patient as the sea.";
const std::string kShort = "Rain.";

// Every row of the label's text lies inside the label, and the body has grown to hold it.
void ExpectWhole(const ui::Text* label, const ui::RectTransform* body, const std::string& what) {
    const float rows = label->preferredHeight();
    EXPECT_GE(ui::RectOf(label->gameObject())->rect().height + 0.5f, rows) << what;
    EXPECT_GE(body->rect().height + 0.5f, rows) << what << ": the body";
}

TEST_F(BubbleText, ALineOfSeveralRowsShowsWholeInEveryBubble) {
    struct Case {
        const char* path;
        std::function<void(engine::GameObject*, const std::string&)> show;
    };
    const Case cases[] = {
        {"AuthorDialog", [](engine::GameObject* go, const std::string& t) { go->GetComponent<UIDialog>()->Show(t, [] {}); }},
        {"CharacterLeftDialog",
         [](engine::GameObject* go, const std::string& t) { go->GetComponent<UICharacterDialog>()->Show("Mara", t, [] {}); }},
        {"RightThoughtDialog",
         [](engine::GameObject* go, const std::string& t) { go->GetComponent<UICharacterDialog>()->Show("Mara", t, [] {}); }},
        {"InfoDialog", [](engine::GameObject* go, const std::string& t) { go->GetComponent<UIInfoDialog>()->Show(t, [] {}); }},
        {"AuthorChoiceDialog",
         [](engine::GameObject* go, const std::string& t) { go->GetComponent<UIChoiceDialog>()->Show(t, {{"Yes", true, {}}}, [](int) {}); }},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = Find(std::string("GameCanvas/Dialogs/") + c.path);
        ASSERT_NE(go, nullptr) << c.path;
        auto* unfold = go->GetComponent<Talewind::Utilities::UI::TextBubbleUnfoldAnimation>();
        const ui::Text* label = unfold->text.Get();
        c.show(go, kLong);
        Step(60, 1.0 / 30);
        EXPECT_GT(label->preferredHeight(), 2.0f * label->fontSize()) << c.path << ": the line takes several rows";
        ExpectWhole(label, unfold->backRect.Get(), c.path);
        c.show(go, kShort);
        Step(60, 1.0 / 30);
        ExpectWhole(label, unfold->backRect.Get(), std::string(c.path) + ", a shorter line after it");
        c.show(go, kLong);
        Step(60, 1.0 / 30);
        ExpectWhole(label, unfold->backRect.Get(), std::string(c.path) + ", the long line again");
    }
}

} // namespace
