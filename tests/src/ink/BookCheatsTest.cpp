// The book's developer options, through the developer options panel. Debug builds only.
#ifndef NDEBUG
#include "ink/BookCheats.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind {
namespace {

// Registers the options object under its address with a static panel and drives it by option name,
// as text. The object is a member of the fixture, so it has to be taken off the panel before the
// fixture goes.
class BookCheatsTest : public ::testing::Test {
protected:
    void SetUp() override { sdk::DeveloperOptionsPanel::AddOptionContainer(&cheats); }
    void TearDown() override {
        sdk::DeveloperOptionsPanel::RemoveOptionContainer(&cheats);
        sdk::DeveloperOptionsPanel::Reset();
    }
    // False means that the panel didn't accept the option; the tests assert on it, so a misspelt
    // name fails at its own line.
    bool Set(const std::string& name, const std::string& text) {
        return sdk::DeveloperOptionsPanel::SetOption(&cheats, name, text);
    }
    bool Invoke(const std::string& name) { return sdk::DeveloperOptionsPanel::InvokeOption(&cheats, name); }

    BookCheats cheats;
};

TEST_F(BookCheatsTest, SetVariableSendsAWholeNumberWhenTheValueReadsAsOneElseTheText) {
    std::vector<std::pair<std::string, BookCheats::VariableValueType>> sent;
    cheats.OnSetVariable.AddListener([&](std::string name, BookCheats::VariableValueType value) {
        sent.emplace_back(std::move(name), std::move(value));
    });
    ASSERT_TRUE(Set("Variable", "trust"));
    // 12 arrives as a number and 12a as text, since the whole value has to read as a number. A
    // sign and surrounding spaces are allowed: " -4 " arrives as -4.
    for (std::string value : {"12", "12a", "yes", " -4 "}) {
        ASSERT_TRUE(Set("VariableValue", value));
        ASSERT_TRUE(Invoke("SetVariable"));
    }
    using V = BookCheats::VariableValueType;
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, V>>{
                        {"trust", V(12)}, {"trust", V(std::string("12a"))}, {"trust", V(std::string("yes"))}, {"trust", V(-4)}}));
}

TEST_F(BookCheatsTest, TheActionsRaiseTheirEvents) {
    std::vector<std::string> raised;
    cheats.OnGoToPathString.AddListener([&](std::string path) { raised.push_back("go:" + path); });
    cheats.OnShowAllVariable.AddListener([&] { raised.push_back("all"); });
    cheats.OnShowResumePanel.AddListener([&] { raised.push_back("resume"); });
    cheats.OnSetAutoContinue.AddListener([&](bool on) { raised.push_back(on ? "auto:on" : "auto:off"); });
    // Storing the path raises nothing; the event comes with the GoToKnot action, which sends the
    // stored value.
    ASSERT_TRUE(Set("Knot", "chapter_two.start"));
    ASSERT_TRUE(Invoke("GoToKnot"));
    ASSERT_TRUE(Invoke("ShowAllVariables"));
    ASSERT_TRUE(Invoke("ShowResumePanel"));
    // Unlike the path, this property raises its event on being set, without an action.
    ASSERT_TRUE(Set("AutoContinue", "true"));
    EXPECT_TRUE(cheats.AutoContinue());
    ASSERT_TRUE(Set("AutoContinue", "false"));
    EXPECT_EQ(raised, (std::vector<std::string>{"go:chapter_two.start", "all", "resume", "auto:on", "auto:off"}));
}

// The vectors are compared in order, so adding, renaming or moving an option means changing this
// list too.
TEST_F(BookCheatsTest, ThePanelListsTheFourPropertiesThenTheFourActions) {
    std::vector<std::string> names;
    for (const sdk::Option& option : cheats.options()) names.push_back(option.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Knot", "AutoContinue", "Variable", "VariableValue", "GoToKnot",
                                               "SetVariable", "ShowAllVariables", "ShowResumePanel"}));
    // A boolean reads back capitalised, although the panel takes it in lower case when it is set.
    EXPECT_EQ(sdk::DeveloperOptionsPanel::OptionValue(&cheats, "AutoContinue"), std::optional<std::string>("False"));
}

} // namespace
} // namespace Quorvane::Talewind
#endif
