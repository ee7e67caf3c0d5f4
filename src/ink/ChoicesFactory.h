#pragma once
// The screen that offers answers: the dialogue panel, the graphic (card) choices or the phone. Story
// commands reach the current one only through IChoices; the factory makes another one current, as
// DialogueFactory does for lines.
#include "di/Factory.h"
#include "engine/Event.h"
#include "foundation/utilities/SpriteCollection.h"
#include "ink/ScreenTable.h"

#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class LibBook;

class ChoicesFactory {
public:
    enum class ChoicesType : int32_t { Simple = 0, Tarot = 1, Phone = 2 };

    class IChoices {
    public:
        virtual ~IChoices() = default;
        /// Raised when the choice screen hides.
        virtual engine::Event<>& OnHide() = 0;
        virtual void Show() = 0;
        /// Prepares for a book with its icons and the name of the card-back picture (graphic choices).
        /// The book and the icons belong to the book scene and live as long as it.
        virtual void Init(const LibBook* book, Nimbrel::Utilities::SpriteCollection* icons, const std::string& spriteBack) = 0;
        virtual ChoicesType GetChoicesType() const = 0;
        /// One answer: its text, its index among the current choices (from 0) and its price in
        /// crystals (0 when free).
        virtual void AddChoice(const std::string& text, int32_t idx, int32_t price) = 0;
    };

    /// UIDialoguePanel for Simple, UITarotChoices for Tarot, UIPhone for Phone.
    using Screens = ScreenTable<ChoicesType, IChoices>;

    class Contract : public di::PlaceholderFactory<ChoicesType, IChoices*> {};

    class CommandFactoryImpl : public ScreenFactory<ChoicesType, IChoices> {
    public:
        using Inject = di::Deps<di::DiContainer, Screens>;
        CommandFactoryImpl(di::DiContainer& container, Screens& screens)
            : ScreenFactory(container, screens, "[CChoicesFactory] Choices '{0}' has no implementation") {}
    };
};

} // namespace Quorvane::Talewind
