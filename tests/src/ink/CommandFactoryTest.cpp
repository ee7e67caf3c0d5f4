// The command table, the command base and its parameter reader.
#include "ink/CommandFactory.h"

#include "BookSceneDoubles.h"
#include "di/TypeName.h"
#include "ink/commands/CmdLocalSave.h"
#include "ink/commands/CmdUnknown.h"
#include "support/EngineTest.h"

#include <cmath>
#include <set>

namespace Quorvane::Talewind {
namespace {

using CommandCreateInput = CommandFactory::CommandCreateInput;
using CommandType = CommandFactory::CommandType;

// Checks how a tag name becomes a command and how that command reads its parameters and finishes.
// The table below is the expected result for each known name, and the factory tests compare both
// the factory's own dictionary and the commands it makes against it. Names without a class, and
// names outside the table, must still give a command that completes. The later tests cover the
// timing rules of CommandCreateInput and use a small command, CmdReader, to try the parameter
// readers one by one.
struct TableRow {
    std::string_view name;
    int32_t number;
    std::string_view commandClass; // "" for the names that make a CmdUnknown
    int32_t priority;
};

// Every tag name, its number, the class it makes and that class's order priority.
const TableRow kTable[] = {
    {"ChangeLocation", 1, "CmdChangeLocation", 0},
    {"ShowDressingRoom", 2, "CmdShowDressingRoom", 0},
    {"SetEmotion", 3, "CmdSetEmotion", 0},
    {"SetMood", 4, "", 0},
    {"BackgroundPan", 5, "CmdBackgroundPan", 0},
    {"SetPaidResponse", 6, "CmdPaidResponce", 0},
    {"TimerProgress", 7, "CmdTimerProgress", 0},
    {"GiveItem", 8, "CmdGiveItem", 0},
    {"FadeInOut", 9, "CmdFadeInOut", 0},
    {"SetLeft", 10, "CmdSetLeft", 0},
    {"SetRight", 11, "CmdSetRight", 0},
    {"PlayMusic", 12, "CmdPlayMusic", 0},
    {"Alert", 13, "CmdShowAlert", 0},
    {"FadeIn", 14, "CmdFadeIn", 0},
    {"FadeOut", 15, "CmdFadeOut", 0},
    {"WaitTime", 16, "CmdWaitTime", 0},
    {"BackgroundPanAbs", 17, "CmdBackgroundPanAbs", 0},
    {"HideDialog", 18, "CmdHideDialog", 0},
    {"ShowDialog", 19, "CmdShowDialog", 1},
    {"ImportantMoment", 20, "CmdImportantMoment", 0},
    {"ApplyEquipment", 21, "CmdApplyEquipment", 0},
    {"SetName", 22, "CmdSetName", 0},
    {"ShowGraphicChoices", 23, "CmdShowGraphicChoices", 0},
    {"BackgroundZoomIn", 24, "CmdZoomIn", 0},
    {"PlaySound", 25, "CmdPlaySound", 0},
    {"ShowItem", 26, "CmdShowItem", 0},
    {"SleepIn", 27, "CmdSleepIn", 0},
    {"SleepOut", 28, "CmdSleepOut", 0},
    {"Vibrate", 29, "CmdVibrate", 0},
    {"QuestionID", 30, "CmdSetQuestionId", 0},
    {"GiveDress", 31, "CmdGiveDress", 0},
    {"Cutscene", 32, "CmdCutscene", 0},
    {"FX_SuddenFlash", 33, "CmdFxSuddenFlash", 0},
    {"EnableSilhoutte", 34, "CmdEnableSilhoutte", 0},
    {"DisableSilhoutte", 35, "CmdDisableSilhoutte", 1},
    {"ShowText", 36, "CmdShowText", 0},
    {"AddChoices", 37, "CmdAddChoices", 0},
    {"InitBook", 38, "CmdInitBook", 0},
    {"Continue", 39, "CmdContinueBook", 0},
    {"ChooseAnswer", 40, "CmdChooseAnswer", 0},
    {"PreloadBackgrounds", 41, "", 0},
    {"BackgroundDark", 42, "CmdBackgroundDark", 0},
    {"ShowChapterDescription", 43, "CmdShowChapterDescription", 0},
    {"SetCharacterSide", 44, "CmdSetCharacterSide", 0},
    {"Think", 45, "CmdSetMindBubble", 0},
    {"ShowPhone", 46, "CmdShowPhone", 0},
    {"HidePhone", 47, "CmdHidePhone", -1},
    {"SetAct", 48, "CmdSetAct", 0},
    {"ChapterActsEnded", 49, "", 0},
    {"StopMusic", 50, "CmdStopMusic", 0},
    {"SetSoundState", 51, "CmdSetSoundState", 0},
    {"ShowCutsceneDialogue", 52, "CmdShowCutsceneDialog", 0},
    {"HideCutsceneDialogue", 53, "CmdHideCutsceneDialog", -1},
    {"StartCutscene", 54, "CmdStartCutscene", 0},
    {"ContinueCutscene", 55, "CmdContinueCutscene", 0},
    {"CompleteCutscene", 56, "CmdCompleteCutscene", 0},
    {"SetDress", 57, "CmdSetDress", 0},
    {"SetHair", 58, "CmdSetHair", 0},
    {"SaveEquipment", 59, "CmdSaveEquipment", 0},
    {"ReleaseCharacter", 60, "CmdReleaseCharacter", 0},
    {"ResetAllAccessories", 61, "CmdResetAllAccesories", 0},
    {"ResetAccessory", 62, "CmdResetAccesory", 0},
    {"AddAccessory", 63, "CmdSetAccessory", 0},
    {"SendImageToChat", 64, "CmdSendImageToChat", 0},
    {"PauseMusic", 65, "CmdPauseMusic", 0},
    {"UnpauseMusic", 66, "CmdUnpauseMusic", 0},
    {"CompleteChapter", 67, "CmdCompleteChapter", -1},
};

// The tag names whose command class is not in the game yet: they make a CmdUnknown after the
// no-implementation error. A name leaves this list when its class lands.
const std::set<std::string_view> kClassesToCome = {};

std::string ClassOf(const CommandFactory::ICommand& command) {
    std::string name = di::TypeName(typeid(command));
    // Keeps what follows the last "::", for example "CmdFadeIn" from a name with its namespaces in
    // front. It relies on the type being inside a namespace, and on typeid giving the actual class
    // behind the reference.
    return name.substr(name.rfind("::") + 2);
}

class CommandFactoryTest : public testing::BookSceneTest {
protected:
    CommandFactory::CommandPtr Make(std::string name) { return scene->Make(name); }
    // Returns void because ASSERT_NE can only be used in a function that returns nothing. An
    // unknown command carries no name, so the name asked for appears only in the log.
    void ExpectUnknown(const CommandFactory::CommandPtr& command) {
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(ClassOf(*command), "CmdUnknown");
        EXPECT_EQ(command->Name(), "");
        EXPECT_EQ(command->GetExecutionTime(), -1);
        EXPECT_EQ(command->OrderPriority(), 0);
    }
};

TEST_F(CommandFactoryTest, TheTableHoldsTheSixtySevenNamesWithTheirNumbers) {
    CommandFactory::CommandFactoryImpl impl(scene->container);
    // The size is checked as well as each row, so a name added to the factory but not to the table
    // fails here too.
    ASSERT_EQ(impl.commandDict().size(), 67u);
    for (const TableRow& row : kTable) {
        auto found = impl.commandDict().find(std::string(row.name));
        ASSERT_NE(found, impl.commandDict().end()) << row.name;
        EXPECT_EQ(static_cast<int32_t>(found->second), row.number) << row.name;
    }
    EXPECT_FALSE(impl.commandDict().count("LocalSave"));
}

TEST_F(CommandFactoryTest, EveryNameMakesItsClassWithItsPriority) {
    for (const TableRow& row : kTable) {
        log.Clear();
        auto command = Make(std::string(row.name));
        ASSERT_NE(command, nullptr) << row.name;
        // Both ways of having no class lead to the same check: an empty class in the table or a
        // name in kClassesToCome. When a class is added, its row or that list has to change with
        // it.
        if (row.commandClass.empty() || kClassesToCome.count(row.name)) {
            ExpectUnknown(command);
            // SetMood makes an unknown command without reporting an error, while the other names
            // without a class must log exactly one.
            bool silent = row.name == "SetMood";
            EXPECT_EQ(log.Count(engine::LogType::Error, "[Command Factory] Command '" + std::string(row.name) +
                                                            "' has no implementation"),
                      silent ? 0u : 1u)
                << row.name;
            // The total is checked too, so that no other message can slip in beside the expected
            // one.
            EXPECT_EQ(log.entries().size(), silent ? 0u : 1u) << row.name;
        } else {
            EXPECT_EQ(ClassOf(*command), row.commandClass);
            EXPECT_EQ(command->Name(), row.name);
            EXPECT_EQ(command->OrderPriority(), row.priority) << row.name;
            EXPECT_TRUE(log.entries().empty()) << row.name;
        }
    }
    ExpectLogged("has no implementation");
}

TEST_F(CommandFactoryTest, ANameOutsideTheTableWarnsAndMakesAnUnnamedUnknown) {
    // Names must match exactly: case counts, a suffix such as "@1" is not cut off, and an empty
    // name is handled like any other unknown one.
    for (std::string name : {"changelocation", "LocalSave", "HideDialog@1", ""}) {
        log.Clear();
        // A time of 2 is passed on purpose. The unknown command still reports -1 and completes
        // inside Run, so the time is ignored.
        auto command = scene->Make(name, {"x"}, 2);
        ExpectUnknown(command);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "[Command Factory] Unknown command '" + name + "'"), 1u);
        bool completed = false;
        command->OnComplete().AddListener([&] { completed = true; });
        command->Run();
        EXPECT_TRUE(completed) << "an unknown command completes at once";
    }
}

TEST_F(CommandFactoryTest, TheThreeConstructorsSetParametersAndTiming) {
    CommandCreateInput nameOnly("Think");
    EXPECT_FALSE(nameOnly.parameters.has_value());
    EXPECT_FALSE(nameOnly.isManagedComplete);
    EXPECT_EQ(nameOnly.executionTime, 0);
    // The stored time is 0, but without managed completion the command reports -1. A reported 0
    // therefore means that a time of zero was really given.
    EXPECT_EQ(CmdUnknown(nameOnly).GetExecutionTime(), -1);

    CommandCreateInput withParameters("SetLeft", {"Anna", " happy"});
    ASSERT_TRUE(withParameters.parameters.has_value());
    EXPECT_EQ(*withParameters.parameters, (std::vector<std::string>{"Anna", " happy"}));
    EXPECT_FALSE(withParameters.isManagedComplete);
    EXPECT_EQ(CmdUnknown(withParameters).GetExecutionTime(), -1);

    struct Timing {
        float time;
        bool managed;
        float reported;
    };
    // A time of zero or more makes completion managed, so 0 counts and -1 does not. NaN fails any
    // such comparison and is treated like -1.
    for (Timing t : {Timing{-1, false, -1}, Timing{0, true, 0}, Timing{2.5f, true, 2.5f},
                     Timing{std::nanf(""), false, -1}}) {
        CommandCreateInput timed("FadeIn", {}, t.time);
        EXPECT_EQ(timed.isManagedComplete, t.managed) << t.time;
        EXPECT_EQ(CmdUnknown(timed).GetExecutionTime(), t.reported) << t.time;
    }
}

// "LocalSave" is no tag and has no table entry (a location change saves through its command already);
// the class, made through the container, stores the profile.
TEST_F(CommandFactoryTest, LocalSaveMadeThroughTheContainerSavesAndCompletes) {
    auto command = std::make_shared<CmdLocalSave>(CommandCreateInput("LocalSave"));
    // This command does not come from the factory, so its dependencies have to be injected by hand
    // before Run, which needs the saver.
    scene->container.Inject(command.get());
    int completions = 0;
    command->OnComplete().AddListener([&] { ++completions; });
    command->Run();
    EXPECT_EQ(scene->saver.saves, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CommandFactoryTest, ControlledCompleteTimesOnlyAnInputWithATime) {
    int completions = 0;
    // A negative time returns false and must not call back. The counter is shared with the timed
    // call below, so a stray callback from here would show in its checks.
    EXPECT_FALSE(CommandHelper::ControlledComplete(CommandCreateInput("FadeIn", {}, -1), [&] { ++completions; }));
    CommandCreateInput unmanaged("FadeIn");
    unmanaged.executionTime = 0.5f; // the flag is not consulted
    EXPECT_TRUE(CommandHelper::ControlledComplete(unmanaged, [&] { ++completions; }));
    // 20 steps of 0.02 make 0.40 seconds, under the 0.5 set above; ten more make 0.60, so the
    // callback has run once by then.
    Step(20, 0.02);
    EXPECT_EQ(completions, 0);
    Step(10, 0.02);
    EXPECT_EQ(completions, 1);
}

// A command that reads one parameter of each kind.
class CmdReader : public Command {
public:
    using Command::Command;
    void Run() override {
        // The checks stop at the first parameter that does not read, so there is one warning at
        // most. A failed read completes the command itself, which is why this path returns without
        // calling Complete; doing both would complete it twice.
        if (!ReadInt(0, number) || !ReadFloat(1, fraction) || !ReadBool(2, flag) || !ReadText(3, word)) return;
        acted = true;
        Complete();
    }
    int32_t number = 0;
    float fraction = 0;
    bool flag = false;
    std::string word;
    bool acted = false;
};

struct ReaderCase {
    std::vector<std::string> parameters;
    bool reads;
    std::string badText; // the text of the parameter that does not read ("" when missing)
};

class ParameterReader : public testsupport::EngineTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ParameterReader, WarnsAndCompletesWithoutActingOnABadParameter) {
    const ReaderCase& c = GetParam();
    CmdReader command(CommandCreateInput("Reader", c.parameters, -1));
    int completions = 0;
    command.OnComplete().AddListener([&] { ++completions; });
    command.Run();
    // Holds for good and bad parameters alike. A queue that waits for completion can therefore go
    // on after a malformed tag.
    EXPECT_EQ(completions, 1);
    if (c.reads) {
        EXPECT_TRUE(command.acted);
        EXPECT_TRUE(log.entries().empty());
    } else {
        EXPECT_FALSE(command.acted);
        // Exactly one entry, even where several parameters are missing, because reading ends at
        // the first failure.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].type, engine::LogType::Warning);
        EXPECT_EQ(log.entries()[0].message, "[CmdReader] Bad parameter '" + c.badText + "'");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, ParameterReader,
    ::testing::Values(ReaderCase{{"12", "1.5", "true", " as written "}, true, ""},
                      ReaderCase{{" -3 ", " 0.25 ", " False ", ""}, true, ""},
                      ReaderCase{{"two", "1.5", "true", "x"}, false, "two"},
                      ReaderCase{{"12a", "1.5", "true", "x"}, false, "12a"},
                      ReaderCase{{"99999999999", "1.5", "true", "x"}, false, "99999999999"},
                      ReaderCase{{"12", "1,5", "true", "x"}, false, "1,5"},
                      ReaderCase{{"12", "1.5", "yes", "x"}, false, "yes"},
                      ReaderCase{{"12", "1.5", "true"}, false, ""},
                      ReaderCase{{}, false, ""}));

} // namespace
} // namespace Quorvane::Talewind
