#pragma once
// The book-cover view templates of a scene: one list for the cover window, one for the bookshelf.
// Bookshelf items are handed this component and pick their cover views from it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "menus/UICoverCanvas.h"

#include <vector>

namespace Quorvane::Talewind::Configs {

class CoverListHelper : public engine::Component {
public:
    using Templates = std::vector<engine::ObjectRef<UICoverCanvas>>;

    /// Editor-set templates of the cover window.
    Templates _coverWindowTemplates;
    /// Editor-set templates of the bookshelf.
    Templates _bookshelfTemplates;

    const Templates& CoverWindowTemplates() const { return _coverWindowTemplates; }
    const Templates& BookshelfTemplates() const { return _bookshelfTemplates; }

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind::Configs

namespace Quorvane::Talewind {
using Configs::CoverListHelper;
}
