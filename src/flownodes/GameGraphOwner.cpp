/*
 * Sets up the graph owner in three steps: the constructor supplies the node registry and the graph
 * resolver, Awake checks the scene references, and Start fills the graph's variables from the save
 * before it starts the graph.
 */
#include "flownodes/GameGraphOwner.h"

#include "foundation/utilities/Assert.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/GraphEntryNodes.h"
#include "flownodes/StoryGraphs.h"

namespace Talewind::Game {

namespace FlowNodes = NodeEditor::FlowNodes;

GameGraphOwner::GameGraphOwner() {
    // Start calls StartGraph itself, once the variables and graphAsset are set.
    startOnEnable = false;
    SetRegistry(&FlowNodes::FlowNodeRegistry());
    SetResolver(FlowNodes::StoryGraphs::Resolver());
}

void GameGraphOwner::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, player);
    ASSERT_IS_SCENE_OBJECT(name, player);
}

void GameGraphOwner::Start() {
    SaveBooks& books = player->Books();
    const Books::Book::Item book = books.currentBookItem;
    SetVariable<flow::Text>("BookId", book.id);
    SetVariable<int32_t>("ChapterIndex", books.GetBookInfo(book).currentChapterIndex);
    SetVariable<FlowNodes::ConfigPtr>("Config", config);
    graphAsset = FlowNodes::StoryGraphs::Find(startGraph);
    StartGraph();
}

} // namespace Talewind::Game
