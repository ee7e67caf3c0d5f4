/*
 * Checks the dependency container by binding small test types, resolving them and comparing the
 * pointers and the notes they leave. Constructors, Initialize and Dispose of some of the services
 * write to a journal that the fixture supplies, so a test can read the order of events from one
 * list. Child containers look in their parent for what they lack, and failed lookups surface as
 * ResolveException, or as null from TryResolve. The last tests bind an engine component, which has
 * to be found in the hierarchy and is not made by the container.
 */
#include "di/Di.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Points at the running test's list between SetUp and TearDown and is null otherwise, when Note
// drops its text.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& s) {
    if (journal) journal->push_back(s);
}

class CTime {
public:
    virtual ~CTime() = default;
    virtual std::string Name() const = 0;
};
// Its lifecycle methods run only if a binding lists IInitializable and IDisposable as contracts;
// binding CTime alone leaves them uncalled.
class MServerTime : public CTime, public di::IInitializable, public di::IDisposable {
public:
    MServerTime() { Note("make server"); }
    std::string Name() const override { return "server"; }
    void Initialize() override { Note("init server"); }
    void Dispose() override { Note("dispose server"); }
};
class MLocalTime : public CTime {
public:
    std::string Name() const override { return "local"; }
};

class IGoods {
public:
    virtual ~IGoods() = default;
};
class ISaver {
public:
    virtual ~ISaver() = default;
};
class Profile : public IGoods, public ISaver, public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Types<IGoods, ISaver>;
    Profile() { Note("make profile"); }
    void Initialize() override { Note("init profile"); }
    void Dispose() override { Note("dispose profile"); }
};

class Scenario {
public:
    using Inject = di::Deps<CTime, di::Lazy<Profile>, int>;
    // The parameters follow the order of Inject. The int has no binding of its own and comes from
    // WithArguments, and the profile is not made until Value is called.
    Scenario(CTime& time, di::Lazy<Profile> profile, int& order) : time(time), profile(profile), order(order) {
        Note("make scenario " + std::to_string(order));
    }
    CTime& time;
    di::Lazy<Profile> profile;
    int order;
};

class App {
public:
    // Called by the container after it has made an App, with each parameter resolved by its type;
    // the vector collects the CTime bindings, and the last parameter is the container itself.
    void Setup(Scenario& scenario, CTime* time, std::vector<CTime*> times, di::DiContainer& container) {
        this->scenario = &scenario;
        this->time = time;
        timeCount = times.size();
        this->container = &container;
    }
    Scenario* scenario = nullptr;
    CTime* time = nullptr;
    size_t timeCount = 0;
    di::DiContainer* container = nullptr;
};

class Containers : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &notes;
    }
    void TearDown() override {
        journal = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> notes;
};

TEST_F(Containers, ASceneBindingShadowsTheProjectOneAndTheProjectSeesNothingOfTheScene) {
    di::DiContainer project;
    project.Bind<CTime>().To<MServerTime>().AsSingle();
    project.Bind<MLocalTime>().AsSingle();
    auto scene = project.CreateSubContainer();
    scene->Bind<CTime>().To<MLocalTime>().AsSingle();
    scene->Bind<Profile>().AsSingle();

    EXPECT_EQ(scene->Resolve<CTime>()->Name(), "local");
    EXPECT_EQ(project.Resolve<CTime>()->Name(), "server");
    // The scene knows MLocalTime only as the target of CTime, so asking for the type itself goes
    // up to the project's binding.
    EXPECT_EQ(scene->Resolve<MLocalTime>(), project.Resolve<MLocalTime>());
    EXPECT_EQ(project.TryResolve<Profile>(), nullptr);
}

TEST_F(Containers, NonLazyBindingsAreMadeInBindingOrderThenInitialisedInBindingOrder) {
    di::DiContainer c;
    c.BindInterfacesAndSelfTo<Profile>().AsSingle().NonLazy();
    c.Bind<CTime, di::IInitializable, di::IDisposable>().To<MServerTime>().AsSingle().NonLazy();
    c.Bind<Scenario>().AsSingle().WithArguments(1);
    c.Bind<MLocalTime>().AsSingle();
    EXPECT_THAT(notes, ElementsAre());
    c.FinishInstall();
    // Both objects are made before either is initialised, so Initialize may rely on the other one
    // existing. Dispose then runs in reverse order.
    EXPECT_THAT(notes, ElementsAre("make profile", "make server", "init profile", "init server"));
    notes.clear();
    c.Dispose();
    EXPECT_THAT(notes, ElementsAre("dispose server", "dispose profile"));
}

TEST_F(Containers, AServiceBoundWithoutItsInterfacesIsNeitherInitialisedNorDisposed) {
    di::DiContainer c;
    c.Bind<CTime>().To<MServerTime>().AsCached().NonLazy();
    c.FinishInstall();
    c.Dispose();
    EXPECT_THAT(notes, ElementsAre("make server"));
}

TEST_F(Containers, OneSingleServesEveryContractAndItselfWhileCachedAndTransientDiffer) {
    di::DiContainer c;
    c.BindInterfacesAndSelfTo<Profile>().AsSingle();
    // IGoods and ISaver are separate bases of Profile and can have different addresses in it; the
    // casts adjust the pointer, so equality shows one object behind both contracts.
    EXPECT_EQ(static_cast<IGoods*>(c.Resolve<Profile>()), c.Resolve<IGoods>());
    EXPECT_EQ(static_cast<ISaver*>(c.Resolve<Profile>()), c.Resolve<ISaver>());

    c.Bind<MLocalTime>().AsTransient();
    EXPECT_NE(c.Resolve<MLocalTime>(), c.Resolve<MLocalTime>());

    c.Bind<CTime>().To<MServerTime>().AsSingle();
    c.Bind<MServerTime>().AsSingle();
    // Two separate bindings share one MServerTime, because AsSingle is kept for the made type and
    // not for the contract.
    EXPECT_EQ(c.Resolve<CTime>(), static_cast<CTime*>(c.Resolve<MServerTime>()));
}

TEST_F(Containers, AConstructorAndASetupMethodReceiveResolvedArguments) {
    di::DiContainer c;
    c.Bind<CTime>().To<MLocalTime>().AsSingle();
    c.BindInterfacesAndSelfTo<Profile>().AsSingle();
    c.Bind<Scenario>().AsSingle().WithArguments(7);
    c.Bind<App>().AsSingle();
    App* app = c.Resolve<App>();
    ASSERT_NE(app->scenario, nullptr);
    EXPECT_EQ(app->scenario->order, 7);
    EXPECT_EQ(app->scenario->time.Name(), "local");
    EXPECT_EQ(app->time, c.Resolve<CTime>());
    EXPECT_EQ(app->timeCount, 1u);
    EXPECT_EQ(app->container, &c);
    EXPECT_THAT(notes, ElementsAre("make scenario 7")) << "the lazy profile is not made until read";
    EXPECT_EQ(app->scenario->profile.Value(), c.Resolve<Profile>());
}

TEST_F(Containers, AMethodBindingRunsAtEveryResolveWhileTransient) {
    di::DiContainer c;
    int calls = 0;
    MLocalTime local;
    // Without AsCached the method runs at each Resolve. It returns the address of a stack object,
    // whereas the unique_ptr in the next binding hands its object over.
    c.Bind<CTime>().FromMethod([&](di::InjectContext&) {
        ++calls;
        return &local;
    });
    c.Bind<std::string>().FromMethod([] { return std::make_unique<std::string>("made"); }).AsCached();
    EXPECT_EQ(c.Resolve<CTime>(), &local);
    c.Resolve<CTime>();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(*c.Resolve<std::string>(), "made");
    EXPECT_EQ(c.Resolve<std::string>(), c.Resolve<std::string>());
}

TEST_F(Containers, AMethodMayBindNullAndFromResolveFollowsAnotherBinding) {
    di::DiContainer project;
    auto scene = project.CreateSubContainer();
    // The lookup happens at resolve time and nothing is cached, so the null of the first call
    // turns into the project's object once that is bound. Null from a method is a valid result,
    // not an error.
    scene->Bind<CTime>().FromMethod([](di::InjectContext& ctx) { return ctx.Container.parent()->TryResolve<MLocalTime>(); });
    EXPECT_EQ(scene->Resolve<CTime>(), nullptr);
    project.Bind<MLocalTime>().AsSingle();
    EXPECT_EQ(scene->Resolve<CTime>(), static_cast<CTime*>(project.Resolve<MLocalTime>()));

    scene->Bind<CTime>().To<MLocalTime>().FromResolve();
    // Bind adds to the earlier binding instead of replacing it, so the method and the FromResolve
    // binding both count.
    EXPECT_EQ(scene->ResolveAll<CTime>().size(), 2u);
}

TEST_F(Containers, RebindIsSeenByLaterResolvesOnly) {
    di::DiContainer c;
    c.Bind<CTime>().To<MServerTime>().AsSingle();
    CTime* earlier = c.Resolve<CTime>();
    MLocalTime local;
    c.Rebind<CTime>().FromInstance(&local);
    EXPECT_EQ(c.Resolve<CTime>(), &local);
    EXPECT_EQ(earlier->Name(), "server") << "what was handed out stays alive";
}

TEST_F(Containers, AnUnboundResolveNamesTheContractAndTheObjectGraph) {
    di::DiContainer c;
    c.Bind<App>().AsSingle();
    c.Bind<Scenario>().AsSingle().WithArguments(1);
    try {
        c.Resolve<App>();
        FAIL() << "expected a ResolveException";
    } catch (const di::ResolveException& e) {
        // App needs Scenario, which needs the unbound CTime, so the path in the message ends at
        // the type that asked.
        EXPECT_THAT(e.what(), HasSubstr("Unable to resolve '(anonymous namespace)::CTime'"));
        EXPECT_THAT(e.what(), HasSubstr("object graph: (anonymous namespace)::App > (anonymous namespace)::Scenario"));
    }
    EXPECT_EQ(c.TryResolve<CTime>(), nullptr);
    EXPECT_THROW(c.Bind<CTime>(); c.Resolve<CTime>(), di::ResolveException);
}

struct Loop;
struct Knot {
    using Inject = di::Deps<Loop>;
    explicit Knot(Loop&) {}
};
struct Loop {
    using Inject = di::Deps<Knot>;
    explicit Loop(Knot&) {}
};

TEST_F(Containers, ACircularDependencyIsReportedNotRecursed) {
    di::DiContainer c;
    c.Bind<Knot>().AsSingle();
    c.Bind<Loop>().AsSingle();
    // Knot asks for Loop and Loop for Knot; without detection this would go on until the stack ran
    // out.
    EXPECT_THROW(c.Resolve<Knot>(), di::ResolveException);
}

struct Command {
    std::string name;
};
struct Factory : di::PlaceholderFactory<std::string, std::shared_ptr<Command>> {};
// The container fills the constructor, while the name comes from whoever calls Create.
struct FactoryImpl : di::IFactory<std::string, std::shared_ptr<Command>> {
    using Inject = di::Deps<CTime>;
    explicit FactoryImpl(CTime& time) : time(time) {}
    std::shared_ptr<Command> Create(std::string name) override {
        return std::make_shared<Command>(Command{name + "@" + time.Name()});
    }
    CTime& time;
};

TEST_F(Containers, AFactoryContractCreatesThroughItsImplementation) {
    di::DiContainer c;
    c.Bind<CTime>().To<MLocalTime>().AsSingle();
    c.BindFactory<Factory>().FromFactory<FactoryImpl>();
    Factory* f = c.Resolve<Factory>();
    EXPECT_EQ(f->Create("ShowText")->name, "ShowText@local");
    EXPECT_EQ(c.Resolve<Factory>(), f);
}

TEST_F(Containers, ALazyDependencyReadAfterItsContainerEndedThrows) {
    // Lives outside the inner block so that it outlasts the container. It is not read there, so
    // Value still has to ask a container that is gone, and throws instead of following a dead
    // pointer.
    di::Lazy<MLocalTime> lazy;
    {
        di::DiContainer c;
        c.Bind<MLocalTime>().AsSingle();
        lazy = di::Lazy<MLocalTime>(c);
    }
    EXPECT_THROW(lazy.Value(), std::logic_error);
}

} // namespace

namespace {

class Panel : public engine::Component {};

TEST_F(Containers, AComponentBoundWithoutASourceIsAnErrorNotANewObject) {
    di::DiContainer c;
    // A component belongs to a game object, so the container refuses to construct one by itself
    // even though Panel has a default constructor.
    c.Bind<Panel>().AsSingle();
    try {
        c.Resolve<Panel>();
        FAIL() << "expected a ResolveException";
    } catch (const di::ResolveException& e) {
        EXPECT_THAT(e.what(), HasSubstr("is bound without a way to make it"));
    }
}

TEST_F(Containers, AComponentFromTheHierarchyIsFoundAgainAfterTheFirstOneWent) {
    di::DiContainer c;
    c.Bind<Panel>().FromComponentInHierarchy().AsCached();
    auto* first = engine::GameObject::Create("first");
    first->AddComponent<Panel>();
    auto* second = engine::GameObject::Create("second");
    second->SetActive(false);
    Panel* hidden = second->AddComponent<Panel>();
    Step();
    EXPECT_EQ(c.Resolve<Panel>(), first->GetComponent<Panel>());
    // The cached result is a component of this object. After it is destroyed the next Resolve
    // searches again and finds the one on the inactive object.
    engine::Object::Destroy(first);
    Step();
    EXPECT_EQ(c.Resolve<Panel>(), hidden) << "inactive objects count; a destroyed one is never handed out";
}

} // namespace
