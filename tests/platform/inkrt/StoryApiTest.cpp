// The runtime's API as the game uses it: loading (and refusing what is not a story), variables,
// observers, the time-budgeted continue, saving a fresh story, functions and externals.
#include "inkrt/Story.h"

#include "FixtureSupport.h"

#include <gtest/gtest.h>

namespace inkrt_test {
namespace {

using inkrt::Story;
using inkrt::StoryException;
using inkrt::Value;
using inkrt::ValueType;

// A misspelt name gives an empty text, which then shows up as a story that does not load.
std::string fixture(const char* name) { return readText(fixtureDir() + "/" + name + ".json"); }

// A label for the failure message and the story text. One test uses it for texts that do not load,
// the other for stories that load and fail while playing.
struct BadStory {
    const char* label;
    const char* json;
};

TEST(InkrtStoryLoad, RefusesTextThatIsNotAStory) {
    // The cases go from broken JSON through wrong versions to content the loader does not know. A
    // version must be a number in the supported range, so 17, 22 and the text "21" are all
    // refused.
    const BadStory cases[] = {
        {"empty", ""},
        {"truncated", R"({"inkVersion":21,"root":[["^Hi",)"},
        {"array", "[1,2,3]"},
        {"no version", R"({"root":[["done",null],"done",null]})"},
        {"version as text", R"({"inkVersion":"21","root":[["done",null],"done",null]})"},
        {"too new", R"({"inkVersion":22,"root":[["done",null],"done",null]})"},
        {"too old", R"({"inkVersion":17,"root":[["done",null],"done",null]})"},
        {"root not a container", R"({"inkVersion":21,"root":{"a":1}})"},
        {"unknown command", R"({"inkVersion":21,"root":[["frobnicate",null],"done",null]})"},
        {"unknown object", R"({"inkVersion":21,"root":[[{"what":1},null],"done",null]})"},
        {"bad list definitions", R"({"inkVersion":21,"root":[["done",null],"done",null],"listDefs":{"L":{"a":"x"}}})"},
    };
    for (const auto& c : cases) {
        // The constructor does not throw on bad text. It leaves a story that reports the failure,
        // cannot continue and, as the last check shows, can still be asked for its state.
        Story story(c.json);
        EXPECT_TRUE(story.loadFailed()) << c.label;
        EXPECT_FALSE(story.loadError().empty()) << c.label;
        EXPECT_FALSE(story.canContinue()) << c.label;
        EXPECT_NO_THROW(story.state().ToJson()) << c.label;
    }
}

TEST(InkrtStoryLoad, StoryErrorsAreRecordedNotThrown) {
    // These stories are well formed, so the fault appears only when the content runs. The last one
    // simply runs out of content without "done" or "end", and that is recorded as an error too.
    const BadStory cases[] = {
        {"dangling divert", R"({"inkVersion":21,"root":[["^A","\n",{"->":"nowhere"},null],"done",null]})"},
        {"pop on empty stack", R"({"inkVersion":21,"root":[["ev","pop","/ev","done",null],"done",null]})"},
        {"add text to list", R"({"inkVersion":21,"root":[["ev",{"list":{}},"^x","*","out","/ev","done",null],"done",null]})"},
        {"divert to non target", R"({"inkVersion":21,"root":[["ev",3,{"temp=":"t"},"/ev",{"->":"t","var":true},null],"done",null]})"},
        {"no end", R"({"inkVersion":21,"root":[["^A",null],null]})"},
    };
    for (const auto& c : cases) {
        Story story(c.json);
        // Stops the test here, because a story that did not load would make the checks below say
        // nothing about playing.
        ASSERT_FALSE(story.loadFailed()) << c.label << ": " << story.loadError();
        story.state().storySeed = 0;
        // The loop ends only because an error makes canContinue false. The error has to be
        // recorded in the story and must not escape as an exception.
        EXPECT_NO_THROW({
            while (story.canContinue()) story.Continue();
        }) << c.label;
        EXPECT_TRUE(story.hasError()) << c.label;
        EXPECT_FALSE(story.canContinue()) << c.label;
    }
}

TEST(InkrtStoryLoad, UnboundExternalStopsTheStoryLikeTheReferenceThrows) {
    // Nothing is bound to add_ext and fallbacks are not switched on, unlike in the function tests
    // below.
    Story story(fixture("functions"));
    std::string text = story.Continue();
    EXPECT_EQ(text, "");
    EXPECT_NE(story.exceptionMessage().find("add_ext"), std::string::npos);
    EXPECT_FALSE(story.canContinue());
    ASSERT_TRUE(story.hasError());
    // The message is available in two places: by itself, and as the last of the current errors.
    EXPECT_EQ(story.currentErrors().back(), story.exceptionMessage());
}

TEST(InkrtStoryVariables, DeclaredNamesCanBeTestedReadWrittenAndListed) {
    Story story(fixture("chapter"));
    auto& vars = story.variablesState();
    EXPECT_TRUE(vars.GlobalVariableExistsWithName("mainCharacter"));
    EXPECT_FALSE(vars.GlobalVariableExistsWithName("nobody"));
    EXPECT_EQ(vars.get("mainCharacter").str->s, "Mia");
    // Reading and writing an unknown name differ: reading gives null, while writing throws below,
    // so a misspelt name cannot create a variable.
    EXPECT_TRUE(vars.get("nobody").isNull());
    vars.set("affection", Value::makeInt(7));
    EXPECT_EQ(vars.get("affection").i, 7);
    EXPECT_THROW(vars.set("nobody", Value::makeInt(1)), StoryException);
    std::vector<std::string> expected = {"mainCharacter", "affection", "trust", "resetEmotion", "outfit"};
    // The order counts in this comparison, and it is not alphabetical.
    EXPECT_EQ(vars.names(), expected);
}

TEST(InkrtStoryVariables, ObserversSeeStoryAndExternalChangesOnce) {
    Story story(fixture("chapter"));
    story.state().storySeed = 0;
    std::vector<std::string> seen;
    // The callback writes to a local variable, which must outlive the story's use of it. Observing
    // by itself reports nothing: the first entry comes from the change made below.
    story.ObserveVariable("affection", [&](const std::string& n, const Value& v) { seen.push_back(n + "=" + std::to_string(v.i)); });
    story.variablesState().set("affection", Value::makeInt(3));
    // A change made from outside reaches the observer at once, before the story continues.
    ASSERT_EQ(seen, std::vector<std::string>{"affection=3"});
    while (story.canContinue()) story.Continue();
    story.ChooseChoiceIndex(0);  // "Wave back" adds one
    while (story.canContinue()) story.Continue();
    // The story adds one to the 3 set above. There are exactly two entries, so lines that leave
    // the variable alone report nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"affection=3", "affection=4"}));
    EXPECT_THROW(story.ObserveVariable("nobody", [](const std::string&, const Value&) {}), StoryException);
}

TEST(InkrtStoryContinue, TimeBudgetedContinueFinishesTheSameLine) {
    Story a(fixture("chapter"));
    Story b(fixture("chapter"));
    a.state().storySeed = b.state().storySeed = 0;
    std::string expected = a.Continue();
    int slices = 0;
    do {
        // The budget is tiny, so that the line may be cut into many slices. Their number depends
        // on the machine, but text and tags must equal those of the plain Continue.
        b.ContinueAsync(0.000001);
        ++slices;
    } while (!b.asyncContinueComplete());
    EXPECT_EQ(b.currentText(), expected);
    EXPECT_GE(slices, 1);
    EXPECT_EQ(b.currentTags(), a.currentTags());
}

TEST(InkrtStoryContinue, MisuseOfTheApiThrows) {
    // Plays up to the choices first. Continue is then a misuse, because the story waits for a
    // choice.
    Story story(fixture("choices"));
    while (story.canContinue()) story.Continue();
    EXPECT_THROW(story.ChooseChoiceIndex(99), StoryException);
    EXPECT_THROW(story.Continue(), StoryException);
    EXPECT_THROW(story.EvaluateFunction("no_such_function"), StoryException);
    EXPECT_THROW(story.ChoosePathString("no.such.path"), StoryException);
}

TEST(InkrtStoryContinue, ChoosingAMissingPathLeavesTheStoryWhereItWas) {
    Story story(fixture("chapter"));
    Story reference(fixture("chapter"));
    story.state().storySeed = reference.state().storySeed = 0;
    while (story.canContinue()) story.Continue();
    while (reference.canContinue()) reference.Continue();
    ASSERT_EQ(story.currentChoices().size(), 3u);
    // The saved state serves as a fingerprint: any change that a save would record makes the
    // comparison below fail.
    std::string before = story.state().ToJson();
    // Four kinds of path that lead nowhere: an unknown name, a dotted path, an empty one and an
    // index out of range. Each is tried with and without arguments, and neither call may touch the
    // state before the path is known to exist.
    for (const char* path : {"no_such_knot", "no.such.path", "", "99"}) {
        EXPECT_THROW(story.ChoosePathString(path), StoryException) << path;
        EXPECT_THROW(story.ChoosePathString(path, false, {Value::makeInt(1)}), StoryException) << path;
        EXPECT_EQ(story.state().ToJson(), before) << path;
        ASSERT_EQ(story.currentChoices().size(), 3u) << path;
    }
    // After eight refused calls the choices must still work and lead where they lead in the
    // untouched story.
    story.ChooseChoiceIndex(1);
    reference.ChooseChoiceIndex(1);
    EXPECT_EQ(story.Continue(), reference.Continue());
    EXPECT_EQ(story.Continue(), reference.Continue());
    // A path that exists still moves the story.
    story.ChoosePathString("leave");
    EXPECT_EQ(story.Continue(), "Narrator: Mia left the cafe.\n");
}

TEST(InkrtStoryState, AFreshStoryCanBeSavedAndLoadedAtOnce) {
    Story story(fixture("chapter"));
    // Saved before the first Continue, when there is no text or choice yet.
    std::string json = story.state().ToJson();
    Story other(fixture("chapter"));
    ASSERT_NO_THROW(other.state().LoadJson(json));
    // Set after the load, because a saved state carries its own storySeed and would replace one
    // set earlier.
    story.state().storySeed = other.state().storySeed = 0;
    EXPECT_EQ(other.Continue(), story.Continue());
    EXPECT_EQ(other.currentTags(), story.currentTags());
}

TEST(InkrtStoryState, LoadRestoresTextTagsChoicesAndPath) {
    Story story(fixture("chapter"));
    story.state().storySeed = 0;
    story.Continue();
    story.Continue();
    std::string json = story.state().ToJson();
    Story other(fixture("chapter"));
    // Loaded into a story that has not been played, so text, tags and path can only come from the
    // save.
    other.state().LoadJson(json);
    EXPECT_EQ(other.currentText(), story.currentText());
    EXPECT_EQ(other.currentTags(), story.currentTags());
    EXPECT_EQ(other.state().currentPathString(), story.state().currentPathString());
    while (story.canContinue()) story.Continue();
    // A second load into the same story replaces the first. This save is taken at the choices,
    // which the earlier one had not reached.
    other.state().LoadJson(story.state().ToJson());
    ASSERT_EQ(other.currentChoices().size(), story.currentChoices().size());
    EXPECT_EQ(other.currentChoices()[0].pathStringOnChoice, story.currentChoices()[0].pathStringOnChoice);
}

TEST(InkrtStoryState, BrokenStateIsRefusedAndLeavesTheStateAlone) {
    Story story(fixture("chapter"));
    story.state().storySeed = 0;
    std::string line = story.Continue();
    std::string before = story.state().ToJson();
    // The cases run from no JSON at all to a save that is complete except for a path, "zz", that
    // the story does not have. That one can be refused only after much of the document has been
    // read, so it shows that nothing is applied before the whole save is accepted.
    const char* bad[] = {"", "{", "[]", R"({"inkSaveVersion":10})", R"({"inkSaveVersion":7,"flows":{}})",
                         R"({"inkSaveVersion":10,"flows":{"DEFAULT_FLOW":{"callstack":{"threads":[{"callstack":[{"cPath":"zz","idx":0,"exp":false,"type":0}],"threadIndex":0}],"threadCounter":0}}},"currentFlowName":"DEFAULT_FLOW","turnIdx":0,"storySeed":0})"};
    for (const char* b : bad) {
        EXPECT_THROW(story.state().LoadJson(b), StoryException) << b;
        EXPECT_EQ(story.state().ToJson(), before) << b;
    }
}

TEST(InkrtStoryFunctions, EvaluateFunctionReturnsResultAndText) {
    Story story(fixture("functions"));
    // Lets an external function with nothing bound to it run the story's own function of that
    // name.
    story.allowExternalFunctionFallbacks = true;
    std::string text;
    // The result and the printed text come back separately: 104 as the value, the line through the
    // pointer. The pointer may be left out, as in the last call.
    Value r = story.EvaluateFunction("describe", {Value::makeInt(4)}, &text);
    EXPECT_EQ(text, "Describing 4.\n");
    EXPECT_EQ(r.type, ValueType::Int);
    EXPECT_EQ(r.i, 104);
    // A function that returns nothing gives a null value.
    EXPECT_TRUE(story.EvaluateFunction("say").isNull());
}

TEST(InkrtStoryFunctions, BoundExternalReplacesTheFallback) {
    Story story(fixture("functions"));
    std::vector<int64_t> args;
    // Arguments of all calls go into one list, so a second call would make it longer than the two
    // expected below.
    story.BindExternalFunction("add_ext", [&](const std::vector<Value>& a) {
        for (const auto& v : a) args.push_back(v.i);
        return Value::makeInt(42);
    });
    std::string all = story.ContinueMaximally();
    EXPECT_NE(all.find("42\n"), std::string::npos);
    EXPECT_EQ(args, (std::vector<int64_t>{2, 3}));
}

TEST(InkrtStoryHost, ValuesHandedToTheHostKeepTheirKind) {
    Story floats(fixture("floats"));
    std::vector<Value> halfArgs;
    floats.BindExternalFunction("half", [&](const std::vector<Value>& a) {
        halfArgs.insert(halfArgs.end(), a.begin(), a.end());
        // The story gets half of a float back and 0.0 for anything else, so the result is a float
        // in both cases.
        return Value::makeFloat(a[0].type == ValueType::Float ? a[0].f / 2 : 0.0);
    });
    floats.ContinueMaximally();
    ASSERT_EQ(halfArgs.size(), 2u);
    // A float without a fraction must not turn into an int on its way through the compiled JSON,
    // where 5.0 and 5 are easily confused.
    EXPECT_EQ(halfArgs[0].type, ValueType::Float);  // the literal 5.0
    EXPECT_EQ(halfArgs[0].f, 5.0);
    EXPECT_EQ(halfArgs[1].type, ValueType::Int);
    EXPECT_EQ(floats.variablesState().get("f").type, ValueType::Float);
    EXPECT_EQ(floats.variablesState().get("g").type, ValueType::Float);

    Story targets(fixture("targets"));
    std::vector<Value> shown;
    targets.BindExternalFunction("show", [&](const std::vector<Value>& a) {
        shown.insert(shown.end(), a.begin(), a.end());
        return Value();
    });
    // Returns its argument untouched. The "true" in the text below shows that the target survives
    // the way to the host and back.
    targets.BindExternalFunction("pass", [](const std::vector<Value>& a) { return a[0]; });
    EXPECT_NE(targets.ContinueMaximally().find("Back from the host: true."), std::string::npos);
    ASSERT_EQ(shown.size(), 2u);
    for (const Value& v : shown) {
        // The index in target means something only for this type, so the type is asserted before
        // the index is used in the table.
        ASSERT_EQ(v.type, ValueType::DivertTarget);
        EXPECT_EQ(targets.data().targets[v.target].path, "knot.stitch");
    }
    Value returned = targets.EvaluateFunction("where");
    ASSERT_EQ(returned.type, ValueType::DivertTarget);
    EXPECT_EQ(targets.data().targets[returned.target].path, "knot.stitch");
    // A global variable keeps its target in the same form, so the host reads it through the same
    // table.
    Value held = targets.variablesState().get("other");
    ASSERT_EQ(held.type, ValueType::DivertTarget);
    EXPECT_EQ(targets.data().targets[held.target].path, "knot");
}

TEST(InkrtStoryVariables, ARefParameterNamedLikeTheTemporaryItIsPassedIsThatTemporary) {
    // Compiled by tools/ink from:  ~ temp scene = 0 / -> Start(scene) / === Start(ref scene) ===
    // ~ scene = scene + 1 / Scene is {scene}. / -> END   (a divert: no new call-stack element)
    Story story(R"({"inkVersion":21,"root":[["ev",0,"/ev",{"temp=":"scene"},"ev",{"^var":"scene","ci":-1},"/ev",)"
                R"({"->":"Start"},["done",{"#n":"g-0"}],null],"done",{"Start":[{"temp=":"scene"},"ev",{"VAR?":"scene"},1,)"
                R"("+","/ev",{"temp=":"scene","re":true},"^Scene is ","ev",{"VAR?":"scene"},"out","/ev","^.","\n","end",)"
                R"(null],"global decl":["ev","/ev","end",null]}],"listDefs":{}})");
    ASSERT_FALSE(story.loadFailed()) << story.loadError();
    EXPECT_EQ(story.ContinueMaximally(), "Scene is 1.\n");
    // front() is evaluated only when the expectation fails, and then there is at least one error
    // in the list.
    EXPECT_FALSE(story.hasError()) << story.currentErrors().front();
}

}  // namespace
}  // namespace inkrt_test
