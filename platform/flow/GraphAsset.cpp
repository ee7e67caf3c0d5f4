/*
 * Turns JSON into graph assets. A folder load goes file by file, a file load reads the text, the
 * text is parsed, and the parsed tree goes to a reader that fills the records of a new asset.
 * Input that cannot give a graph is refused as a whole, with a logged message and null. A bad
 * entry inside a usable graph is logged and left out, while a node of unknown class is kept and
 * marked. Nodes are read before connections, because connections are stored as indexes into the
 * node list.
 */
#include "flow/GraphAsset.h"

#include "base/JsonDepth.h"
#include "engine/Debug.h"
#include "flow/NodeRegistry.h"
#include "flow/TypeRegistry.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace flow {

namespace {

// The JSON library recurses once per level of nesting, so deeper text is refused before it is parsed.
constexpr int kMaxJsonDepth = 128;

// Walks the tree with its own stack rather than by recursion, so a very deep tree cannot exhaust
// the call stack here. The root counts as level 1 and only arrays and objects are tested against
// the limit: with limit 2, [[1]] passes although the number sits at level 3, while [[[]]] fails.
bool JsonNestsWithin(const Json& root, int limit) {
    std::vector<std::pair<const Json*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        auto [j, depth] = pending.back();
        pending.pop_back();
        if (!j->is_structured()) continue;
        if (depth > limit) return false;
        for (const Json& child : *j) pending.push_back({&child, depth + 1});
    }
    return true;
}

std::shared_ptr<const GraphAsset> Refuse(const std::string& message, std::vector<std::string>* errors) {
    engine::Debug::LogError(message);
    if (errors) errors->push_back(message);
    return nullptr;
}

} // namespace

class GraphAsset::Reader {
public:
    Reader(GraphAsset& asset, const NodeRegistry& registry, std::vector<std::string>* errors)
        : _asset(asset), _registry(registry), _errors(errors) {}

    void Read(const Json& root) {
        CheckFormat(root);
        ReadVariables(root);
        ReadNodes(root);
        ReadConnections(root);
    }

private:
    void Error(const std::string& text) {
        std::string message = "flow: graph '" + _asset._name + "': " + text;
        engine::Debug::LogError(message);
        if (_errors) _errors->push_back(message);
    }

    // The result points into the caller's tree and lives only as long as it. A key stored as JSON
    // null gives a non-null pointer to a null value, so callers that treat both alike also test
    // is_null.
    static const Json* Member(const Json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    static bool GetText(const Json& obj, const char* key, std::string& out) {
        const Json* j = Member(obj, key);
        if (!j || !j->is_string()) return false;
        out = j->get<std::string>();
        return true;
    }

    const Json* ArrayMember(const Json& root, const char* key) {
        const Json* j = Member(root, key);
        if (!j || j->is_null()) return nullptr;
        if (!j->is_array()) {
            Error(std::string("\"") + key + "\" is not a list; ignored");
            return nullptr;
        }
        return j;
    }

    void CheckFormat(const Json& root) {
        const Json* version = Member(root, "version");
        // A missing version is accepted. Only an integer matches, so 1.0 or "1" is reported too;
        // the report does not stop the read.
        if (version && !(version->is_number_integer() && version->get<int64_t>() == kFormatVersion)) {
            Error("format version " + version->dump() + " is not " + std::to_string(kFormatVersion) +
                  "; read as version " + std::to_string(kFormatVersion));
        }
    }

    void ReadVariables(const Json& root) {
        const Json* list = ArrayMember(root, "variables");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& v = (*list)[i];
            VariableRecord record;
            if (!v.is_object() || !GetText(v, "name", record.name) || !GetText(v, "type", record.type)) {
                Error("variable " + std::to_string(i) + " needs a text \"name\" and \"type\"; skipped");
                continue;
            }
            if (!TypeRegistry::Find(record.type)) {
                Error("variable '" + record.name + "' has an unknown type '" + record.type + "'; skipped");
                continue;
            }
            if (const Json* value = Member(v, "value")) record.value = *value;
            _asset._variables.push_back(std::move(record));
        }
    }

    void ReadNodes(const Json& root) {
        const Json* list = ArrayMember(root, "nodes");
        if (!list) return;
        _asset._nodes.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) ReadNode((*list)[i], i);
    }

    // index is the place in the file's list and serves only the message. Stored positions can
    // differ: when entry 1 of three is skipped, entry 2 is stored at position 1, and that position
    // is what _ids keeps.
    void ReadNode(const Json& n, size_t index) {
        NodeRecord record;
        if (!n.is_object() || !GetText(n, "id", record.id) || record.id.empty() ||
            !GetText(n, "class", record.className)) {
            Error("node " + std::to_string(index) + " needs a text \"id\" and \"class\"; skipped");
            return;
        }
        // The first node that was stored keeps the id. A node skipped earlier never claimed its
        // id, so a later one may still use it.
        if (_ids.count(record.id)) {
            Error("node id '" + record.id + "' is used twice; the second node is skipped");
            return;
        }
        if (!ReadObject(n, "settings", record.id, record.settings) || !ReadObject(n, "inputs", record.id, record.inputs)) {
            return;
        }
        // The record is kept despite the unknown class: its id still resolves, so connections to
        // it are not reported as dangling.
        if (!_registry.Contains(record.className)) {
            Error("unknown node class '" + record.className + "' (node '" + record.id + "')");
            record.known = false;
        }
        // Must come before the push: the size is then the record's future position, and its id has
        // not been moved away.
        _ids[record.id] = _asset._nodes.size();
        _asset._nodes.push_back(std::move(record));
    }

    // Returns true with out left as it was when the key is missing or null, so the record keeps
    // its empty object; false makes the caller drop the node.
    bool ReadObject(const Json& n, const char* key, const std::string& id, Json& out) {
        const Json* j = Member(n, key);
        if (!j || j->is_null()) return true;
        if (!j->is_object()) {
            Error("node '" + id + "': \"" + key + "\" is not an object; node skipped");
            return false;
        }
        out = *j;
        return true;
    }

    void ReadConnections(const Json& root) {
        const Json* list = ArrayMember(root, "connections");
        if (!list) return;
        _asset._connections.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) ReadConnection((*list)[i], i);
    }

    void ReadConnection(const Json& c, size_t index) {
        std::string from, to;
        ConnectionRecord record;
        if (!c.is_object() || !GetText(c, "from", from) || !GetText(c, "output", record.output) ||
            !GetText(c, "to", to) || !GetText(c, "input", record.input)) {
            Error("connection " + std::to_string(index) + " needs text \"from\", \"output\", \"to\" and \"input\"; skipped");
            return;
        }
        auto f = _ids.find(from);
        auto t = _ids.find(to);
        // A skipped node has no entry in _ids, so its connections end here as well. When both ends
        // are missing, the message names the from node.
        if (f == _ids.end() || t == _ids.end()) {
            Error("dangling connection " + from + "." + record.output + " -> " + to + "." + record.input + ": no node '" +
                  (f == _ids.end() ? from : to) + "'; skipped");
            return;
        }
        record.from = f->second;
        record.to = t->second;
        _asset._connections.push_back(std::move(record));
    }

    GraphAsset& _asset;
    const NodeRegistry& _registry;
    std::vector<std::string>* _errors;
    std::unordered_map<std::string, size_t> _ids;
};

std::shared_ptr<const GraphAsset> GraphAsset::Load(std::string_view text, std::string_view source,
                                                   const NodeRegistry* registry, std::vector<std::string>* errors) {
    std::string where = "flow: graph '" + std::string(source) + "'";
    if (!base::JsonTextNestsWithin(text, kMaxJsonDepth)) {
        return Refuse(where + " nests deeper than " + std::to_string(kMaxJsonDepth) + " levels", errors);
    }
    // With no callback and exceptions off, malformed text comes back as a discarded value instead
    // of throwing.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Refuse(where + " is not valid JSON", errors);
    return FromJson(root, source, registry, errors);
}

std::shared_ptr<const GraphAsset> GraphAsset::FromJson(const Json& root, std::string_view source,
                                                       const NodeRegistry* registry, std::vector<std::string>* errors) {
    std::string where = "flow: graph '" + std::string(source) + "'";
    if (!root.is_object()) return Refuse(where + " is not a JSON object", errors);
    // Needed besides the text check in Load, because a caller can pass in a tree that never went
    // through it.
    if (!JsonNestsWithin(root, kMaxJsonDepth)) {
        return Refuse(where + " nests deeper than " + std::to_string(kMaxJsonDepth) + " levels", errors);
    }
    auto asset = std::make_shared<GraphAsset>();
    auto name = root.find("name");
    // Must be set before the reader runs, as its messages are prefixed with this name. A name that
    // is not text falls back to source.
    asset->_name = name != root.end() && name->is_string() ? name->get<std::string>() : std::string(source);
    Reader(*asset, registry ? *registry : NodeRegistry::Default(), errors).Read(root);
    return asset;
}

std::shared_ptr<const GraphAsset> GraphAsset::LoadFile(const std::filesystem::path& path, const NodeRegistry* registry,
                                                       std::vector<std::string>* errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse("flow: graph file '" + path.string() + "' cannot be read", errors);
    std::ostringstream text;
    text << in.rdbuf();
    // The stem becomes the source: a file door.json without a name of its own gives a graph called
    // door.
    return Load(text.str(), path.stem().string(), registry, errors);
}

std::vector<std::shared_ptr<const GraphAsset>> GraphAsset::LoadFolder(const std::filesystem::path& folder,
                                                                      const NodeRegistry* registry,
                                                                      std::vector<std::string>* errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Errors go to ec instead of being thrown; one that ends the walk refuses the whole folder,
    // including files already found.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) {
        Refuse("flow: graph folder '" + folder.string() + "' cannot be read: " + ec.message(), errors);
        return {};
    }
    // Directory iteration has no defined order; sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<const GraphAsset>> graphs;
    for (const auto& file : files) {
        if (auto graph = LoadFile(file, registry, errors)) graphs.push_back(std::move(graph));
    }
    return graphs;
}

} // namespace flow
