#pragma once
// The ink book scene's book controller, as the shell sees it.
#include "engine/Component.h"
#include "ink/CommandFactory.h"

#include <memory>

namespace Quorvane::Talewind {

class BookController : public engine::Component {
public:
    /// Bound in the book scene's container.
    class IContract {
    public:
        virtual ~IContract() = default;
        /// Subscribes the controller to its signals.
        virtual void Initialize() = 0;
        /// The chapter's assets are loaded.
        virtual void OnChapterAssetsLoaded() = 0;
        /// The player continued into the chapter.
        virtual void OnChapterStarted() = 0;
        virtual void InnerDispose() = 0;
    };

    /// Fired after a chapter was finished and saved.
    struct ChapterEndedSignal {};

    /// Queued by the book controller as its next command.
    struct AddCommandSignal {
        std::shared_ptr<CommandFactory::ICommand> command;
    };
};

} // namespace Quorvane::Talewind
