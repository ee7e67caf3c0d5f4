#pragma once
// The component on the root of every location template of a node book: the location's key and the
// asset it was made from, both filled in by the location controller when it places an instance.
//
// The "Location" template builder of a book's locations:
//   {"builder": "Location", "name": "park", "data": {"picture": "park.png", "pixelsPerUnit": 100, "sortingOrder": -10}}
// The root gets the Location component and a child "Picture" drawing the sibling picture entry
// (100 pixels a world unit and sorting order -10 when left out; no picture, no child).
#include "content/saves/Keys.h"
#include "engine/Component.h"

#include <string>

namespace Talewind::Game::Locations {

class Location : public engine::Component {
public:
    using Item = LocationItem;

    Item item;
    std::string assetName;

protected:
    bool receivesUpdates() const override { return false; }
};

void RegisterLocationTemplates();

} // namespace Talewind::Game::Locations
