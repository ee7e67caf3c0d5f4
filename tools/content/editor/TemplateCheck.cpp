/*
 * Turns a character into a list of named text fields, lets it validate itself, turns it into text
 * again and reports the difference. Run opens the bundle, builds the entry's object tree and takes
 * the characters in it one after another through Describe, Validate, Describe and Compare.
 * Describe gathers the fields common to all characters and adds more by the character's dynamic
 * type. Since the comparison sees text alone, a change that leaves a field's text as it was does
 * not appear in the result.
 */
#include "content/editor/TemplateCheck.h"

#include "assets/BundleFile.h"
#include "content/editor/TemplateCatalogue.h"
#include "nodeplayer/characters/GameCharacter.h"
#include "nodeplayer/characters/SpineCharacter.h"

#include <exception>
#include <utility>

namespace Talewind::Editor {

namespace {

using namespace Talewind::Game::Characters;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Takes a list whose items have ToString. An empty list gives "(none)", so a list that validation
// emptied reads as "a, b -> (none)" and not as a blank.
template <class List>
std::string Joined(const List& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + item.ToString();
    return text.empty() ? "(none)" : text;
}

// Chosen over the template for string lists, whose items have no ToString.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "(none)" : text;
}

// A null transform becomes text, so a lost reference is reported as a value like any other.
std::string ObjectName(const engine::Transform* transform) {
    return transform ? transform->gameObject()->name : "(no object)";
}

// The views, hulls and dress templates of a character made of parts.
void DescribeParts(GameCharacter& character, Fields& fields) {
    // The field name carries all three keys. Compare pairs the fields of the two snapshots by
    // name, so the name must tell one view from another and come out the same both times.
    for (auto& [appearance, view] : character.appearanceViews) {
        for (auto& [variant, variantView] : view.variantViews) {
            for (auto& [race, raceView] : variantView.raceViews) {
                fields.emplace_back("view " + appearance.ToString() + "/" + variant.ToString() + "/" + race.ToString(),
                                    raceView.shader ? raceView.shader->name : "(no shader)");
            }
        }
    }
    // A hull gives one field for its own object and one for each of its races, so a missing race
    // shows up apart from a missing variant object.
    for (auto& [variant, hull] : character.variantHulls) {
        fields.emplace_back("hull " + variant.ToString(), hull.variant.Get() ? hull.variant.Get()->name : "(no object)");
        for (auto& [race, raceHull] : hull.raceHulls) {
            fields.emplace_back("hull " + variant.ToString() + "/" + race.ToString(),
                                ObjectName(raceHull.Race()) + ", root " + ObjectName(raceHull.RootBone()));
        }
    }
    for (auto& [variant, bundle] : character.variantBundles) {
        for (auto& [dress, item] : bundle.bundleItems) {
            fields.emplace_back("bundle " + variant.ToString() + " " + dress.ToString(), Joined(item.prefabs));
        }
    }
}

// Every field the validation may change, as text, in the template's order.
Fields Describe(Character& character) {
    // The names are the keys by which Compare finds a field again, and the order here is the order
    // of the report.
    Fields fields{
        {"appearances", Joined(character.appearances)},
        {"defaultAppearanceItem", character.defaultAppearanceItem.ToString()},
        {"variants", Joined(character.variants)},
        {"defaultVariantItem", character.defaultVariantItem.ToString()},
        {"races", Joined(character.races)},
        {"defaultRaceItem", character.defaultRaceItem.ToString()},
        {"layers", Joined(character.layers)},
        {"dresses", Joined(character.dresses)},
        {"defaultDresses", Joined(character.defaultDresses)},
    };
    // The names also go out as one joined list, so that a changed order is seen; the fields per
    // emotion below are matched by name and would not show it.
    std::vector<std::string> emotionNames;
    for (auto& emotion : character.emotions) emotionNames.push_back(emotion.name);
    fields.emplace_back("emotions", Joined(emotionNames));
    for (auto& emotion : character.emotions) {
        for (auto& [variant, entry] : emotion.variantEmotions) {
            for (auto& [race, raceEmotion] : entry.raceEmotions) {
                // State and animator share one value: a state "Smile" without an animator reads
                // "Smile (no animator)", and an empty state name with an animator reads "(no
                // state)".
                fields.emplace_back("emotion " + emotion.name + " " + variant.ToString() + "/" + race.ToString(),
                                    (raceEmotion.state.name.empty() ? "(no state)" : raceEmotion.state.name) +
                                        (raceEmotion.animator.Get() ? "" : " (no animator)"));
            }
        }
    }
    // A character that is neither of the two types tested from here on keeps just the common
    // fields above.
    if (auto* parts = dynamic_cast<GameCharacter*>(&character)) DescribeParts(*parts, fields);
    auto* skeletal = dynamic_cast<SpineCharacter*>(&character);
    if (!skeletal) return fields;
    std::vector<std::string> fpses;
    // An entry without a name is written as "(any)", which keeps its text from starting with a
    // bare "=".
    for (const auto& entry : skeletal->fpses) fpses.push_back((entry.name.empty() ? "(any)" : entry.name) + "=" + std::to_string(entry.fps));
    fields.emplace_back("fpses", Joined(fpses));
    for (auto& [appearance, view] : skeletal->appearanceViews) {
        for (auto& [variant, variantView] : view.variantViews) {
            for (auto& [race, raceView] : variantView.raceViews) {
                // Records whether there is a renderer, not which one, so replacing one renderer by
                // another gives no change.
                fields.emplace_back("view " + appearance.ToString() + "/" + variant.ToString() + "/" + race.ToString(),
                                    raceView.skeletonAnimator.Get() ? "renderer" : "no renderer");
            }
        }
    }
    for (auto& [variant, hull] : skeletal->variantHulls) {
        fields.emplace_back("hull " + variant.ToString(), hull.variant.Get() ? hull.variant.Get()->name : "(no object)");
        for (auto& [race, list] : hull.raceHulls) fields.emplace_back("hull " + variant.ToString() + "/" + race.ToString(), Joined(list.skins));
    }
    for (auto& [variant, bundle] : skeletal->variantBundles) {
        for (auto& [dress, list] : bundle.bundleItems) fields.emplace_back("bundle " + variant.ToString() + " " + dress.ToString(), Joined(list.skins));
    }
    return fields;
}

// Matches fields by name and not by position, so an added or removed entry does not shift the
// rest. The first pass reports changed and removed fields in the order of `before`; the second
// appends fields that exist in `after` alone. Equal values give no line.
void Compare(const std::string& object, const Fields& before, const Fields& after, std::vector<std::string>& changes) {
    // Returns a pointer into the list it searched, or null when the name is absent. If a name
    // occurs twice, the first one counts.
    auto find = [](const Fields& fields, const std::string& name) -> const std::string* {
        for (const auto& [field, value] : fields) {
            if (field == name) return &value;
        }
        return nullptr;
    };
    for (const auto& [field, value] : before) {
        const std::string* now = find(after, field);
        if (!now) changes.push_back(object + ": " + field + ": " + value + " -> (removed)");
        else if (*now != value) changes.push_back(object + ": " + field + ": " + value + " -> " + *now);
    }
    for (const auto& [field, value] : after) {
        if (!find(before, field)) changes.push_back(object + ": " + field + ": (none) -> " + value);
    }
}

} // namespace

// A missing entry returns early with `built` still false and one line with the reason. When every
// character is already valid, `built` is true and `changes` is empty.
TemplateCheck::Result TemplateCheck::Run(const std::filesystem::path& bundle, const std::string& entry) {
    Result result;
    try {
        auto reader = assets::BundleReader::OpenFile(bundle);
        if (!reader->Contains(entry)) {
            result.changes.push_back(bundle.string() + " holds no entry " + entry);
            return result;
        }
        // This pointer holds the object tree for the whole loop, which works on raw character
        // pointers.
        std::shared_ptr<engine::GameObject> root = BuildTemplate(*reader, entry);
        result.built = true;
        for (Character* character : root->GetComponentsInChildren<Character>(true)) {
            // The snapshot has to be taken before Validate, which changes the character in place.
            const Fields before = Describe(*character);
            character->Validate();
            Compare(character->gameObject()->name, before, Describe(*character), result.changes);
        }
    } catch (const std::exception& e) {
        // `built` was already set before the loop, so an exception out of the validation has to
        // clear it again. Changes gathered from earlier characters stay in the list, with the
        // reason after them.
        result.built = false;
        result.changes.push_back(entry + ": " + e.what());
    }
    return result;
}

} // namespace Talewind::Editor
