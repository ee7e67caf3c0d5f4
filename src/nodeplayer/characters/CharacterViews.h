#pragma once
// What the kinds of character share of their looks: a view per appearance, per variant and per race,
// whose leaf (`RaceView`) each kind defines, and the lookups of one view and of one hull that report
// the first missing level.
#include "foundation/utilities/SerializedDictionary.h"
#include "nodeplayer/characters/Character.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace Talewind::Game::Characters {

template <class Leaf>
struct AppearanceViewOf {
    struct VariantView {
        using RaceView = Leaf;
        using RaceViews = Nimbrel::Utilities::SerializedDictionary<CharacterRace::Item, RaceView>;
        RaceViews raceViews;
        RaceViews& Items() { return raceViews; }
    };
    using VariantViews = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, VariantView>;
    VariantViews variantViews;
    VariantViews& Items() { return variantViews; }
};

/// The race view of (appearance, variant, race) in `views`; nullptr after `onError` got
/// "{0}: appearanceView {1} not found", "{0}: variantView {1} {2} not found" or
/// "{0}: raceView {1} {2} {3} not found" ({0} the character's name) for the first level missing.
template <class Views>
auto* FindRaceView(Views& views, const std::string& name, const CharacterAppearance::Item& appearanceItem,
                   const CharacterVariant::Item& variantItem, const CharacterRace::Item& raceItem,
                   const Character::ErrorCallback& onError) {
    using RaceView = typename Views::mapped_type::VariantView::RaceView;
    auto fail = [&](const std::string& text) -> RaceView* {
        if (onError) onError(text);
        return nullptr;
    };
    auto view = views.find(appearanceItem);
    if (view == views.end()) return fail(fmt::format("{0}: appearanceView {1} not found", name, appearanceItem.ToString()));
    auto variantView = view->second.variantViews.find(variantItem);
    if (variantView == view->second.variantViews.end()) {
        return fail(fmt::format("{0}: variantView {1} {2} not found", name, appearanceItem.ToString(), variantItem.ToString()));
    }
    auto raceView = variantView->second.raceViews.find(raceItem);
    if (raceView == variantView->second.raceViews.end()) {
        return fail(fmt::format("{0}: raceView {1} {2} {3} not found", name, appearanceItem.ToString(), variantItem.ToString(),
                                raceItem.ToString()));
    }
    return &raceView->second;
}

/// The hull of `variantItem` and its race hull of `raceItem`; {nullptr, nullptr} after `onError` got
/// `missingVariant` (filled with the name and the variant) or `missingRace` (the name, the variant and
/// the race).
template <class Hulls>
auto FindRaceHull(Hulls& hulls, const std::string& name, const CharacterVariant::Item& variantItem,
                  const CharacterRace::Item& raceItem, const char* missingVariant, const char* missingRace,
                  const Character::ErrorCallback& onError) {
    using Hull = typename Hulls::mapped_type;
    using RaceHull = typename decltype(Hull::raceHulls)::mapped_type;
    std::pair<Hull*, RaceHull*> none{nullptr, nullptr};
    auto hull = hulls.find(variantItem);
    if (hull == hulls.end()) {
        if (onError) onError(fmt::format(fmt::runtime(missingVariant), name, variantItem.ToString()));
        return none;
    }
    auto raceHull = hull->second.raceHulls.find(raceItem);
    if (raceHull == hull->second.raceHulls.end()) {
        if (onError) onError(fmt::format(fmt::runtime(missingRace), name, variantItem.ToString(), raceItem.ToString()));
        return none;
    }
    return std::pair<Hull*, RaceHull*>{&hull->second, &raceHull->second};
}

} // namespace Talewind::Game::Characters
