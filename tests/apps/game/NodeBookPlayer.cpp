/*
 * Plays a chapter by tapping what is on screen and keeps a record of what was shown.
 * PlayToFinish() loops: StepUntil() runs frames until a window can be used, Act() or Wardrobe()
 * answers it, and the loop ends at the finish screen, at the caller's stop condition or at a
 * limit. StepUntil() calls Observe() before each frame it runs, so lines, places, music, outfits
 * and toasts are noted while the player waits. Everything ends up in `seen`, whose steps also say
 * where a run got stuck.
 */
#include "NodeBookPlayer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/LocationController.h"
#include "nodeplayer/MusicController.h"
#include "nodeplayer/characters/Character.h"
#include "nodescreens/UIChangedCharacteristic.h"
#include "nodescreens/UIChapterFinish.h"
#include "nodescreens/UIChoiceDialog.h"
#include "nodescreens/UIGame.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "support/UiTap.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"

#include <algorithm>

namespace nodebooks {

namespace {

using namespace Talewind::Game::UI;

// Frames the player waits for something to tap before it gives up: a minute of game time.
constexpr int kPatienceFrames = 3600;
// Answers, taps and screens in one chapter, at most.
constexpr int kMostActions = 600;

// Null gives false, so the result of a search can be passed in directly.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// Climbs to the topmost parent. Observe() compares that object's name with "Cutscene" to tell
// cutscene bubbles from dialogue ones.
engine::GameObject* RootOf(engine::GameObject* go) {
    engine::Transform* t = go->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

// An object without a RectTransform is not tapped. The caller's wait for an effect then shows that
// nothing happened.
void Tap(const engine::GameObject* go) {
    if (const ui::RectTransform* rect = ui::RectOf(go)) testsupport::TapRect(*rect);
}

UIChapterFinish* Finish() {
    auto* finish = engine::FindObjectOfType<UIChapterFinish>();
    return Shown(finish) ? finish : nullptr;
}

UIWardrobe* WardrobeScreen() {
    auto* screen = engine::FindObjectOfType<UIWardrobe>();
    return Shown(screen) ? screen : nullptr;
}

// Finds the first window of a type that is both visible and interactable. A window can be visible
// before or after it takes input, and a tap at that time would be lost.
template <class W>
W* Ready() {
    for (W* window : engine::FindObjectsOfType<W>()) {
        if (Shown(window) && window->CanvasGroup()->interactable) return window;
    }
    return nullptr;
}

// Like Ready(), but a choice window counts only once it has answers; before that there is nothing
// to pick.
UIChoiceWindow* Question() {
    for (auto* window : engine::FindObjectsOfType<UIChoiceWindow>()) {
        if (Shown(window) && window->CanvasGroup()->interactable && !window->ChoiceItems().empty()) return window;
    }
    return nullptr;
}

// A purchase or upload of the HUD runs behind its wait popup, which covers the screen.
bool Waiting() {
    // Without a HUD, or without its popup, the answer is false, so scenes that have neither do not
    // hold the player up.
    const UIGame* hud = engine::FindObjectOfType<UIGame>();
    const ui::RectTransform* wait = hud ? hud->waitPopup.Get() : nullptr;
    return wait && wait->gameObject()->activeInHierarchy();
}

// An answer is paid when its price label is switched on. activeSelf asks for the label's own
// state, whatever its parents are doing.
bool Priced(const UIChoiceItem& item) { return item.crystals.Get() && item.crystals.Get()->gameObject()->activeSelf(); }

// The wardrobe waits for its packs and fittings behind the wait popup.
bool Busy(const UIWardrobe& screen) {
    const ui::RectTransform* wait = screen.waitPopup.Get();
    return screen.IsBuying() || (wait && wait->gameObject()->activeInHierarchy());
}

// Gives the ids as "coat,boots" in the order they are held, and an empty string for no items. The
// same items in another order make a different text.
std::string Joined(const std::vector<Talewind::Game::Characters::CharacterDressItem>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + item.id;
    return text;
}

} // namespace

// Matches a part of the line, so a text cut short before its markup is still found. An empty
// window name accepts a line from any window.
bool Seen::Showed(const std::string& text, const std::string& window) const {
    return std::any_of(lines.begin(), lines.end(), [&](const SeenLine& line) {
        return line.text.find(text) != std::string::npos && (window.empty() || line.window == window);
    });
}

std::string Seen::Story() const {
    std::string text = "steps:\n";
    for (const auto& step : steps) text += "  " + step + "\n";
    text += "lines:\n";
    for (const auto& line : lines) {
        text += "  [" + line.window + (line.inCutscene ? " in the cutscene" : "") + "] " +
                (line.speaker.empty() ? "" : line.speaker + ": ") + line.text + "\n";
    }
    return text;
}

bool NodeBookPlayer::StepUntil(const std::function<bool()>& done) {
    // Notes the screen, tests, then runs a frame, so a condition that already holds costs no game
    // time. 3600 frames at 1/60 s make 60 seconds before it gives up.
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        Observe();
        if (done()) return true;
        engine::Application::Step(1.0 / 60.0);
    }
    return false;
}

bool NodeBookPlayer::PlayToFinish() {
    const auto stop = [&] { return stopWhen && stopWhen(); };
    const auto actionable = [&] {
        // An open wardrobe decides alone: while it is busy nothing else counts as usable, even if
        // a window behind it looks ready. Act() gives it the same priority.
        if (UIWardrobe* screen = WardrobeScreen()) return !Busy(*screen);
        if (Waiting()) return false;
        return Ready<UISetNameDialog>() || Ready<UIChapterDescriptionDialog>() || Question() || Ready<UITextBubble>();
    };
    for (int actions = 0; actions < kMostActions; ++actions) {
        if (!StepUntil([&] { return stop() || Finish() || actionable(); })) {
            seen.steps.push_back("nothing to tap");
            return false;
        }
        // The caller's condition is tested before the finish screen and before any tap, so the
        // state it describes is still untouched when the call returns.
        if (stop()) return true;
        if (UIChapterFinish* finish = Finish()) {
            // The save goes up behind the wait popup while the screen opens; its buttons act after.
            const auto uploaded = [finish] { return !finish->waitPopup.Get()->activeInHierarchy(); };
            if (!StepUntil(uploaded)) {
                seen.steps.push_back("the finish screen waits");
                return false;
            }
            ReadSummary();
            return true;
        }
        // Noted before Act(), because the wardrobe may have closed by the time Act() returns.
        const bool inWardrobe = WardrobeScreen() != nullptr;
        if (!Act()) {
            if (inWardrobe) {
                seen.steps.push_back("stuck in the wardrobe");
                return false;
            }
            // Outside the wardrobe a failed action is not the end: the game gets a frame and the
            // loop tries again. Each try counts towards the 600 actions, so this cannot go on for
            // ever.
            engine::Application::Step(1.0 / 60.0);
        }
    }
    seen.steps.push_back("too many taps");
    return false;
}

bool NodeBookPlayer::Act() {
    if (WardrobeScreen()) return Wardrobe();
    if (UISetNameDialog* dialog = Ready<UISetNameDialog>()) {
        if (!name.empty()) {
            Tap(dialog->input.Get()->gameObject());
            ui::Input::QueueText(name);
            // Queued text reaches the field only when a frame runs. What is noted afterwards is
            // what the field accepted, not what was sent.
            engine::Application::Step(1.0 / 60.0);
            seen.typedName = dialog->input.Get()->text();
        }
        seen.steps.push_back("name '" + seen.typedName + "'");
        Tap(dialog->gameObject());
        return StepUntil([dialog] { return !Shown(dialog) || !dialog->CanvasGroup()->interactable; });
    }
    if (auto* dialog = Ready<UIChapterDescriptionDialog>()) {
        seen.steps.push_back("chapter card '" + dialog->label.Get()->text() + "'");
        Tap(dialog->gameObject());
        return StepUntil([dialog] { return !Shown(dialog) || !dialog->CanvasGroup()->interactable; });
    }
    if (UIChoiceWindow* window = Question()) {
        const UIChoiceItem* pick = nullptr;
        // Takes the first priced answer while one may still be bought, otherwise the first free
        // one. With a free A and a paid B, B is picked the first time and A after that. If only
        // priced answers are left and none may be bought, nothing is picked.
        for (const auto& ref : window->ChoiceItems()) {
            const UIChoiceItem* item = ref.Get();
            if (!item) continue;
            if (Priced(*item) && buyPaidAnswer && !_boughtAnswer) {
                pick = item;
                break;
            }
            if (!Priced(*item) && !pick) pick = item;
        }
        if (!pick) return false;
        std::string step = "answer '" + pick->text.Get()->text() + "'";
        if (Priced(*pick)) {
            _boughtAnswer = true;
            seen.paidAnswers.push_back(pick->text.Get()->text() + " for " + pick->crystals.Get()->text());
            step += " for " + pick->crystals.Get()->text();
        }
        seen.steps.push_back(step);
        Tap(pick->gameObject());
        // Buying an answer may bring up the HUD's wait popup while the question is still open, so
        // the popup also counts as a sign that the tap worked.
        return StepUntil([window] { return Waiting() || !Shown(window) || !window->CanvasGroup()->interactable; });
    }
    if (UITextBubble* bubble = Ready<UITextBubble>()) {
        seen.steps.push_back("tap " + bubble->gameObject()->name);
        const std::string text = bubble->text.Get()->text();
        Tap(bubble->gameObject());
        // The same bubble may take the next line at once.
        return StepUntil([bubble, text] {
            return !Shown(bubble) || !bubble->CanvasGroup()->interactable || bubble->text.Get()->text() != text;
        });
    }
    return false;
}

// Once a visit: turns through the layers for the first dress sold in packs, tries it on and buys it;
// then applies layer by layer until the screen closes.
bool NodeBookPlayer::Wardrobe() {
    UIWardrobe* screen = WardrobeScreen();
    // A closed wardrobe counts as settled. It is tested first, so that `screen` is not read after
    // the screen has gone.
    const auto settled = [&] { return !WardrobeScreen() || !Busy(*screen); };
    seen.steps.push_back("wardrobe");
    if (buyInWardrobe && !_boughtDress) {
        // The prices come with the packs on sale, fetched as the screen opens.
        if (!StepUntil([&] { return settled() && !screen->AvailablePacks().empty(); })) {
            seen.steps.push_back("no packs on sale");
            return false;
        }
        // An empty layer list still gives one turn, so the dresses on show are looked at in any
        // case.
        const size_t layers = std::max<size_t>(1, screen->wardrobeLayerItems.size());
        for (size_t turn = 0; turn < layers && !_boughtDress; ++turn) {
            for (const auto& ref : screen->WardrobeDressItems()) {
                UIWardrobeDressItem* item = ref.Get();
                // Dresses already owned are passed over, since they cannot be bought.
                if (!item || !Shown(item) || item->IsAvailable()) continue;
                seen.steps.push_back("try on " + item->wardrobeItem.id);
                Tap(item->gameObject());
                // Tried on: worn in the view, the fitting done, the price shown.
                if (!StepUntil([&] { return settled() && item->isWearing; })) {
                    seen.steps.push_back("not worn: " + item->wardrobeItem.id);
                    return false;
                }
                engine::Application::Step(1.0 / 60.0);
                // A dress can be worn and still show no buy panel. The search then goes on to the
                // next one.
                if (!screen->buyPanel.Get()->gameObject()->activeSelf()) continue;
                // Read before the tap, while the panel still shows the price of this dress.
                const std::string price = screen->buyCount.Get()->text();
                Tap(screen->buyPanel.Get()->gameObject());
                if (!StepUntil([&] { return settled() && !screen->IsBuying() && item->IsAvailable(); })) {
                    seen.steps.push_back("not bought: " + item->wardrobeItem.id);
                    return false;
                }
                _boughtDress = true;
                seen.wardrobePurchases.push_back(item->wardrobeItem.id + " for " + price);
                seen.steps.push_back("bought " + item->wardrobeItem.id + " for " + price);
                break;
            }
            if (!_boughtDress) {
                seen.steps.push_back("next layer");
                Tap(screen->transform()->Find("LayersRight")->gameObject());
                // The next layer brings its own dresses, so the loop may look at them only once
                // the screen has settled.
                if (!StepUntil(settled)) return false;
            }
        }
    }
    // Apply walks the layers; where a dress not owned is worn the buy panel stands in its place, and
    // the player takes the first owned one of that layer instead.
    for (int apply = 0; apply < 30 && WardrobeScreen(); ++apply) {
        // At most thirty rounds, each doing one thing: wearing, applying or buying. If the screen
        // is still open after them the result is true all the same, and PlayToFinish() comes back
        // to it with its next action.
        if (!StepUntil(settled)) return false;
        engine::Application::Step(1.0 / 60.0);
        if (!WardrobeScreen()) break;
        UIWardrobeDressItem* raced = nullptr;
        for (const auto& ref : screen->WardrobeDressItems()) {
            UIWardrobeDressItem* item = ref.Get();
            // With no race asked for, no dress qualifies here and the rounds go straight on to
            // applying.
            if (race.empty() || !item || !Shown(item) || !item->IsAvailable()) continue;
            const auto& races = item->RaceItems();
            if (std::any_of(races.begin(), races.end(), [&](const auto& r) { return r.id == race; })) {
                raced = item;
                break;
            }
        }
        // The dress of the wanted race goes on before the layer is applied, because applying moves
        // on with whatever is worn. Once it is worn this step is skipped and the next round can
        // apply.
        if (raced && !raced->isWearing) {
            seen.steps.push_back("wear " + raced->wardrobeItem.id + " for the race " + race);
            Tap(raced->gameObject());
            if (!StepUntil([&] { return settled() && raced->isWearing; })) return false;
            continue;
        }
        if (screen->applyPanel.Get()->gameObject()->activeSelf()) {
            seen.steps.push_back("apply");
            Tap(screen->applyPanel.Get()->gameObject());
            continue;
        }
        UIWardrobeDressItem* owned = nullptr;
        for (const auto& ref : screen->WardrobeDressItems()) {
            if (UIWardrobeDressItem* item = ref.Get(); item && Shown(item) && item->IsAvailable()) {
                owned = item;
                break;
            }
        }
        if (!owned) {
            // Nothing owned in this layer: the worn dress is bought, as a player who wants to go on would.
            UIWardrobeDressItem* worn = nullptr;
            for (const auto& ref : screen->WardrobeDressItems()) {
                if (UIWardrobeDressItem* item = ref.Get(); item && Shown(item) && item->isWearing) worn = item;
            }
            // With nothing owned, nothing worn or no price shown there is no way on, and the
            // caller reports being stuck.
            if (!worn || !screen->buyPanel.Get()->gameObject()->activeSelf()) return false;
            const std::string price = screen->buyCount.Get()->text();
            Tap(screen->buyPanel.Get()->gameObject());
            if (!StepUntil([&] { return settled() && !screen->IsBuying() && worn->IsAvailable(); })) {
                seen.steps.push_back("not bought: " + worn->wardrobeItem.id);
                return false;
            }
            // This purchase happens even when buyInWardrobe is off, and it is recorded like any
            // other, so sums over wardrobePurchases include it.
            seen.wardrobePurchases.push_back(worn->wardrobeItem.id + " for " + price);
            seen.steps.push_back("bought " + worn->wardrobeItem.id + " for " + price + ", the only dress of its layer");
            continue;
        }
        seen.steps.push_back("wear " + owned->wardrobeItem.id);
        Tap(owned->gameObject());
        if (!StepUntil([&] { return settled() && owned->isWearing; })) return false;
    }
    return true;
}

void NodeBookPlayer::Observe() {
    for (UITextBubble* bubble : engine::FindObjectsOfType<UITextBubble>()) {
        if (!Shown(bubble) || !bubble->CanvasGroup()->interactable) continue;
        SeenLine line{bubble->gameObject()->name, "", bubble->text.Get()->text(), RootOf(bubble->gameObject())->name == "Cutscene"};
        if (auto* speaking = dynamic_cast<UICharacterDialog*>(bubble); speaking && speaking->characterName.Get()) {
            line.speaker = speaking->characterName.Get()->text();
        }
        // Window, speaker and text together identify a line. It is seen on many frames but noted
        // once, and the same line is noted again if another came in between.
        const std::string key = line.window + "|" + line.speaker + "|" + line.text;
        if (key != _lastLine) {
            _lastLine = key;
            seen.lines.push_back(line);
        }
    }
    // Skips an id equal to the last one noted: cellar, cellar, pier, cellar becomes cellar, pier,
    // cellar. Returns to a place are kept.
    auto note = [](std::vector<std::string>& list, const std::string& id) {
        if (!id.empty() && (list.empty() || list.back() != id)) list.push_back(id);
    };
    if (auto* location = engine::FindObjectOfType<Talewind::Game::LocationController>()) {
        if (auto* current = location->currentObj.Get()) note(seen.locations, current->item.id);
    }
    if (auto* cutscene = engine::FindObjectOfType<Talewind::Game::CutsceneController>()) {
        if (auto* current = cutscene->currentObj.Get()) note(seen.cutscenes, current->item.id);
    }
    if (auto* music = engine::FindObjectOfType<Talewind::Game::MusicController>()) {
        const auto* in = music->fadeIn();
        const auto* out = music->fadeOut();
        if (in && in->Audio()) note(seen.music, in->Audio()->item.id);
        // A cross-fade is two different tracks that have both started and not yet finished. One
        // track fading alone does not count.
        if (in && out && in->Audio() && out->Audio() && in->IsStarted() && out->IsStarted() && !in->IsFinished() &&
            !out->IsFinished() && in->Audio()->item.id != out->Audio()->item.id) {
            const std::string pair = out->Audio()->item.id + " > " + in->Audio()->item.id;
            // The pair reads "old > new". The overlap lasts many frames, and the set lets each
            // pair into the list only once.
            if (_crossFades.insert(pair).second) seen.crossFades.push_back(pair);
        }
    }
    if (auto* characters = engine::FindObjectOfType<Talewind::Game::DialogCharacterController>()) {
        for (const auto& [item, held] : characters->characters()) {
            const auto* character = held.obj.Get();
            if (!character || !character->gameObject()->activeInHierarchy()) continue;
            auto& outfits = seen.outfits[item.id];
            const std::string outfit = Joined(character->CurrentItems());
            // Each different outfit is kept once, in the order first seen, so a list of two or
            // more shows that the character changed clothes.
            if (std::find(outfits.begin(), outfits.end(), outfit) == outfits.end()) outfits.push_back(outfit);
        }
    }
    for (UIChangedValue* toast : engine::FindObjectsOfType<UIChangedValue>()) {
        const std::string name = toast->gameObject()->name;
        if (Shown(toast)) {
            // A toast is noted on the first frame it is visible. Hiding it takes its name out of
            // the set, so the next showing of the same object is noted again.
            if (_shownToasts.insert(name).second) seen.toasts.push_back(name + " " + toast->countText.Get()->text());
        } else {
            _shownToasts.erase(name);
        }
    }
}

void NodeBookPlayer::ReadSummary() {
    // Finish() gives null while the screen is hidden, so this may be called only when it is open.
    // PlayToFinish() calls it after the upload popup has gone.
    UIChapterFinish* finish = Finish();
    seen.finishLabel = finish->label.Get()->text();
    auto badge = [](const auto& line) {
        // The positive badge is looked at first, then the negative one. With neither switched on
        // the text is empty, which is how a line without a change can be told apart.
        if (line.positive.Get() && line.positive.Get()->activeSelf()) return line.positiveText.Get()->text();
        if (line.negative.Get() && line.negative.Get()->activeSelf()) return line.negativeText.Get()->text();
        return std::string();
    };
    for (const auto& ref : finish->characteristicItems) {
        // Rows that are switched off are left out, so the summary holds only lines the reader can
        // see.
        if (const auto* line = ref.Get(); line && line->gameObject()->activeSelf()) seen.summary.push_back({line->countText.Get()->text(), badge(*line)});
    }
    for (const auto& ref : finish->sympathyItems) {
        if (const auto* line = ref.Get(); line && line->gameObject()->activeSelf()) seen.summary.push_back({line->countText.Get()->text(), badge(*line)});
    }
    for (const auto& ref : finish->purposeItems) {
        // Goals go into a list of their own, because they have a text but no count and no badge.
        if (const auto* line = ref.Get(); line && line->gameObject()->activeSelf()) seen.goals.push_back(line->text.Get()->text());
    }
}

} // namespace nodebooks
