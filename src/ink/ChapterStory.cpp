/*
 * Turns a library path into a loaded ink story, stopping at the first step that fails; on success
 * `failure` keeps whatever the caller had in it.
 */
#include "ink/ChapterStory.h"

#include "engine/Resources.h"

namespace Quorvane::Talewind {

std::unique_ptr<inkrt::Story> ChapterStory::Load(const std::string& inkPath, std::string& failure) {
    const size_t json = inkPath.find(".json");
    if (json == std::string::npos) {
        failure = "The chapter ink path \"" + inkPath + "\" does not name a .json file";
        return nullptr;
    }
    auto asset = engine::Resources::Load(inkPath.substr(0, json));
    if (!asset) {
        failure = "No ink story at \"" + inkPath + "\"";
        return nullptr;
    }
    auto story = std::make_unique<inkrt::Story>(asset->text);
    // Story reports unusable text through loadFailed(), so this test must precede handing the
    // story out.
    if (story->loadFailed()) {
        failure = "The ink story at \"" + inkPath + "\" does not load: " + story->loadError();
        return nullptr;
    }
    return story;
}

} // namespace Quorvane::Talewind
