/*
 * Lets tests check the order of callbacks across several objects as one sequence, since all probes
 * write to the same list.
 */
#pragma once
// A component that records its callbacks as "name.Callback" lines in a shared journal.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace enginetest {

// The static inside an inline function is shared by all files that include this header, and it
// keeps its lines until a test clears it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public engine::Component {
public:
    explicit Probe(std::string label = "") : label(std::move(label)) {}
    std::string label;
    int updates = 0;

protected:
    // Without a label, the object's name at the time of the call is used.
    void Note(const char* what) { Journal().push_back((label.empty() ? gameObject()->name : label) + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

} // namespace enginetest
