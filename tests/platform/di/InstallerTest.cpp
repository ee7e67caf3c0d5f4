/*
 * Exercises containers filled by hand, with no scene or project context around them. ShopInstaller
 * shows interface, factory, instance and transient bindings in one container, and Lobby consumes
 * several of them through its constructor. The remaining tests cover removing a binding, child
 * containers and the lifetime of method subscriptions on the bus.
 */
#include "di/Di.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using ::testing::ElementsAre;

namespace {

class IShop {
public:
    virtual ~IShop() = default;
    virtual int Price() const = 0;
};
class IAds {
public:
    virtual ~IAds() = default;
};
// Interfaces lists the types under which BindInterfacesTo registers the class.
class Shop : public IShop, public IAds {
public:
    using Interfaces = di::Types<IShop, IAds>;
    int Price() const override { return 5; }
};

struct Reward {
    int crystals = 0;
};
struct RewardFactory {
    // The counter goes up before the reward is built, so the first reward holds 1 crystal and the
    // second 2, which reveals how often the factory ran.
    std::unique_ptr<Reward> Create() { return std::make_unique<Reward>(Reward{++made}); }
    int made = 0;
};

struct Greeting {
    std::string text;
};

// Inject names the dependencies in the order of the constructor's parameters. The shop arrives as
// a lazy handle that is used like a pointer, the greeting as a plain pointer.
struct Lobby {
    using Inject = di::Deps<di::Lazy<IShop>, Greeting*>;
    Lobby(di::Lazy<IShop> shop, Greeting* greeting) : shop(shop), greeting(greeting) {}
    di::Lazy<IShop> shop;
    Greeting* greeting;
};

class ShopInstaller : public di::Installer {
public:
    void InstallBindings() override {
        Container.BindInterfacesTo<Shop>().AsSingle();
        Container.Bind<Reward>().FromFactory<RewardFactory>();
        Container.BindInstance(greeting);
        Container.Bind<Lobby>().AsTransient();
    }
    Greeting greeting{"hello"};
};

struct Ping {
    int n = 0;
};
struct Counter {
    void OnPing(const Ping& p) { total += p.n; }
    int total = 0;
};

class Installers : public testsupport::EngineTest {};

TEST_F(Installers, APlainInstallerFillsAContainerThroughItsContainerRef) {
    di::DiContainer c;
    ShopInstaller installer;
    // The installer binds through this reference, so it must point at a container before
    // InstallBindings runs.
    installer.Container = &c;
    installer.InstallBindings();
    c.FinishInstall();

    EXPECT_EQ(c.Resolve<IShop>()->Price(), 5);
    // The cross-cast from one interface to the other gives the pointer resolved for IAds, which
    // proves that both bindings share a single Shop.
    EXPECT_EQ(dynamic_cast<IAds*>(c.Resolve<IShop>()), c.Resolve<IAds>());
    EXPECT_FALSE(c.HasBinding<Shop>()) << "BindInterfacesTo leaves the class itself unbound";
    EXPECT_EQ(c.Resolve<Reward>()->crystals, 1);
    EXPECT_EQ(c.Resolve<Reward>()->crystals, 2) << "a transient factory binding makes one per resolve";

    Lobby* lobby = c.Resolve<Lobby>();
    EXPECT_EQ(lobby->greeting->text, "hello");
    EXPECT_EQ(lobby->shop->Price(), 5);
    // Lobby is transient, so resolving again makes another one, while the greeting it points at
    // stays the same for every lobby compared here.
    EXPECT_NE(c.Resolve<Lobby>(), lobby);
    auto own = c.Instantiate<Lobby>();
    EXPECT_EQ(own->greeting, lobby->greeting);
}

TEST_F(Installers, UnbindAndBindingsSharedByPointerOrOwnership) {
    di::DiContainer c;
    di::ContainerRef ref(&c);
    ref.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"shared"}));
    EXPECT_EQ(ref.Resolve<Greeting>(), ref.Resolve<Greeting>());
    EXPECT_TRUE(ref.Unbind<Greeting>());
    EXPECT_FALSE(ref.HasBinding<Greeting>());
    // The first Unbind removed the binding and returned true; with nothing left to remove, the
    // result is false.
    EXPECT_FALSE(ref.Unbind<Greeting>());
    auto child = c.CreateSubContainer();
    EXPECT_THAT(child->ParentContainers(), ElementsAre(&c));
}

TEST_F(Installers, MethodSubscribersHearUntilTheyUnsubscribe) {
    di::DiContainer c;
    di::SignalBusInstaller::Install(c);
    c.DeclareSignal<Ping>();
    auto& bus = *c.Resolve<di::SignalBus>();
    Counter counter;
    bus.Subscribe<Ping>(&counter, &Counter::OnPing);
    EXPECT_EQ(bus.subscriberCount<Ping>(), 1u);
    EXPECT_TRUE(bus.TryFire(Ping{2}));
    bus.Unsubscribe<Ping>(&counter, &Counter::OnPing);
    // Nobody is subscribed any more, so the total stays at 2 instead of reaching 7. Firing without
    // subscribers is not an error.
    bus.Fire(Ping{5});
    EXPECT_EQ(counter.total, 2);
    EXPECT_EQ(bus.subscriberCount<Ping>(), 0u);
    // Declaring the same signal twice in one container throws.
    EXPECT_THROW(c.DeclareSignal<Ping>(), di::SignalException);
}

} // namespace
