#pragma once
// The content check of a node book, as its tests and authors run it on the game's data: every graph
// of the book (the resources flows/BOOK/*.json: chapters, their sub-graphs, cutscene graphs) read
// against the story node registry; every block id a node stores in its chapter's table in every
// language the chapter lists; every character, location, music, sound and cutscene key a node stores
// (and every one the book configures) resolving through the configuration to a template of the built
// catalogue; a race branch's races among its character's template's races; every chapter's graph
// present. A graph's chapter is the chapter whose graph it is or
// names (a sub-graph); a graph no chapter names (a cutscene's) reads the tables of the chapters that
// play a cutscene. Each problem names the graph, the node and the key.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nodebooks {

struct BookProblem {
    std::string graph;
    std::string node;
    std::string key;
    std::string what;

    /// "GRAPH: node NODE: KEY: WHAT".
    std::string ToString() const;
};

struct BookCheck {
    /// The graphs read, by name.
    std::vector<std::string> graphs;
    /// How many nodes of each class the graphs hold (unknown classes included).
    std::map<std::string, int> classes;
    /// The chapters each graph plays in.
    std::map<std::string, std::set<int>> chapters;
    /// How many stored keys `content_tool graph-fields` checked, by pick-list attribute (and "races").
    std::map<std::string, int> fields;
    std::vector<BookProblem> problems;

    /// One problem a line.
    std::string ProblemText() const;
};

/// Checks the book `bookId` of the configuration under the current data path (the race branch's races
/// against the races of its character's template too, which `fields` counts as "races") (resources
/// content/ConfigData) against the catalogue file `catalogue`.
BookCheck CheckNodeBook(const std::string& bookId, const std::filesystem::path& catalogue);

/// Runs `contentTool --data DATA graph-fields GRAPH --book BOOK --chapter N --catalogue CATALOGUE` for
/// each graph of `check` in each chapter it plays in, and adds a problem for every field whose stored key
/// the list it offers lacks (emotions, dresses, layers, characters, variables, ...), or a run that fails.
void CheckGraphFields(BookCheck& check, const std::string& bookId, const std::filesystem::path& contentTool,
                      const std::filesystem::path& dataPath, const std::filesystem::path& catalogue);

/// The registry's story node classes (those under the story namespace), sorted.
std::vector<std::string> StoryNodeClasses();

} // namespace nodebooks
