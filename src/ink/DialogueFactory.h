#pragma once
// The screen that shows story lines: the dialogue panel, the phone or the cutscene dialogue. Story
// commands reach the current one only through IDialoguePanel; the factory makes another one current.
//
// The factory rebinds IDialoguePanel in the book scene's container: a command that resolves the panel
// afterwards (a command made later, or a di::Lazy read later) gets the new screen; what was resolved
// before keeps the screen it got.
#include "di/Factory.h"
#include "ink/ScreenTable.h"

#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class DialogueFactory {
public:
    enum class DialogueType : int32_t { Simple = 0, Phone = 1, Cutscene = 2 };
    enum class BubbleType : int32_t { Speech = 0, Mind = 1 };

    class IDialoguePanel {
    public:
        virtual ~IDialoguePanel() = default;
        /// Speech or thought for the following lines.
        virtual void SetBubbleType(BubbleType bubbleType) = 0;
        /// One line: the speaker's display name, the speaker's character name, the words, the number
        /// of answers that follow, and whether the speaker's mood and emotion are reset.
        virtual void ShowText(const std::string& name, const std::string& character, const std::string& text,
                              int32_t countChoices, bool resetMoodAndEmotion) = 0;
        /// The emotion for the next line.
        virtual void SetEmotion(const std::string& nEmotion) = 0;
        /// An answer timer of `time` seconds; `responce` (from 1) is the answer taken when it runs out.
        virtual void SetTimer(int32_t time, int32_t responce) = 0;
        virtual void ShowAlert(const std::string& name) = 0;
        virtual void Hide() = 0;
        virtual void Show() = 0;
    };

    /// UIDialoguePanel for Simple, UIPhone for Phone, UIDialogueCutscene for Cutscene.
    using Screens = ScreenTable<DialogueType, IDialoguePanel>;

    class Contract : public di::PlaceholderFactory<DialogueType, IDialoguePanel*> {};

    class FactoryImpl : public ScreenFactory<DialogueType, IDialoguePanel> {
    public:
        using Inject = di::Deps<di::DiContainer, Screens>;
        FactoryImpl(di::DiContainer& container, Screens& screens)
            : ScreenFactory(container, screens, "[DialogueFactory] Dialogue '{0}' has no implementation") {}
    };
};

} // namespace Quorvane::Talewind
