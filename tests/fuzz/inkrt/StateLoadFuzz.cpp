// Fuzzes LoadJson: a state text of any shape loads or is refused with StoryException, and a story
// that loaded a state keeps playing without crashing.
#include "inkrt/Story.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string& storyJson() {
    static const std::string json = [] {
        std::ifstream in(INKRT_FUZZ_STORY, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static inkrt::Story story(storyJson());
    story.setStepLimit(20000);
    std::string state(reinterpret_cast<const char*>(data), size);
    try {
        story.state().LoadJson(state);
    } catch (const inkrt::StoryException&) {
        return 0;
    }
    try {
        story.currentText();
        story.currentTags();
        for (int steps = 0; steps < 32; ++steps) {
            if (story.canContinue()) {
                story.Continue();
                continue;
            }
            const auto& choices = story.currentChoices();
            if (choices.empty()) break;
            story.ChooseChoiceIndex(steps % (int)choices.size());
        }
        story.state().ToJson();
    } catch (const inkrt::StoryException&) {
    }
    story.ResetState();
    return 0;
}
