/*
 * Covers two ways of finding contracts. A Container maps a type to one contract, hands out a
 * disposable for each registration, and can also deliver matches that arrive later. ContractOf
 * keeps a list per contract type and looks entries up by target and identifier, creating and
 * initializing one when Get finds none. The container tests use local containers, while the
 * contract lists outlive a test and must be emptied by the fixture.
 */
#include "foundation/scenarios/Container.h"
#include "foundation/scenarios/Contract.h"
#include "support/EngineTest.h"

#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace Harrowby_::Fizzick;
using namespace Harrowby_::Fizzick::Extensions;

namespace {

class Health : public ContractOf<Health> {
public:
    void Initialize() override { ++initialized; }
    int initialized = 0;
};
class Armor : public ContractOf<Armor> {};
class Base : public Contract {};
// The Base and Derived pair shows where a lookup wants the exact key and where a derived object is
// enough.
class Derived : public Base {};

TEST(ContainerTest, ASecondRegistrationOfATypeOrAContractFailsAndChangesNothing) {
    Container container;
    auto first = std::make_shared<Derived>();
    auto second = std::make_shared<Derived>();
    container.Register(first);
    try {
        container.Register(second);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("of contract is exists in container"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).rfind("Current type ", 0), 0u);
    }
    // The key Base is still free, but this contract is already held under Derived, and one
    // contract may not be registered twice.
    EXPECT_THROW(container.Register(first, &typeid(Base)), std::logic_error);
    EXPECT_EQ(container.Resolve<Derived>(), first);
    EXPECT_EQ(container.Resolve<Base>(), nullptr); // exact type only
    EXPECT_THROW(container.Register(nullptr), std::invalid_argument);
    // An explicit null type is rejected; it does not mean the same as leaving the argument out,
    // which registers under the contract's own type.
    EXPECT_THROW(container.Register(first, nullptr), std::invalid_argument);
}

TEST(ContainerTest, AnOldHandleNeverRemovesANewerRegistration) {
    Container container;
    auto first = std::make_shared<Derived>();
    auto second = std::make_shared<Derived>();
    rx::Disposable old = container.Register(first);
    container.Unregister(typeid(Derived));
    rx::Disposable current = container.Register(second);
    // The handle belongs to the first registration and not to the key. That registration is gone
    // already, so disposing it must leave the second one in place.
    old.Dispose();
    EXPECT_EQ(container.Resolve<Derived>(), second);
    current.Dispose();
    EXPECT_EQ(container.Resolve<Derived>(), nullptr);
}

TEST(ContainerTest, AMismatchedEntryIsACastError) {
    Container container;
    // The key can be chosen freely, so an object may sit under a type it cannot be cast to.
    // Resolve then throws, whereas an absent key gives null.
    container.Register(std::make_shared<Base>(), &typeid(Derived));
    EXPECT_THROW(container.Resolve<Derived>(), std::bad_cast);
}

TEST(ContainerTest, ResolveAsyncWaitsForADerivedRegistrationAndCompletes) {
    Container container;
    std::vector<std::shared_ptr<Base>> got;
    bool completed = false;
    container.ResolveAsync<Base>().Subscribe([&](const std::shared_ptr<Base>& b) { got.push_back(b); }, [](std::exception_ptr) {},
                                             [&] { completed = true; });
    auto d = std::make_shared<Derived>();
    // Registered under Derived, this still satisfies the wait for Base, since the object's own
    // type counts here and not the key. Plain Resolve for Base would find nothing.
    container.Register(d);
    // This one matches as well but comes too late: the wait ended with the first match.
    container.Register(std::make_shared<Derived>(), &typeid(Base));
    EXPECT_EQ(got, (std::vector<std::shared_ptr<Base>>{d}));
    EXPECT_TRUE(completed);
}

TEST(ContainerTest, ResolveStreamYieldsTheCurrentThenEveryLaterMatch) {
    Container container;
    auto a = std::make_shared<Derived>();
    container.Register(a);
    std::vector<std::shared_ptr<Derived>> got;
    // The contract registered earlier is delivered on subscribing, so a is the first entry.
    rx::Disposable sub = container.ResolveStream<Derived>().Subscribe([&](const std::shared_ptr<Derived>& d) { got.push_back(d); });
    auto b = std::make_shared<Derived>();
    // Reaches the stream although its key is Base, because the object is a Derived. After the
    // subscription is disposed, a further Derived is no longer delivered.
    container.Register(b, &typeid(Base));
    container.Register(std::make_shared<Base>(), &typeid(Armor)); // not a Derived
    sub.Dispose();
    container.Register(std::make_shared<Derived>(), &typeid(Health));
    EXPECT_EQ(got, (std::vector<std::shared_ptr<Derived>>{a, b}));
    container.Dispose();
    EXPECT_EQ(container.Resolve<Derived>(), nullptr);
}

class ContractTest : public testsupport::EngineTest {
protected:
    // The lists are shared by all tests of the process, so leftovers would spoil counts such as
    // the one below. They are cleared before the engine itself is torn down.
    void TearDown() override {
        ContractOf<Health>::Contracts().clear();
        ContractOf<Armor>::Contracts().clear();
        EngineTest::TearDown();
    }
};

TEST_F(ContractTest, GetAttachesOncePerTargetAndIdentifier) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto h = ContractExtension::Get<Health>(hero, "main");
    EXPECT_EQ(ContractExtension::Get<Health>(hero, "main"), h);
    EXPECT_EQ(h->initialized, 1);
    auto other = ContractExtension::Get<Health>(hero, std::string("spare"));
    EXPECT_NE(other, h);
    auto absent = ContractExtension::Get<Health>(hero);
    EXPECT_NE(ContractExtension::Get<Health>(hero, std::string()), absent); // absent and empty differ
    // The four entries are "main", "spare", no identifier, and the empty one; the repeated Get for
    // "main" added none.
    EXPECT_EQ(ContractOf<Health>::Contracts().size(), 4u);
    auto armor = h->GetSub<Armor>(std::string("main"));
    // A contract obtained through another one is attached to the same target object.
    EXPECT_EQ(armor->Target.identity, hero);
    EXPECT_THROW(ContractExtension::Get<Health>(static_cast<engine::GameObject*>(nullptr)), std::invalid_argument);
}

TEST_F(ContractTest, ADisposedContractIsNotFoundAndGetAttachesANewOne) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto h = ContractExtension::Get<Health>(hero, "main");
    h->Dispose();
    EXPECT_EQ(ContractExtension::TryGet<Health>(hero, std::string("main")), nullptr);
    EXPECT_NE(ContractExtension::Get<Health>(hero, "main"), h);
}

TEST_F(ContractTest, AContractOfADeadTargetIsNeverFoundByAnObjectAtItsAddress) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto h = ContractExtension::Get<Health>(hero, "main");
    const void* oldAddress = hero;
    engine::Object::DestroyImmediate(hero);
    engine::GameObject* newcomer = engine::GameObject::Create("Newcomer");
    ContractTarget atOldAddress = ContractTarget::Of(newcomer);
    // The identity now equals the dead hero's address, while the rest of the target still
    // describes the newcomer. Matching by address alone would return the old contract.
    atOldAddress.identity = oldAddress;  // what an allocator reusing the address would give
    EXPECT_EQ(ContractOf<Health>::TryGet(atOldAddress, std::string("main")), nullptr);
    EXPECT_NE(ContractOf<Health>::Get(atOldAddress, std::string("main")), h);

    auto record = std::make_shared<int>(7);
    auto onRecord = ContractOf<Health>::Get(ContractTarget::Of(record), std::string("main"));
    EXPECT_EQ(ContractOf<Health>::TryGet(ContractTarget::Of(record), std::string("main")), onRecord);
    // Taken while the record is alive and used after its last owner is gone: the same target value
    // that would have matched before now finds nothing.
    ContractTarget stale = ContractTarget::Of(record);
    record.reset();
    EXPECT_EQ(ContractOf<Health>::TryGet(stale, std::string("main")), nullptr);
}

TEST_F(ContractTest, AddToTiesADisposableToTheTargetObjectOrDisposesItAtOnce) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto h = ContractExtension::Get<Health>(hero, "main");
    int disposed = 0;
    IDisposableExtension::AddTo(rx::Disposable::Create([&] { ++disposed; }), h.get());
    EXPECT_EQ(disposed, 0);
    // Destroy does its work by the end of the following step, so the count is checked after Step.
    engine::Object::Destroy(hero);
    Step();
    EXPECT_EQ(disposed, 1);
    // With no contract to tie it to, the disposable is disposed immediately instead of being left
    // without an owner.
    IDisposableExtension::AddTo(rx::Disposable::Create([&] { ++disposed; }), nullptr);
    EXPECT_EQ(disposed, 2);
}

} // namespace
