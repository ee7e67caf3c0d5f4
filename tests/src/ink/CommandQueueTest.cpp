// The chapter runner's command queue, driven frame by frame.
#include "ink/CommandQueue.h"

#include "ProbeCommand.h"
#include "support/EngineTest.h"

namespace Quorvane::Talewind {
namespace {

using testing::Probe;
using testing::RunJournal;
using Ends = testing::ProbeCommand::Ends;
using Names = std::vector<std::string>;

// Gives each test a queue that is already accepting commands and a journal of the runs. `journal`
// is declared before `queue`, so on destruction the queue goes first and the journal its probes
// were built with is still there.
class CommandQueueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A queue that was not told it is loaded drops what it is given, so the tests could
        // observe nothing without this.
        queue.SetLoaded(true);
    }
    void TearDown() override {
        // Disposed before the engine fixture is torn down, so a pending timer or one-frame wait is
        // cancelled while the engine it hangs on is still up.
        queue.Dispose();
        EngineTest::TearDown();
    }
    // Goes through AddCommand, the single-command entry that applies the "Continue" rule.
    // AddCommands takes a batch and does not apply it.
    void Signal(const CommandFactory::CommandPtr& command) { queue.AddCommand({command}); }

    RunJournal journal;
    CommandQueue queue;
};

TEST_F(CommandQueueTest, ABatchRunsByPriorityKeepingItsOrderWithinEachPriority) {
    // Lower priorities run first: -1, then the two at 0 in the order given, then +1. The first
    // starts inside this call and the other three need a frame apiece, so five steps leave room to
    // spare.
    queue.AddCommands({Probe(journal, "ShowText"), Probe(journal, "SetEmotion"),
                       Probe(journal, "HidePhone", Ends::InRun, -1), Probe(journal, "ShowDialog", Ends::InRun, +1)});
    Step(5);
    EXPECT_EQ(journal.Names(), (Names{"HidePhone", "ShowText", "SetEmotion", "ShowDialog"}));
    for (size_t i = 1; i < journal.runs.size(); ++i) {
        EXPECT_EQ(journal.runs[i].frame, journal.runs[i - 1].frame + 1) << "one frame between commands";
    }
    EXPECT_TRUE(queue.commands().empty());
}

TEST_F(CommandQueueTest, ALaterBatchWaitsBehindTheEarlierOneEvenWithAnEarlyPriority) {
    // Ends::Never keeps this command running until Finish() is called by hand, which holds up
    // everything behind it.
    auto first = Probe(journal, "ShowText", Ends::Never);
    queue.AddCommands({first, Probe(journal, "SetEmotion")});
    // Priority sorts within one batch. "HidePhone" has -1 and would lead its own batch, but it
    // still follows "SetEmotion" of the batch before.
    queue.AddCommands({Probe(journal, "HidePhone", Ends::InRun, -1)});
    Step(3);
    EXPECT_EQ(journal.Names(), (Names{"ShowText"}));
    first->Finish();
    Step(3);
    EXPECT_EQ(journal.Names(), (Names{"ShowText", "SetEmotion", "HidePhone"}));
}

TEST_F(CommandQueueTest, ASignalledContinueRightAfterAStartedContinueIsDropped) {
    auto running = Probe(journal, "Continue", Ends::Never);
    Signal(running);
    Signal(Probe(journal, "Continue"));
    // A running command stays in the list until it completes, so the one entry here is `running`
    // and the second "Continue" was never queued.
    EXPECT_EQ(queue.commands().size(), 1u);
    running->Finish();
    Step(2);
    Signal(Probe(journal, "Continue")); // the last started command is still the "Continue"
    Step(2);
    EXPECT_EQ(journal.Names(), (Names{"Continue"}));

    // Another command has to start in between before a signalled "Continue" is accepted again,
    // because the rule compares with the last command started.
    Signal(Probe(journal, "ChooseAnswer"));
    Step(2);
    Signal(Probe(journal, "Continue"));
    Step(2);
    EXPECT_EQ(journal.Names(), (Names{"Continue", "ChooseAnswer", "Continue"}));
}

TEST_F(CommandQueueTest, ABatchIsNotSubjectToTheContinueRule) {
    Signal(Probe(journal, "Continue"));
    // The same pair as two signals would run once. Sent as a batch, the second "Continue" is
    // queued and runs.
    queue.AddCommands({Probe(journal, "Continue")});
    Step(3);
    EXPECT_EQ(journal.Names(), (Names{"Continue", "Continue"}));
}

TEST_F(CommandQueueTest, CommandsBeforeTheChapterStartAreDropped) {
    // Not the fixture's queue: this one never gets SetLoaded(true). The empty list at the end
    // shows that early commands are discarded and not kept for a later start.
    CommandQueue idle;
    idle.AddCommand({Probe(journal, "Continue")});
    idle.AddCommands({Probe(journal, "ShowText")});
    Step(3);
    EXPECT_TRUE(journal.runs.empty());
    EXPECT_TRUE(idle.commands().empty());
}

TEST_F(CommandQueueTest, TimeZeroCompletesOnALaterFrameAndTheNextStartsOneFrameAfter) {
    // Started at once, and started by the frame loop after another command.
    for (bool first : {true, false}) {
        RunJournal runs;
        CommandQueue timedQueue;
        timedQueue.SetLoaded(true);
        std::vector<CommandFactory::CommandPtr> batch;
        // With "Think" in front, "WaitTime" is started by the frame loop. Without it, AddCommands
        // starts "WaitTime" itself. The timing must be the same both ways.
        if (!first) batch.push_back(Probe(runs, "Think"));
        // The last argument is the command's time. Zero still makes it a timed command, unlike the
        // probes that leave the argument out, and Ends::Never means nothing but that timer can
        // complete it.
        batch.push_back(Probe(runs, "WaitTime", Ends::Never, 0, 0));
        batch.push_back(Probe(runs, "ShowText"));
        // The first command runs inside this call, so `runs.runs` has an entry before the loop
        // below reads back().
        timedQueue.AddCommands(batch);
        while (runs.runs.back().name != "WaitTime") Step();
        int64_t started = runs.runs.back().frame;
        EXPECT_EQ(engine::Time::frameCount(), started);
        // "WaitTime" and "ShowText" remain; "Think", if there was one, has completed and left the
        // list.
        EXPECT_EQ(timedQueue.commands().size(), 2u) << "not completed inside Run";
        int64_t completed = -1;
        for (int i = 0; i < 5 && completed < 0; ++i) {
            Step();
            if (timedQueue.commands().size() == 1) completed = engine::Time::frameCount();
        }
        ASSERT_GT(completed, started);
        Step(3);
        ASSERT_EQ(runs.runs.back().name, "ShowText");
        EXPECT_EQ(runs.runs.back().frame, completed + 1);
        // TearDown disposes the fixture's queue but not this local one.
        timedQueue.Dispose();
    }
}

TEST_F(CommandQueueTest, ATimedCommandCompletesAtItsTimeWhateverItRaises) {
    for (Ends ends : {Ends::InRun, Ends::Never}) {
        RunJournal runs;
        CommandQueue timedQueue;
        timedQueue.SetLoaded(true);
        // A time of 2 seconds decides the completion alone: finishing in Run does not shorten it,
        // and never finishing does not prolong it.
        timedQueue.AddCommands({Probe(runs, "FadeIn", ends, 0, 2), Probe(runs, "ShowText")});
        Step(100, 0.019); // 1.9 s
        EXPECT_EQ(runs.Names(), (Names{"FadeIn"}));
        // 1.9 s plus 10 steps of 0.02 s makes 2.1 s, just past the 2 seconds, with frames left for
        // "ShowText" to start.
        Step(10, 0.02);
        EXPECT_EQ(runs.Names(), (Names{"FadeIn", "ShowText"}));
        timedQueue.Dispose();
    }
}

TEST_F(CommandQueueTest, DisposalCancelsThePendingTimerAndTheOneFrameWait) {
    queue.AddCommands({Probe(journal, "FadeIn", Ends::InRun, 0, 1), Probe(journal, "ShowText")});
    queue.Dispose();
    // 2.4 s is well past the 1 second of "FadeIn", so a timer that survived disposal would have
    // started "ShowText".
    Step(120, 0.02);
    EXPECT_EQ(journal.Names(), (Names{"FadeIn"}));
    EXPECT_EQ(queue.commands().size(), 2u) << "the queue keeps what it held";

    CommandQueue other;
    other.SetLoaded(true);
    other.AddCommands({Probe(journal, "Think"), Probe(journal, "SetEmotion")}); // "Think" completes in Run
    // What is pending here is not a timer but the wait of one frame before "SetEmotion".
    other.Dispose();
    Step(3);
    EXPECT_EQ(journal.Names(), (Names{"FadeIn", "Think"}));
    other.AddCommand({Probe(journal, "Continue")});
    EXPECT_EQ(other.commands().size(), 1u) << "nothing is accepted after disposal";
}

TEST_F(CommandQueueTest, ACommandThatThrowsIsLoggedWithItsNameAndTheNextOneRuns) {
    // Registered first because the command runs, and throws, inside AddCommands.
    ExpectLogged("[BookController] Command 'SetColor' failed: bad colour 'red'");
    queue.AddCommands({Probe(journal, "SetColor", Ends::Throws), Probe(journal, "ShowText")});
    Step(2);
    EXPECT_EQ(journal.Names(), (Names{"SetColor", "ShowText"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "SetColor"), 1u);
}

TEST_F(CommandQueueTest, ACompletionFromAnythingButTheRunningCommandStartsNothing) {
    auto twice = Probe(journal, "ShowText");
    auto waiting = Probe(journal, "Think", Ends::Never);
    auto queued = Probe(journal, "SetEmotion");
    queue.AddCommands({twice, waiting, queued});
    Step(2);
    ASSERT_EQ(journal.Names(), (Names{"ShowText", "Think"}));
    twice->Finish();  // a second completion of the one before
    queued->Finish(); // a command that has not started
    Step(3);
    EXPECT_EQ(journal.Names(), (Names{"ShowText", "Think"}));
    // The running command is the front of the list, and the two stray completions must not have
    // removed it.
    EXPECT_EQ(queue.commands().front(), waiting);
    waiting->Finish();
    Step(2);
    EXPECT_EQ(journal.Names(), (Names{"ShowText", "Think", "SetEmotion"}));
}

} // namespace
} // namespace Quorvane::Talewind
