#pragma once
// Story commands as the chapter runner sees them: the contract it queues, the record a command is made
// from, the numbers of the tag names, and the factory that turns a tag name into a command object.
//
//   auto command = factory.Create(CommandFactory::CommandCreateInput("SetLeft", {"Anna", "happy"}, -1));
//
// A command made with a time of 0 or more is managed: the runner completes it that many seconds after
// its start and does not listen to its own completion. Every other command raises OnComplete itself.
#include "di/Factory.h"
#include "engine/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quorvane::Talewind {

class CommandFactory {
public:
    /// The number of each tag name; UNKNOWN for none.
    enum class CommandType : int32_t {
        UNKNOWN = 0,
        CHANGE_LOCATION = 1,
        SHOW_DRESSING_ROOM = 2,
        SET_EMOTION = 3,
        SET_MOOD = 4,
        BACKGROUND_PAN = 5,
        PAID_RESPONCE = 6,
        TIMER_PROGRESS = 7,
        GIVE_ITEM = 8,
        FADE_IN_OUT = 9,
        SET_LEFT = 10,
        SET_RIGHT = 11,
        PLAY_MUSIC = 12,
        SHOW_ALERT = 13,
        FADE_IN = 14,
        FADE_OUT = 15,
        WAIT_TIME = 16,
        BACKGROUND_PAN_ABS = 17,
        HIDE_DIALOG = 18,
        SHOW_DIALOG = 19,
        IMPORTANT_MOMENT = 20,
        APPLY_EQUIPMENT = 21,
        SET_NAME = 22,
        SHOW_GRAPHIC_CHOICES = 23,
        ZOOM_IN = 24,
        PLAY_SOUND = 25,
        SHOW_ITEM = 26,
        SLEEP_IN = 27,
        SLEEP_OUT = 28,
        VIBRATE = 29,
        QUESTION = 30,
        GIVE_DRESS = 31,
        CUTSCENE = 32,
        FX_SUDDEN_FLASH = 33,
        ENABLE_SILHOUTTE_CHAR = 34,
        DISABLE_SILHOUTTE_CHAR = 35,
        SHOW_TEXT = 36,
        ADD_CHOICES = 37,
        INIT_BOOK = 38,
        CONTINUE_BOOK = 39,
        CHOOSE_ANSWER = 40,
        PRELOAD_LOCATIONS = 41,
        BACKGROUND_DARK = 42,
        SHOW_CHAPTER_DESCRIPTION = 43,
        SET_CHARACTER_SIDE = 44,
        THINK = 45,
        SHOW_PHONE = 46,
        HIDE_PHONE = 47,
        SET_ACT = 48,
        CHAPTER_ACTS_ENDED = 49,
        STOP_MUSIC = 50,
        SET_SOUND_STATE = 51,
        SET_CUTSCENE_DIALOG = 52,
        HIDE_CUTSCENE_DIALOG = 53,
        START_CUTSCENE = 54,
        CONTINUE_CUTSCENE = 55,
        COMPLETE_CUTSCENE = 56,
        SET_DRESS = 57,
        SET_HAIR = 58,
        SAVE_EQUIPMENT = 59,
        RELEASE_CHARACTER = 60,
        RESET_ALL_ACCESORIES = 61,
        RESET_ACCESORY = 62,
        ADD_ACCESSORY = 63,
        SEND_IMAGE_TO_CHAT = 64,
        PAUSE_MUSIC = 65,
        UNPAUSE_MUSIC = 66,
        COMPLETE_CHAPTER = 67,
    };
    static constexpr int32_t CommandTypeCount = 68;

    /// What a command is made from; copied into the command.
    struct CommandCreateInput {
        /// The name as written in the tag, e.g. "ChangeLocation".
        std::string commandName;
        /// The tag's parameters in order, exactly as written; absent for commands made without any.
        std::optional<std::vector<std::string>> parameters;
        /// True when the runner's timer completes the command after executionTime.
        bool isManagedComplete = false;
        /// Seconds; 0 when none was given.
        float executionTime = 0;

        explicit CommandCreateInput(std::string name);
        CommandCreateInput(std::string name, std::vector<std::string> parameters);
        /// Managed exactly when executionTime is 0 or more (NaN is not).
        CommandCreateInput(std::string name, std::vector<std::string> parameters, float executionTime);
    };

    /// One story command. The runner subscribes to OnComplete before it calls Run, and calls Run once.
    class ICommand {
    public:
        virtual ~ICommand() = default;
        /// Raised by the command when it has finished (add and remove its listeners here).
        virtual engine::Event<>& OnComplete() = 0;
        /// -1, 0 or +1: the order inside one batch.
        virtual int32_t OrderPriority() const = 0;
        virtual const std::string& Name() const = 0;
        virtual void Run() = 0;
        /// Seconds after which the runner completes the command; -1 when the command completes itself.
        virtual float GetExecutionTime() const = 0;
    };
    using CommandPtr = std::shared_ptr<ICommand>;


    /// The injectable factory callers hold; Create never gives nothing.
    class Contract : public di::PlaceholderFactory<CommandCreateInput, CommandPtr> {};

    /// The tag names and their numbers, in number order.
    struct TagName {
        std::string_view name;
        CommandType type;
    };
    static const std::array<TagName, CommandTypeCount - 1>& TagNames();

    /// Makes the command of a tag name through the book scene's container: the class's constructor
    /// takes the input record, then the container calls its Setup with the scene services.
    class CommandFactoryImpl : public di::IFactory<CommandCreateInput, CommandPtr> {
    public:
        using Inject = di::Deps<di::DiContainer>;
        explicit CommandFactoryImpl(di::DiContainer& container);

        CommandPtr Create(CommandCreateInput input) override;

        /// The command table: tag name to number, exact and case-sensitive.
        const std::unordered_map<std::string, CommandType>& commandDict() const { return _commandDict; }

    private:
        di::DiContainer* _container;
        std::unordered_map<std::string, CommandType> _commandDict;
    };
};

/// Timing shared by commands that complete themselves after the tag's time.
class CommandHelper {
public:
    /// When the input's executionTime is 0 or more, starts a one-shot timer of that many seconds that
    /// calls `complete` and gives true; otherwise does nothing and gives false.
    static bool ControlledComplete(const CommandFactory::CommandCreateInput& input, std::function<void()> complete);
};

} // namespace Quorvane::Talewind
