/*
 * These tests reach members by name and create objects by type through the member registry. Each
 * class describes its own members in a static RegisterMembers, the fixture runs those
 * registrations, and the Utils calls then look names up from the object's class towards its base.
 * Values travel as std::any, so the stored type must match exactly on both sides.
 */
#include "foundation/utilities/MemberRegistry.h"

#include "LogFixture.h"
#include "TestRecords.h"

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

// The virtual destructor makes the class polymorphic, so typeid on a Person pointer can report
// Hero. Reading "title" through such a pointer depends on the real type being found.
class Person {
public:
    virtual ~Person() = default;
    std::string name = "p";
    // Registration sits inside the class because a pointer to the private _secret can only be
    // formed there. Greeting gets no setter, which makes it read-only.
    static void RegisterMembers() {
        MemberRegistry::Register<Person>()
            .Field("name", &Person::name)
            .PrivateField("_secret", &Person::_secret)
            .Property("Greeting", [](const Person& p) { return "hi " + p.name; });
    }

private:
    int _secret = 42;
};

class Hero : public Person {
public:
    explicit Hero(std::string title = "none") : title(std::move(title)) {}
    std::string title;
    std::vector<int> scores{3, 4};
    float power = 1.5f;
    static void RegisterMembers() {
        // Person is named as the base so that a lookup on a Hero can continue to name, _secret and
        // Greeting.
        MemberRegistry::Register<Hero, Person>()
            .Field("title", &Hero::title)
            .Field("scores", &Hero::scores)
            .Property("Power", [](const Hero& h) { return h.power; }, [](Hero& h, float v) { h.power = v; })
            .Constructor<std::string>();
    }
};

class MemberRegistryTest : public LoggedTest {
protected:
    // The fixture is built anew for each test, so in one run the same classes are registered
    // repeatedly and this must do no harm.
    MemberRegistryTest() {
        Person::RegisterMembers();
        Hero::RegisterMembers();
        MemberRegistry::RegisterRecord<Key>();
    }
};

TEST_F(MemberRegistryTest, ReadsFieldsAndPropertiesUpTheClassChain) {
    Hero hero("knight");
    const Person* asPerson = &hero;
    EXPECT_EQ(std::any_cast<std::string>(Utils::GetObjectValue(asPerson, "title")), "knight");
    EXPECT_EQ(std::any_cast<int>(Utils::GetObjectValue(asPerson, "_secret")), 42);
    // Property names match regardless of case: "greeting" finds Greeting and "POWER" finds Power.
    EXPECT_EQ(std::any_cast<std::string>(Utils::GetObjectValue(&hero, "greeting")), "hi p");
    EXPECT_EQ(std::any_cast<float>(Utils::GetObjectValue(&hero, "POWER")), 1.5f);
    EXPECT_FALSE(Utils::GetObjectValue(&hero, "Title").has_value());  // field names are exact
    EXPECT_FALSE(Utils::GetObjectValue(static_cast<Hero*>(nullptr), "title").has_value());
    Key key{"k"};
    EXPECT_EQ(std::any_cast<std::string>(Utils::GetObjectValue(&key, "id")), "k");
}

TEST_F(MemberRegistryTest, SequencesByPosition) {
    Hero hero;
    EXPECT_EQ(std::any_cast<int>(Utils::GetObjectValue(&hero, "scores", 1)), 4);
    EXPECT_FALSE(Utils::GetObjectValue(&hero, "scores", 2).has_value());
    // A position on something that is not a list gives an empty result, like a position past the
    // end. The single warning counted at the end belongs to the write at 5, so failed reads are
    // silent.
    EXPECT_FALSE(Utils::GetObjectValue(&hero, "power", 0).has_value());
    Utils::SetObjectValue(hero, "scores", 0, std::any(9));
    EXPECT_EQ(hero.scores[0], 9);
    Utils::SetObjectValue(hero, "scores", 5, std::any(9));
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(MemberRegistryTest, WritesSkipPrivateMembersOfBaseClassesAndWarnOnWrongTypes) {
    Hero hero;
    // A private member of a base class can be read through the derived object, but a write is
    // skipped without a warning.
    Utils::SetObjectValue(hero, "_secret", std::any(1));
    EXPECT_EQ(std::any_cast<int>(Utils::GetObjectValue(&hero, "_secret")), 42);
    Utils::SetObjectValue(hero, "power", std::any(2.5f));
    EXPECT_EQ(hero.power, 2.5f);
    Utils::SetObjectValue(hero, "name", std::any(std::string("n")));
    EXPECT_EQ(hero.name, "n");
    EXPECT_EQ(Warnings(), 0u);
    // The any holds an int and is not converted to float, so this warns. The next write warns
    // because greeting has no setter, while an unknown name is ignored silently.
    Utils::SetObjectValue(hero, "power", std::any(3));
    Utils::SetObjectValue(hero, "greeting", std::any(std::string("x")));
    EXPECT_EQ(Warnings(), 2u);
    Utils::SetObjectValue(hero, "missing", std::any(1));
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(MemberRegistryTest, CreatesRegisteredTypesByMatchingConstructor) {
    // Arguments are matched by the type inside the any: a string fits the registered constructor,
    // an int does not and throws, and so does asking for an unregistered type.
    auto made = std::static_pointer_cast<Hero>(Utils::CreateInstance(typeid(Hero), {std::any(std::string("t"))}));
    EXPECT_EQ(made->title, "t");
    EXPECT_EQ(std::static_pointer_cast<Hero>(Utils::CreateInstance(typeid(Hero)))->title, "none");
    EXPECT_THROW(Utils::CreateInstance(typeid(Hero), {std::any(5)}), MissingMethodException);
    EXPECT_THROW(Utils::CreateInstance(typeid(int)), MissingMethodException);
    EXPECT_EQ(Utils::CreateInstance<Hero>("x")->title, "x");
}

} // namespace
} // namespace foundation_tests
