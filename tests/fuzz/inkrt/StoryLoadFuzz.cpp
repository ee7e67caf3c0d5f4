// Fuzzes the story loader and then plays whatever loaded: any bytes give a load error or story
// errors, never a crash. Each input is played for a bounded number of lines and choices.
#include "inkrt/Story.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string json(reinterpret_cast<const char*>(data), size);
    inkrt::Story story(json);
    if (story.loadFailed()) return 0;
    story.allowExternalFunctionFallbacks = true;
    story.setStepLimit(20000);
    story.state().storySeed = 0;
    try {
        for (int steps = 0; steps < 64; ++steps) {
            if (story.canContinue()) {
                story.Continue();
                story.currentTags();
                continue;
            }
            const auto& choices = story.currentChoices();
            if (choices.empty()) break;
            story.ChooseChoiceIndex(steps % (int)choices.size());
        }
        std::string saved = story.state().ToJson();
        inkrt::Story again(json);
        again.state().LoadJson(saved);
        story.globalTags();
    } catch (const inkrt::StoryException&) {
    }
    return 0;
}
