/*
 * Runs scenarios bound to a reactive state property and compares the order of their runs, state
 * changes and endings with expected journals. The fixture's subscriptions to the previous and
 * current state write to the same vector as the scenarios, so one list shows how they interleave.
 * A termination changes the state inside the command call, which makes runs nest in one another.
 * The later tests destroy a scenario object while one of its tasks is still waiting and count what
 * resumes afterwards.
 */
#include "foundation/scenarios/IObservableExtensions.h"
#include "foundation/scenarios/Scenario.h"
#include "support/EngineTest.h"

#include "rx/Rx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Harrowby_::Fizzick;
using namespace Harrowby_::Fizzick::Extensions;

namespace {

enum class States : int32_t { Startup = 0, Menu = 1, Game = 2, Quit = 3 };

// Non-owning, and dereferenced without a check: it must point at a live vector before a
// RecordingScenario runs or its state subscription ends.
std::vector<std::string>* gJournal = nullptr;

/// Records each run and, when told, terminates at once to `next`.
class RecordingScenario : public GlobalStateScenario<States> {
public:
    explicit RecordingScenario(std::string name) : name(std::move(name)) {}
    engine::Task<void> Run(States args) override {
        gJournal->push_back(name + ".Run(" + std::to_string(static_cast<int>(args)) + ")");
        ++runs;
        if (holdState) {
            // a subscription that belongs to this state
            stateDisposables.Add(rx::Disposable::Create([this] { gJournal->push_back(name + ".stateSub ended"); }));
        }
        if (next) {
            States n = *next;
            // Cleared before Execute, because the termination runs other scenarios inside the
            // call. If one of them led back to this scenario, a `next` still set would terminate
            // again.
            next.reset();
            _TERMINATE_.Execute(n);
            // Written when the nested runs have returned, so its place in the journal shows how
            // the calls unwind.
            gJournal->push_back(name + " after terminate");
        }
        // Nothing is awaited here; co_return is what makes Run a coroutine that yields a Task.
        co_return;
    }
    std::string name;
    std::optional<States> next;
    bool holdState = false;
    int runs = 0;
};

class GlobalStateScenarioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gJournal = &journal;
        prevSub = prev.Subscribe([this](States s) { journal.push_back("prev=" + std::to_string(static_cast<int>(s))); });
        stateSub = state.Subscribe([this](States s) { journal.push_back("state=" + std::to_string(static_cast<int>(s))); });
        // Subscribing to a property delivers its current value at once, so "prev=0" and "state=0"
        // are already in the journal and would head each expected list.
        journal.clear();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so the scenarios would go before the bindings
        // that refer to them. Disposing the bindings here ends them while the scenarios and the
        // journal still exist.
        for (auto& b : bindings) b->Dispose();
        prevSub.Dispose();
        stateSub.Dispose();
        gJournal = nullptr;
        EngineTest::TearDown();
    }
    // The filter also sees the value handed out on subscribing, so a binding made while the state
    // already equals `s` fires at once.
    rx::Observable<States> SourceFor(States s) {
        return state.Where([s](States v) { return v == s; });
    }
    void Bind(RecordingScenario& scenario, States s) {
        bindings.push_back(IObservableExtensions::SubscribeGlobalStateScenario(SourceFor(s), prev, state, scenario));
    }

    std::vector<std::string> journal;
    rx::ReactiveProperty<States> prev{States::Startup};
    rx::ReactiveProperty<States> state{States::Startup};
    rx::Disposable prevSub, stateSub;
    std::vector<std::shared_ptr<rx::CompositeDisposable>> bindings;
    RecordingScenario startup{"startup"}, menu{"menu"}, game{"game"}, quit{"quit"};
};

TEST_F(GlobalStateScenarioTest, BindingTheCurrentStateRunsTheScenarioInsideTheBindingCall) {
    Bind(startup, States::Startup);
    EXPECT_EQ(journal, (std::vector<std::string>{"startup.Run(0)"}));
}

TEST_F(GlobalStateScenarioTest, TerminatingRunsTheNextScenarioBeforeExecuteReturnsPreviousChangingFirst) {
    startup.next = States::Menu;
    menu.next = States::Game;
    Bind(menu, States::Menu);
    Bind(game, States::Game);
    Bind(quit, States::Quit);
    // Bound last because its run starts the whole chain inside this call; menu and game must be
    // listening by then for their runs to nest in it.
    Bind(startup, States::Startup);
    // Startup terminates to Menu, so state becomes 1 and menu runs inside that change. Menu
    // terminates to Game: previous becomes 1, state becomes 2, game runs. Then the calls unwind
    // from the inside out, menu before startup.
    EXPECT_EQ(journal, (std::vector<std::string>{"startup.Run(0)", "state=1", "menu.Run(1)", "prev=1", "state=2",
                                                 "game.Run(2)", "menu after terminate", "startup after terminate"}));
    EXPECT_EQ(prev.Value(), States::Menu);
    EXPECT_EQ(state.Value(), States::Game);
    // prev=0 was not published on the first change: Startup to Startup is no change.
}

TEST_F(GlobalStateScenarioTest, TerminatingToTheCurrentStateRunsNothingAndCopiesCurrentIntoPrevious) {
    Bind(game, States::Game);
    Bind(menu, States::Menu);
    // Setting the state directly leaves `prev` at Startup, so the later "prev=1" can come from the
    // termination alone. The state is Menu already and publishes nothing, which keeps menu.runs at
    // 1.
    state.SetValue(States::Menu);
    journal.clear();
    menu._TERMINATE_.Execute(States::Menu);
    EXPECT_EQ(prev.Value(), States::Menu);
    EXPECT_EQ(journal, (std::vector<std::string>{"prev=1"}));
    EXPECT_EQ(menu.runs, 1);
}

TEST_F(GlobalStateScenarioTest, StateSubscriptionsAreClearedOnEveryTerminationBeforeTheStateChanges) {
    menu.holdState = true;
    Bind(menu, States::Menu);
    Bind(game, States::Game);
    for (int visit = 0; visit < 2; ++visit) {
        // On the second visit the state goes from Game back to Menu, so menu runs again and adds a
        // new subscription. The set must therefore stay usable after it has been cleared.
        state.SetValue(States::Menu);
        journal.clear();
        menu._TERMINATE_.Execute(States::Game);
        // prev changes to Menu on the first visit only (it holds Menu already on the second)
        std::vector<std::string> expected{"menu.stateSub ended", "prev=1", "state=2", "game.Run(2)"};
        if (visit == 1) expected.erase(expected.begin() + 1);
        EXPECT_EQ(journal, expected) << "visit " << visit;
        EXPECT_EQ(menu.stateDisposables.count(), 0u);
    }
    EXPECT_EQ(menu.runs, 2);
}

TEST_F(GlobalStateScenarioTest, ADisposedBindingIgnoresSourceValuesAndTerminations) {
    Bind(menu, States::Menu);
    bindings.back()->Dispose();
    state.SetValue(States::Menu);
    // Quit would become the state if the binding still listened to the command; the state staying
    // at Menu shows that this link is cut as well as the one to the source.
    menu._TERMINATE_.Execute(States::Quit);
    EXPECT_EQ(menu.runs, 0);
    EXPECT_EQ(state.Value(), States::Menu);
}

class FailingScenario : public GlobalStateScenario<States> {
public:
    engine::Task<void> Run(States) override {
        ++runs;
        throw std::runtime_error("run failed");
        // Never reached, but its presence makes Run a coroutine, so the exception goes to the
        // task's promise instead of leaving the call to Run.
        co_return;
    }
    int runs = 0;
};

TEST_F(GlobalStateScenarioTest, AFailedRunDoesNotStopTheBinding) {
    ExpectLogged("run failed");
    FailingScenario failing;
    auto binding = IObservableExtensions::SubscribeGlobalStateScenario(SourceFor(States::Menu), prev, state, failing);
    state.SetValue(States::Menu);
    // The detour through Game is needed: a property does not publish an equal value, so setting
    // Menu twice in a row would give one run instead of two.
    state.SetValue(States::Game);
    state.SetValue(States::Menu);
    EXPECT_EQ(failing.runs, 2);
    binding->Dispose();
}

TEST(ScenarioBindingTest, SubscribeScenarioRunsOnEveryValue) {
    std::vector<std::string> journal;
    // There is no fixture here, so the test points gJournal at its local vector and must set it
    // back to null before that vector goes out of scope.
    gJournal = &journal;
    RecordingScenario s{"s"};
    rx::Subject<States> source;
    rx::Disposable d = IObservableExtensions::SubscribeScenario<States>(source.AsObservable(), s);
    source.OnNext(States::Game);
    source.OnNext(States::Quit);
    d.Dispose();
    source.OnNext(States::Menu);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Run(2)", "s.Run(3)"}));
    gJournal = nullptr;
}

} // namespace

namespace {

// Waits for a command it is given, then for a second; notes each step in itself.
class WaitingScenario : public GlobalStateScenario<States> {
public:
    explicit WaitingScenario(rx::ReactiveCommand<>& go) : go(&go) {}
    engine::Task<void> Run(States) override {
        co_await *go;
        Note("went");
        (void)Later();
    }
    // Run starts this without awaiting it, so Run's own task completes while the delay is still
    // pending. The scenario's end has to cancel it.
    engine::Task<void> Later() {
        co_await engine::Delay(1);
        Note("later");
    }
    void Note(const std::string& step) {
        steps.push_back(step);
        ++resumes;
    }
    rx::ReactiveCommand<>* go;
    std::vector<std::string> steps;
    // Static so that a test can still read it when the scenario and its `steps` are gone.
    static inline int resumes = 0;
};

class ScenarioLifetimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter outlives a test, so it has to start from zero each time.
        WaitingScenario::resumes = 0;
    }
};

TEST_F(ScenarioLifetimeTest, AScenarioDestroyedMidRunNeverResumes) {
    rx::ReactiveCommand<> go;
    auto scenario = std::make_unique<WaitingScenario>(go);
    engine::Task<void> run = scenario->Run(States::Startup);
    Step();
    scenario.reset();
    // Run was waiting on this command when its scenario was destroyed. Resuming it would call Note
    // on a dead object; the cancelled task and a count of 0 show that it does not.
    go.Execute();
    Step(3);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(WaitingScenario::resumes, 0);
}

TEST_F(ScenarioLifetimeTest, AFlowStartedAndLeftByTheScenarioEndsWithIt) {
    rx::ReactiveCommand<> go;
    auto scenario = std::make_unique<WaitingScenario>(go);
    engine::Task<void> run = scenario->Run(States::Startup);
    go.Execute();
    Step();
    ASSERT_EQ(scenario->steps, std::vector<std::string>{"went"});
    // The one pending task is Later, as Run has already finished.
    EXPECT_EQ(scenario->pendingCount(), 1u);
    scenario.reset();
    Step(120);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The 1 is the "went" step; a Later that survived its scenario would have made it 2.
    EXPECT_EQ(WaitingScenario::resumes, 1);
}

} // namespace
