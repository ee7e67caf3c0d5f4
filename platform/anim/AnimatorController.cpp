/*
 * Turns the JSON form of a controller into an AnimatorController and answers lookups on the
 * result. The file and resource loaders read text and hand it to FromJsonText, which parses it and
 * passes the JSON to FromJson; there the helpers fill one controller in the order parameters,
 * clips, layers. Clip and state names become indices during this, so a wrong name fails the load
 * rather than playback. The helpers report a problem by throwing BadController, and FromJson turns
 * that into an empty result plus a text.
 */
#include "anim/AnimatorController.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace anim {

using nlohmann::json;

namespace {

struct BadController : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T Field(const json& j, const char* key, T fallback) {
    // find gives end() on a value that is not an object too, so a list element such as 5 reads as
    // if all its fields were absent.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        throw BadController(std::string("field '") + key + "' has the wrong type");
    }
}

const json& List(const json& j, const char* key) {
    // Static because a reference to it is returned: callers loop over the result after List has
    // returned, and a local array would be gone by then.
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw BadController(std::string("field '") + key + "' is not a list");
    return *it;
}

ParameterType ParseType(const std::string& text) {
    if (text == "Float") return ParameterType::Float;
    if (text == "Int") return ParameterType::Int;
    if (text == "Bool") return ParameterType::Bool;
    if (text == "Trigger") return ParameterType::Trigger;
    throw BadController("unknown parameter type '" + text + "'");
}

ConditionMode ParseMode(const std::string& text) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
        {"Less", ConditionMode::Less},       {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};
    for (auto& [name, mode] : modes) {
        if (text == name) return mode;
    }
    throw BadController("unknown condition mode '" + text + "'");
}

AnimationClip ParseClip(const json& j) {
    AnimationClip clip;
    clip.name = Field<std::string>(j, "name", "");
    clip.loop = Field<bool>(j, "loop", false);
    float last = 0;
    for (const json& t : List(j, "tracks")) {
        AnimationTrack track;
        track.path = Field<std::string>(t, "path", "");
        track.property = Field<std::string>(t, "property", "");
        auto keys = t.find("keys");
        auto curve = engine::AnimationCurve::FromJson(keys == t.end() ? json::array() : *keys);
        if (!curve) throw BadController("track '" + track.property + "' of clip '" + clip.name + "' has bad keys");
        track.curve = *curve;
        if (!track.curve.keys().empty()) last = std::max(last, track.curve.keys().back().time);
        clip.tracks.push_back(std::move(track));
    }
    for (const json& e : List(j, "events")) {
        AnimationEvent ev;
        ev.time = Field<float>(e, "time", 0);
        ev.functionName = Field<std::string>(e, "function", "");
        ev.stringParameter = Field<std::string>(e, "string", "");
        ev.floatParameter = Field<float>(e, "float", 0);
        ev.intParameter = Field<int32_t>(e, "int", 0);
        last = std::max(last, ev.time);
        clip.events.push_back(std::move(ev));
    }
    // Stable, so events at equal times keep their order in the JSON.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // An explicit length wins even when keys or events lie beyond it. Without one, keys ending at
    // 0.5 and an event at 0.8 give last = 0.8; a clip with neither gets 0. A negative length
    // becomes 0.
    clip.length = std::max(0.0f, Field<float>(j, "length", last));
    return clip;
}

int StateIndex(const AnimatorLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) return static_cast<int>(i);
    }
    throw BadController("layer '" + layer.name + "' has no state '" + name + "'");
}

AnimatorTransition ParseTransition(const json& j, const AnimatorLayer& layer, const AnimatorController& c) {
    AnimatorTransition t;
    std::string from = Field<std::string>(j, "from", "Any");
    // -1 stands for any state. The two words are tested before the state names, so a state called
    // "Any" can't be picked as a source by its name.
    t.from = (from == "Any" || from == "*") ? -1 : StateIndex(layer, from);
    t.to = StateIndex(layer, Field<std::string>(j, "to", ""));
    t.duration = std::max(0.0f, Field<float>(j, "duration", 0));
    t.fixedDuration = Field<bool>(j, "fixedDuration", true);
    t.hasExitTime = Field<bool>(j, "hasExitTime", false);
    t.exitTime = Field<float>(j, "exitTime", 1);
    t.offset = Field<float>(j, "offset", 0);
    for (const json& cj : List(j, "conditions")) {
        AnimatorCondition cond;
        cond.parameter = Field<std::string>(cj, "parameter", "");
        // Checked at load, because the condition keeps the parameter's name and not an index.
        if (c.FindParameter(cond.parameter) < 0) throw BadController("condition on unknown parameter '" + cond.parameter + "'");
        cond.mode = ParseMode(Field<std::string>(cj, "mode", "If"));
        cond.threshold = Field<float>(cj, "threshold", 0);
        t.conditions.push_back(std::move(cond));
    }
    return t;
}

AnimatorLayer ParseLayer(const json& j, const AnimatorController& c, size_t index) {
    AnimatorLayer layer;
    layer.name = Field<std::string>(j, "name", index == 0 ? "Base Layer" : "Layer " + std::to_string(index));
    // The first layer's weight is fixed at 1 and a "weight" given for it is ignored; later layers
    // take theirs as written, without clamping.
    layer.weight = index == 0 ? 1.0f : Field<float>(j, "weight", 1);
    for (const json& sj : List(j, "states")) {
        AnimatorState s;
        s.name = Field<std::string>(sj, "name", "");
        s.nameHash = StringToHash(s.name);
        // For state "Idle" in layer "Base Layer" the text hashed is "Base Layer.Idle", so
        // layer.name has to be set before the states are read.
        s.fullPathHash = StringToHash(layer.name + "." + s.name);
        std::string clipName = Field<std::string>(sj, "clip", "");
        // There is no break: of several clips with the same name the last one wins. Without a
        // match clip stays at -1, which the check below accepts only when the state names no clip.
        for (size_t k = 0; k < c.clips.size(); ++k) {
            if (c.clips[k].name == clipName) s.clip = static_cast<int>(k);
        }
        if (!clipName.empty() && s.clip < 0) throw BadController("state '" + s.name + "' names unknown clip '" + clipName + "'");
        s.speed = Field<float>(sj, "speed", 1);
        s.speedParameter = Field<std::string>(sj, "speedParameter", "");
        layer.states.push_back(std::move(s));
    }
    std::string def = Field<std::string>(j, "defaultState", "");
    // Index 0 is taken even when the layer has no states; FromJson rejects such a layer
    // afterwards.
    layer.defaultState = def.empty() ? 0 : StateIndex(layer, def);
    // Read after the states, because a transition looks up both its ends by name in layer.states.
    for (const json& tj : List(j, "transitions")) layer.transitions.push_back(ParseTransition(tj, layer, c));
    return layer;
}

} // namespace

int32_t StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    // unsigned char keeps bytes above 127 from being sign-extended into the upper bits, and the
    // uint32_t product wraps modulo 2^32, as the hash needs.
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

int AnimatorLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Null for a state without a clip and for an index out of range. The pointer goes into clips, so
// it becomes invalid with the controller or when clips is resized.
const AnimationClip* AnimatorController::ClipOf(const AnimatorState& state) const {
    if (state.clip < 0 || static_cast<size_t>(state.clip) >= clips.size()) return nullptr;
    return &clips[static_cast<size_t>(state.clip)];
}

int AnimatorController::FindParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == n) return static_cast<int>(i);
    }
    return -1;
}

std::optional<AnimatorController> AnimatorController::FromJson(const json& j) {
    std::string error;
    auto c = FromJson(j, error);
    if (!c) engine::Debug::LogWarning("[Animator] invalid controller: " + error);
    return c;
}

std::optional<AnimatorController> AnimatorController::FromJson(const json& j, std::string& error) {
    try {
        if (!j.is_object()) throw BadController("not an object");
        AnimatorController c;
        c.name = Field<std::string>(j, "name", "");
        for (const json& pj : List(j, "parameters")) {
            AnimatorParameter p;
            p.name = Field<std::string>(pj, "name", "");
            p.nameHash = StringToHash(p.name);
            p.type = ParseType(Field<std::string>(pj, "type", "Float"));
            // Only the default that fits the type is read; a Trigger has none, so one given for it
            // is ignored without an error.
            if (p.type == ParameterType::Float) p.defaultFloat = Field<float>(pj, "default", 0);
            if (p.type == ParameterType::Int) p.defaultInt = Field<int32_t>(pj, "default", 0);
            if (p.type == ParameterType::Bool) p.defaultBool = Field<bool>(pj, "default", false);
            c.parameters.push_back(std::move(p));
        }
        for (const json& cj : List(j, "clips")) c.clips.push_back(ParseClip(cj));
        // Layers come last: ParseLayer searches c.clips for the states' clips and c.parameters for
        // the conditions, and both must be complete by then.
        const json& layers = List(j, "layers");
        for (size_t i = 0; i < layers.size(); ++i) c.layers.push_back(ParseLayer(layers[i], c, i));
        for (auto& layer : c.layers) {
            if (layer.states.empty()) throw BadController("layer '" + layer.name + "' has no states");
        }
        return c;
    } catch (const std::exception& e) {
        // The handler takes std::exception and not just BadController, so an exception of the JSON
        // library ends as an error text too. The half-built controller is dropped.
        error = e.what();
        return std::nullopt;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::FromJsonText(std::string_view text, std::string& error) {
    // The false turns off parse exceptions: broken text yields a discarded value instead, which is
    // tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    auto c = FromJson(j, error);
    // Non-const, so the caller can still change the controller before sharing it, as
    // DecodeController does with an empty name.
    return c ? std::make_shared<AnimatorController>(std::move(*c)) : nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJsonText(std::string_view text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Debug::LogWarning("[Animator] invalid controller: not JSON");
        return nullptr;
    }
    auto c = FromJson(j);
    return c ? std::make_shared<const AnimatorController>(std::move(*c)) : nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("[Animator] can't read controller " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str());
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadResource(std::string_view path) {
    auto asset = engine::Resources::Load(path);
    if (!asset) {
        engine::Debug::LogWarning("[Animator] no controller resource " + std::string(path));
        return nullptr;
    }
    return FromJsonText(asset->text);
}

} // namespace anim
