#pragma once
// A chapter's compiled ink story, loaded from the app's built-in text resources by the path the content
// library gives ("Books/one/ch1.json": the resource named by everything before the first ".json").
#include "inkrt/Story.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind {

class ChapterStory {
public:
    /// The story, or nullptr with the reason in `failure` (a path without ".json", no such resource, a
    /// story that does not load).
    static std::unique_ptr<inkrt::Story> Load(const std::string& inkPath, std::string& failure);
};

} // namespace Quorvane::Talewind
