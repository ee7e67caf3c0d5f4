// Value types: stored forms, conversions between connected ports, the blackboard and its parameters.
#include "FlowTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/TypeRegistry.h"

using namespace flowtest;
using flow::Json;
using flow::Text;

namespace {

// The int32_t base lets a stored number and a member name mean the same value: the tests read 3 as
// UI and "Characters" as 1.
enum class Layer : int32_t { Locations = 0, Characters = 1, Cutscenes = 2, UI = 3 };

// A component type with nothing in it, so that a reference to it can be told apart from one to any
// other component. A game object without a Marker cannot satisfy an ObjectRef<Marker>.
class Marker : public engine::Component {};

struct PackRecord {
    std::string packItem;
};
// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of PackRecord. at() throws when the key is missing, which is how a record such as
// {"item": "p1"} turns into a failed entry.
void from_json(const Json& j, PackRecord& r) { r.packItem = j.at("packItem").get<std::string>(); }

/// A list of records and a list of graphs as value inputs.
class ListsNode : public flow::FlowNode {
public:
    flow::ValueInput<std::vector<PackRecord>>* packs = nullptr;
    flow::ValueInput<std::vector<flow::GraphRef>>* graphs = nullptr;

protected:
    // The port names double as the keys under "inputs" in the graph text, so "Sub Graphs" must
    // match there with its space. Both pointers are null until this has run.
    void RegisterPorts() override {
        packs = AddValueInput<std::vector<PackRecord>>("Packs");
        graphs = AddValueInput<std::vector<flow::GraphRef>>("Sub Graphs");
    }
};

class ValuesTest : public FlowTest {
protected:
    // Parses the text and hands it to the reader of T together with the resolver, which references
    // need for their lookup. The text itself must be valid JSON, since parse throws otherwise. A
    // given error string is overwritten after a success too, so it never keeps the message of an
    // earlier read.
    template <class T>
    bool Read(const char* json, T& out, std::string* error = nullptr) {
        std::string e;
        bool ok = flow::ValueTraits<T>::FromJson(Json::parse(json), out, {resolver.get()}, e);
        if (error) *error = e;
        return ok;
    }
    // Types are known to the registry once a port, variable or parameter uses them.
    template <class From, class To>
    To Convert(From value) {
        flow::TypeRegistry::Ensure<From>();
        flow::TypeRegistry::Ensure<To>();
        flow::Converter c = flow::TypeRegistry::FindConverter(typeid(From), typeid(To));
        EXPECT_TRUE(c) << flow::RegisteredName(typeid(From)) << " -> " << flow::RegisteredName(typeid(To));
        // Without a converter the expectation above has already failed, and a default To keeps the
        // test from calling an empty function. any_cast demands exactly To, so a converter that
        // yields another type throws here.
        return c ? std::any_cast<To>(c(std::any(value))) : To{};
    }
};

}

// A specialization has to stand in a namespace that encloses flow, which is why the unnamed
// namespace closes before it and opens again below. It also has to come before the first use that
// would instantiate EnumNames<Layer>, hence its place above the tests.
template <>
struct flow::EnumNames<Layer> {
    static const std::vector<std::pair<Layer, std::string_view>>& values() {
        // Built once on the first call and kept until the program ends, so the returned reference
        // stays valid. The names are views of string literals and need no owner.
        static const std::vector<std::pair<Layer, std::string_view>> v = {
            {Layer::Locations, "Locations"}, {Layer::Characters, "Characters"}, {Layer::Cutscenes, "Cutscenes"}, {Layer::UI, "UI"}};
        return v;
    }
};

namespace {

TEST_F(ValuesTest, StoredFormsReadIntoTheirTypes) {
    // Starts with a value so that reading null must really clear it.
    Text text = "x";
    EXPECT_TRUE(Read("null", text));
    EXPECT_FALSE(text.has_value());
    int32_t i = 0;
    EXPECT_TRUE(Read("-42", i));
    EXPECT_EQ(i, -42);
    // 4294967296 is 2^32 and would become 0 if it were cut to 32 bits. It has to be refused
    // instead, like the fraction below.
    EXPECT_FALSE(Read("4294967296", i));
    EXPECT_FALSE(Read("1.5", i));
    float f = 0;
    EXPECT_TRUE(Read("3", f));
    EXPECT_EQ(f, 3.0f);
    // A float ends near 3.4e38, so 1e300 is a valid JSON number that the type cannot hold.
    EXPECT_FALSE(Read("1e300", f));
    engine::Vector2 v;
    EXPECT_TRUE(Read(R"({"x": 1, "y": -2})", v));
    EXPECT_EQ(v, engine::Vector2(1, -2));
    engine::Color c;
    // No "a" is given, and the color comes out opaque with an alpha of 1.
    EXPECT_TRUE(Read(R"({"r": 1, "g": 0.5, "b": 0})", c));
    EXPECT_EQ(c, engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(Read(R"("#FF000080")", c));
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.50196, which is
    // why this is compared with a tolerance.
    EXPECT_NEAR(c.a, 0.502f, 0.001f);
    Layer layer = Layer::Locations;
    EXPECT_TRUE(Read("3", layer));
    EXPECT_EQ(layer, Layer::UI);
    EXPECT_TRUE(Read(R"("Characters")", layer));
    EXPECT_EQ(layer, Layer::Characters);
    std::string error;
    EXPECT_FALSE(Read(R"("Sky")", layer, &error));
    EXPECT_NE(error.find("no member 'Sky'"), std::string::npos);
    std::vector<int32_t> list;
    // Entries are counted from 0, so the text "2" is entry 1. It is not turned into a number, and
    // it fails the whole list.
    EXPECT_FALSE(Read("[1, \"2\"]", list, &error));
    EXPECT_EQ(error, "entry 1: expected an integer");
}

TEST_F(ValuesTest, CurvesReadTheirKeys) {
    engine::AnimationCurve curve;
    ASSERT_TRUE(Read(R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                  {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]})", curve));
    ASSERT_EQ(curve.length(), 2);
    // Both tangents are 1 on a segment from (0, 0) to (1, 1), so the curve is a straight line
    // there and gives back the time it is asked for.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.25f);
    std::string error;
    EXPECT_FALSE(Read(R"({"keys": 3})", curve, &error));
    EXPECT_NE(error.find("expected a curve"), std::string::npos);
    EXPECT_EQ(curve.length(), 2); // unchanged
}

TEST_F(ValuesTest, ReferencesResolveThroughTheResolver) {
    auto* hero = engine::GameObject::Create("Hero");
    auto* marker = hero->AddComponent<Marker>();
    resolver->AddObject("hero-id", hero);
    engine::ObjectRef<Marker> ref;
    EXPECT_TRUE(Read(R"("hero-id")", ref)); // a game object gives its component
    EXPECT_EQ(ref.Get(), marker);
    engine::ObjectRef<engine::Transform> transform;
    EXPECT_TRUE(Read(R"("Hero")", transform)); // by name in the scene
    EXPECT_EQ(transform.Get(), hero->transform());
    std::string error;
    EXPECT_FALSE(Read(R"("nobody")", ref, &error));
    EXPECT_EQ(error, "no object 'nobody'");
    auto* plain = engine::GameObject::Create("Plain");
    resolver->AddObject("plain", plain);
    // The object is found, but it has no Marker. That counts as a failed read, not as a null
    // reference.
    EXPECT_FALSE(Read(R"("plain")", ref, &error));

    // Any type can be an asset. It is registered by type and name, and the reference to it is a
    // shared pointer to a const object.
    struct Config {
        int books = 3;
    };
    resolver->AddAsset<Config>("main", std::make_shared<const Config>());
    std::shared_ptr<const Config> config;
    EXPECT_TRUE(Read(R"("main")", config));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->books, 3);
    EXPECT_FALSE(Read(R"("other")", config));
    flow::GraphRef graph;
    EXPECT_FALSE(Read(R"("intro")", graph, &error));
    EXPECT_EQ(error, "no graph 'intro'");
}

TEST_F(ValuesTest, ListsOfRecordsAndGraphsAreStoredInputs) {
    registry.Register<ListsNode>("Test.ListsNode");
    flow::GraphRef intro = LoadText(R"({"name": "intro"})");
    resolver->AddGraph(intro);
    const char* text = R"({"name": "lists", "nodes": [
        {"id": "ok", "class": "Test.ListsNode",
         "inputs": {"Packs": [{"packItem": "p1"}, {"packItem": "p2"}], "Sub Graphs": ["intro", null]}},
        {"id": "bad", "class": "Test.ListsNode",
         "inputs": {"Packs": [{"item": "p1"}], "Sub Graphs": ["intro", "outro"]}}]})";
    // Both messages are announced before Graph::Create, because they are logged while the graph is
    // being built. The first one stops after the entry number and leaves the reason open.
    ExpectLogged("node 'bad' (ListsNode): stored value of input 'Packs': entry 0: ");
    ExpectLogged("node 'bad' (ListsNode): stored value of input 'Sub Graphs': entry 1: no graph 'outro'");
    auto graph = flow::Graph::Create(LoadText(text), Context());
    auto* ok = dynamic_cast<ListsNode*>(graph->FindNode("ok"));
    ASSERT_EQ(ok->packs->value().size(), 2u);
    EXPECT_EQ(ok->packs->value()[1].packItem, "p2");
    ASSERT_EQ(ok->graphs->value().size(), 2u);
    EXPECT_EQ(ok->graphs->value()[0], intro);
    // A null entry is a valid graph reference and keeps its place in the list, unlike the unknown
    // name in the other node.
    EXPECT_EQ(ok->graphs->value()[1], nullptr);
    auto* bad = dynamic_cast<ListsNode*>(graph->FindNode("bad"));
    // One bad entry drops the whole list: "intro" could be resolved, yet it is not kept once
    // "outro" fails.
    EXPECT_TRUE(bad->packs->value().empty());
    EXPECT_TRUE(bad->graphs->value().empty());
    EXPECT_EQ(bad->status(), flow::Status::Error);
    // One error for each refused input. The graph is still created, and only the node concerned
    // goes to the Error status.
    EXPECT_EQ(graph->loadErrors().size(), 2u);
}

TEST_F(ValuesTest, ConnectedPortsConvertAsTheFrameworkWould) {
    EXPECT_EQ((Convert<int32_t, float>(3)), 3.0f);
    // Conversion cuts toward zero: -2.7 becomes -2, where rounding down would give -3.
    EXPECT_EQ((Convert<float, int32_t>(-2.7f)), -2);
    EXPECT_EQ((Convert<int32_t, Layer>(2)), Layer::Cutscenes);
    EXPECT_EQ((Convert<Layer, int32_t>(Layer::UI)), 3);
    EXPECT_EQ((Convert<Layer, Text>(Layer::UI)), Text("UI"));
    EXPECT_EQ((Convert<int32_t, Text>(-12)), Text("-12"));
    EXPECT_EQ((Convert<float, Text>(0.5f)), Text("0.5"));
    EXPECT_EQ((Convert<bool, Text>(true)), Text("True"));
    // A text without a value becomes an empty string, since std::string has no null. The graph
    // reference below converts to Text, which can hold null, and stays null.
    EXPECT_EQ((Convert<Text, std::string>(Text())), "");
    EXPECT_EQ((Convert<flow::GraphRef, Text>(nullptr)), Text());
    auto* hero = engine::GameObject::Create("Hero");
    auto* marker = hero->AddComponent<Marker>();
    // A reference to the base type converts down to Marker because the object it holds is one.
    EXPECT_EQ((Convert<engine::ObjectRef<engine::Component>, engine::ObjectRef<Marker>>(marker)).Get(), marker);
    // As text, a component reference gives the name of its game object.
    EXPECT_EQ((Convert<engine::ObjectRef<Marker>, Text>(marker)), Text("Hero"));
    // Asked of the registry directly, because Convert expects a converter to exist. The result is
    // an empty function that tests as false.
    EXPECT_FALSE(flow::TypeRegistry::FindConverter(typeid(Text), typeid(int32_t)));
    EXPECT_FALSE(flow::TypeRegistry::FindConverter(typeid(engine::Vector2), typeid(float)));
}

TEST_F(ValuesTest, AnIntOutputFeedsAFloatInputOnEveryRead) {
    flow::Graph graph("g", Context());
    // The graph takes ownership of both nodes. The raw pointers are borrowed and valid only as
    // long as the graph.
    auto* counter = static_cast<CounterNode*>(graph.AddNode(std::make_unique<CounterNode>(), "counter"));
    auto* reader = static_cast<ReadFloatNode*>(graph.AddNode(std::make_unique<ReadFloatNode>(), "f"));
    EXPECT_EQ(reader->value->value(), 0.5f); // unconnected: the stored value, here the default
    ASSERT_TRUE(graph.Connect(*counter, "Value", *reader, "Value"));
    // Nothing is cached between reads. Each one asks the counter again, so the values run 1, 2 and
    // then 3 in the ReadInput call below, which reads the same connection as another type.
    EXPECT_EQ(reader->value->value(), 1.0f);
    EXPECT_EQ(reader->value->value(), 2.0f);
    EXPECT_EQ(reader->ReadInput<Text>("Value"), Text("3"));
    // A port name that does not exist gives the fallback passed in.
    EXPECT_EQ(reader->ReadInput<int32_t>("Missing", -1), -1);
    EXPECT_EQ(flow::ValueOf<float>(nullptr), 0.0f);
}

TEST_F(ValuesTest, BlackboardParametersReadTheirVariableOrTheirValue) {
    flow::Blackboard bb;
    flow::BBParameter<Text> book;
    EXPECT_TRUE(book.isNone());
    book.value = "own";
    EXPECT_FALSE(book.isNone());
    EXPECT_EQ(book.Get(), Text("own"));

    // Bound the way story nodes bind theirs: find the variable of the type or add it, then point to it.
    if (!bb.GetVariable("BookId", typeid(Text))) bb.AddVariable("BookId", typeid(Text), std::any(Text()));
    // The order of these three settings does not matter: the second parameter below sets its name
    // before its blackboard and is bound all the same.
    book.useBlackboard = true;
    book.SetBlackboard(&bb);
    book.name = "BookId";
    EXPECT_FALSE(book.isNone());
    // Once bound, the parameter reads the variable and no longer its own "own". A variable that
    // holds null still counts as bound, so isNone is false although Get gives null.
    EXPECT_EQ(book.Get(), Text());
    bb.SetValue<Text>("BookId", Text("b1"));
    EXPECT_EQ(book.Get(), Text("b1"));
    // Writing goes through to the blackboard, so other readers of the variable see "b2" as well.
    book.Set(Text("b2"));
    EXPECT_EQ(bb.GetValue<Text>("BookId"), Text("b2"));

    flow::BBParameter<float> index;
    index.useBlackboard = true;
    index.name = "ChapterIndex";
    index.SetBlackboard(&bb);
    EXPECT_EQ(index.Get(), 0.0f); // missing
    bb.AddVariable<int32_t>("ChapterIndex", 4);
    EXPECT_EQ(index.Get(), 4.0f); // found after the blackboard changed, converted
    ExpectLogged("");
    bb.AddVariable<engine::Vector2>("ChapterIndex", {1, 1}); // replaced by a type that does not convert
    EXPECT_TRUE(log.Contains("flow: variable 'ChapterIndex' changes type from int to Vector2"));
    EXPECT_EQ(index.Get(), 0.0f);
    // BookId and ChapterIndex: adding a variable under a name already taken replaces it and does
    // not make a second entry.
    EXPECT_EQ(bb.variables().size(), 2u);
    // Using the blackboard without naming a variable counts as none.
    index.name.clear();
    EXPECT_TRUE(index.isNone());
}

TEST_F(ValuesTest, GraphVariablesAndParametersComeFromTheFile) {
    const char* text = R"({"name": "vars",
        "variables": [{"name": "BookId", "type": "text", "value": "b9"},
                      {"name": "Tint", "type": "Color", "value": "#00FF00"},
                      {"name": "Count", "type": "int", "value": "many"}],
        "nodes": [{"id": "v", "class": "Test.ReadVariableNode", "settings": {"variable": {"name": "BookId"}}},
                  {"id": "own", "class": "Test.ReadVariableNode", "settings": {"variable": {"value": "mine"}}}]})";
    ExpectLogged("flow: graph 'vars': variable 'Count' (int): expected an integer; keeps its default");
    auto graph = flow::Graph::Create(LoadText(text), Context());
    EXPECT_EQ(graph->blackboard().GetValue<Text>("BookId"), Text("b9"));
    EXPECT_EQ(graph->blackboard().GetValue<engine::Color>("Tint"), engine::Color(0, 1, 0, 1));
    // The fallback of -1 would show up if the variable were missing. The 0 proves that it exists
    // with the default of its type, although its stored value was refused.
    EXPECT_EQ(graph->blackboard().GetValue<int32_t>("Count", -1), 0);
    auto* v = dynamic_cast<ReadVariableNode*>(graph->FindNode("v"));
    // The shape of the setting decides: one with a "name" is bound to the blackboard, one with
    // only a "value" keeps that value as its own.
    EXPECT_TRUE(v->variable.useBlackboard);
    EXPECT_EQ(v->variable.Get(), Text("b9"));
    auto* own = dynamic_cast<ReadVariableNode*>(graph->FindNode("own"));
    EXPECT_FALSE(own->variable.useBlackboard);
    EXPECT_EQ(own->variable.Get(), Text("mine"));
}

} // namespace
