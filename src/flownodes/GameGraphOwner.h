#pragma once
// The owner of the game scene's graph: at its first frame it gives the start graph the book to play,
// its chapter and the content configuration ("BookId" the stored current book's id, "ChapterIndex"
// that book's stored current chapter, "Config"), then starts it; the sub-flow nodes hand the three on
// to the chapter graph and its sub-graphs. Graphs are the story graphs (StoryGraphs) made with the
// story node classes.
#include "content/config/ConfigData.h"
#include "flow/GraphOwner.h"
#include "nodeplayer/PlayerController.h"

#include <memory>
#include <string>

namespace Talewind::Game {

class GameGraphOwner : public flow::GraphOwner {
public:
    /// The start graph every book shares.
    static constexpr const char* kStartGraph = "game_start";

    GameGraphOwner();

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<PlayerController> player;
    /// The graph started; kStartGraph unless set.
    std::string startGraph = kStartGraph;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Talewind::Game
