#pragma once
// A flow graph as stored: immutable once loaded and shared by every instance made from it (Graph).
// The file format is described in this folder's README.md.
#include "flow/Values.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace flow {

class NodeRegistry;

class GraphAsset {
public:
    struct VariableRecord {
        std::string name;
        std::string type; // a registered type name
        Json value;       // null when the file gives none
    };
    struct NodeRecord {
        std::string id;
        std::string className;
        Json settings = Json::object();
        Json inputs = Json::object(); // stored values of value inputs by port name
        bool known = true;            // false: no such class in the registry; no node is made
    };
    struct ConnectionRecord {
        size_t from = 0; // index into nodes()
        std::string output;
        size_t to = 0;
        std::string input;
    };

    /// Reads a graph file's text. `source` names it in messages (a path or asset name) and is the
    /// graph's name when the file has none. Problems that leave a usable graph are logged as errors
    /// (prefixed "flow: graph '<name>': ") and appended to `errors` when given; text that is not a JSON
    /// object gives nullptr. Class names are checked against `registry` (the default when null).
    static std::shared_ptr<const GraphAsset> Load(std::string_view text, std::string_view source,
                                                  const NodeRegistry* registry = nullptr,
                                                  std::vector<std::string>* errors = nullptr);
    static std::shared_ptr<const GraphAsset> FromJson(const Json& root, std::string_view source,
                                                      const NodeRegistry* registry = nullptr,
                                                      std::vector<std::string>* errors = nullptr);
    /// Reads a graph file; a missing or unreadable file is logged and gives nullptr.
    static std::shared_ptr<const GraphAsset> LoadFile(const std::filesystem::path& path,
                                                      const NodeRegistry* registry = nullptr,
                                                      std::vector<std::string>* errors = nullptr);

    /// Reads every "*.json" file of a folder (not its subfolders), in file-name order; files that do
    /// not load are logged and left out. A missing folder is logged and gives none.
    static std::vector<std::shared_ptr<const GraphAsset>> LoadFolder(const std::filesystem::path& folder,
                                                                     const NodeRegistry* registry = nullptr,
                                                                     std::vector<std::string>* errors = nullptr);

    /// The graph's asset name.
    const std::string& name() const { return _name; }
    const std::vector<VariableRecord>& variables() const { return _variables; }
    /// Nodes in file order (searches over a graph's nodes take the first match in this order).
    const std::vector<NodeRecord>& nodes() const { return _nodes; }
    const std::vector<ConnectionRecord>& connections() const { return _connections; }

    static constexpr int kFormatVersion = 1;

private:
    class Reader;
    std::string _name;
    std::vector<VariableRecord> _variables;
    std::vector<NodeRecord> _nodes;
    std::vector<ConnectionRecord> _connections;
};

} // namespace flow
