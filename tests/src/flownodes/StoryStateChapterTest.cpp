// A chapter graph that reads and changes the save, played headless through the real game scene and
// its HUD with Step and taps: it asks the heroine's name, sets a variable, adds a characteristic,
// switches on the variable, joins the two branches, dresses her, and her next line shows it all.
#include "HudScene.h"

#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/characters/SpineCharacter.h"
#include "nodescreens/UICharacteristics.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace flownodes_test;
using Talewind::Game::Characteristics::Characteristic;
using Talewind::Game::Characters::Character;
using Talewind::Game::Characters::CharacterDress;
using Talewind::Game::Characters::CharacterVariant;
using Talewind::Game::Characters::SpineCharacter;
using testsupport::StepUntil;

// Holds the chapter as one JSON graph and a check of what the drawn figure wears. The flow runs
// start, intro, name, path, courage, switch, join, dress, last; two text blocks and the name
// window stop it until the test taps.
class StoryStateChapter : public HudScene {
protected:
    static std::string Chapter() {
        // Adds the comma that NodeRecord needs before further fields, so `rest` is written without
        // one.
        auto node = [](const char* id, const char* shortName, const std::string& rest) {
            return NodeRecord(id, shortName, ", " + rest);
        };
        const std::string girl = R"({"id": "girl"})";
        // The node "read" has no flow connection and only feeds its value to the switch. With
        // "path" set to "left", the switch matches its input "1", leaves by output "1" and enters
        // the join at input "0"; the "right" branch is wired the other way round, so either one
        // reaches the dress. Port names differ in case: text blocks have "in" and "out", while the
        // other nodes here use "In" and "Out".
        return R"({"nodes": [)" + NodeRecord("start", "OnTalewindStartFlowNode") + "," +
               node("intro", "TextBlockFlowNode", R"("settings": {"mode": 1}, "inputs": {"Block Id": "line"})") + "," +
               node("name", "SetBookMainCharacterNameFlowNode", R"("settings": {"mainCharacterItem": )" + girl + "}") + "," +
               node("path", "SetBookStringVariableFlowNode", R"("settings": {"key": "path"}, "inputs": {"Value": "left"})") +
               "," +
               node("courage", "AddBookCharacteristicFlowNode",
                    R"("settings": {"key": {"id": "courage"}}, "inputs": {"Value": 2})") +
               "," + node("read", "GetBookStringVariableFlowNode", R"("settings": {"key": "path"})") + "," +
               node("switch", "Other.SwitchStringFlowNode", R"("settings": {"count": 2}, "inputs": {"0": "right", "1": "left"})") +
               "," + node("join", "Other.OrFlowFlowNode", R"("settings": {"count": 2})") + "," +
               node("dress", "WearBookCharacterDressFlowNode",
                    R"("settings": {"characterItem": )" + girl + R"(, "items": [{"dressItem": {"id": "red", "layer": {"id": "wear"}}}]})") +
               "," +
               node("last", "TextBlockFlowNode",
                    R"("settings": {"mode": 0, "characterItem": )" + girl + R"(, "emotion": "smile", "valueCount": 1}, "inputs": {"Block Id": "hello", "Value 0": "you"})") +
               R"(], "connections": [
                 {"from": "start", "output": "Default", "to": "intro", "input": "in"},
                 {"from": "intro", "output": "out", "to": "name", "input": "In"},
                 {"from": "name", "output": "Out", "to": "path", "input": "In"},
                 {"from": "path", "output": "Out", "to": "courage", "input": "In"},
                 {"from": "courage", "output": "Out", "to": "switch", "input": "In"},
                 {"from": "read", "output": "Value", "to": "switch", "input": "Value"},
                 {"from": "switch", "output": "0", "to": "join", "input": "1"},
                 {"from": "switch", "output": "1", "to": "join", "input": "0"},
                 {"from": "join", "output": "Out", "to": "dress", "input": "In"},
                 {"from": "dress", "output": "Out", "to": "last", "input": "in"}]})";
    }

    /// True when the figure's combined skin holds every attachment of the skin `name`.
    static bool Wears(SpineCharacter& character, const std::string& name) {
        // The character must already have a hull for the variant "slim", as the iterator is used
        // without a check.
        auto& hull = character.variantHulls.find(CharacterVariant::Item::Of("slim"))->second;
        skeleton::Skeleton* figure = hull.skeletonAnimator.Get()->skeleton();
        auto source = figure->data().FindSkin(name);
        // A skin with no attachments would pass the loop below without one comparison, so a
        // missing or empty skin counts as not worn.
        if (!source || source->size() == 0) return false;
        for (const auto& entry : source->GetAttachments()) {
            // Compares the attachment itself, because another outfit may fill the same slot under
            // the same name.
            if (figure->skin()->GetAttachment(entry.slotIndex, entry.name) != entry.attachment) return false;
        }
        return true;
    }
};

TEST_F(StoryStateChapter, TheHeroinesNextLineShowsHerNewNameAndOutfit) {
    // Runs as chapter 0 instead of Run's default 2, so every save reading at the end is made at
    // chapter 0.
    Run(Chapter(), 0);
    EXPECT_EQ(NextLine(), "Good morning.");
    TapLine();

    // The name window opens once the line has hidden.
    ASSERT_TRUE(StepUntil([] { return Shown(NameWindow()) && NameWindow()->CanvasGroup()->interactable; }));
    EXPECT_EQ(Waiting(), nullptr);
    // The name has to be in the field before the tap that confirms the window.
    NameWindow()->input.Get()->SetText("Iris");
    Tap(NameWindow());

    // Once it has hidden the chapter goes on: the characteristic's toast, then her line.
    auto* toast = Toast("ChangedCharacteristicPositive");
    ASSERT_TRUE(StepUntil([&] { return Shown(toast); }));
    // The toast's own text has no plus sign.
    EXPECT_EQ(toast->countText.Get()->text(), "2");
    EXPECT_NE(toast->image.Get()->sprite(), nullptr);
    // The panel is read one frame after the toast.
    Step();
    auto* panel = Find<Talewind::Game::UI::UICharacteristics>("GameCanvas/Hud/Characteristics");
    EXPECT_EQ(panel->characteristicItems.at(0).Get()->count.Get()->text(), "2") << "the panel follows";

    // The "you" comes from the stored input "Value 0" of the node "last".
    EXPECT_EQ(NextLine(), "Привет, you!");
    // Waiting gives the base bubble type; the speaker's name is read through the character dialog,
    // so the cast also shows that a character bubble took the line.
    auto* bubble = dynamic_cast<Talewind::Game::UI::UICharacterDialog*>(Waiting());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->characterName.Get()->text(), "Iris");
    EXPECT_EQ(bubble->gameObject()->name, "CharacterRightDialog") << "she does not lead chapter 0";

    auto* speaker = game->dialog.Get()->character.Get();
    // The entry, its object and its activation are each awaited, which is what lets the at() below
    // find the girl without throwing.
    ASSERT_TRUE(StepUntil([&] {
        auto it = speaker->characters().find(Character::Item::Of("girl"));
        return it != speaker->characters().end() && it->second.obj.Get() && it->second.obj.Get()->gameObject()->activeSelf();
    }));
    auto* girl = dynamic_cast<SpineCharacter*>(speaker->characters().at(Character::Item::Of("girl")).obj.Get());
    ASSERT_NE(girl, nullptr);
    const auto& worn = girl->CurrentItems();
    // The list of worn items and the skin of the figure are checked separately, since a dress
    // could be recorded and still not be drawn.
    EXPECT_NE(std::find(worn.begin(), worn.end(), CharacterDress::Item("red", CharacterDress::Layer::Of("wear"))), worn.end());
    EXPECT_TRUE(Wears(*girl, "wear/red_dress"));
    EXPECT_FALSE(Wears(*girl, "wear/blue_dress")) << "her default dress is off";

    // All of it in the working save at chapter 0.
    Talewind::Game::SaveBook& save = Working().Get(nb);
    // The fallbacks passed here, "" and 0, differ from the expected values, so an entry that was
    // never written fails the check.
    EXPECT_EQ(save.variables.GetString("path", 0, ""), "left");
    EXPECT_EQ(save.Characteristics().Get(Characteristic::Item::Of("courage"), 0, 0), 2);
    EXPECT_EQ(save.characters.Get(Character::Item::Of("girl")).name.Get(0, ""), "Iris");
    TapLine();
}

} // namespace
