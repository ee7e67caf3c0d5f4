#include "anim/Animator.h"

#include "anim/PropertyBindings.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace anim {

namespace {

// The animators that play, advanced in the Tweens phase in the order they were enabled.
struct Players {
    std::vector<engine::ObjectRef<Animator>> list;
    int hook = 0;
};

Players& P() {
    static Players* players = new Players;
    return *players;
}

void AdvanceAll() {
    auto list = P().list;
    float dt = engine::Time::deltaTime();
    for (auto& ref : list) {
        Animator* a = ref.Get();
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
    std::erase_if(P().list, [](const engine::ObjectRef<Animator>& r) { return !r; });
}

constexpr int kMaxLoopsPerFrame = 64; // bounds event firing when a frame spans many loops

} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int32_t h = StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _targets.clear();
    Rebind();
}

int Animator::layerCount() const { return _controller ? static_cast<int>(_controller->layers.size()) : 0; }

void Animator::OnEnable() {
    Rebind();
    auto& p = P();
    if (!p.hook) p.hook = engine::Application::AddPhaseHook(engine::FramePhase::Tweens, AdvanceAll);
    p.list.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase_if(P().list, [this](const engine::ObjectRef<Animator>& r) { return !r || r.Get() == this; });
}

void Animator::Rebind() {
    _layers.clear();
    _values.clear();
    EnsureLayers();
}

void Animator::EnsureLayers() {
    if (!_controller) return;
    if (_layers.size() != _controller->layers.size()) {
        _layers.assign(_controller->layers.size(), Layer{});
        for (size_t i = 0; i < _layers.size(); ++i) {
            _layers[i].state = _controller->layers[i].defaultState;
            _layers[i].weight = _controller->layers[i].weight;
        }
    }
    if (_values.size() != _controller->parameters.size()) {
        _values.assign(_controller->parameters.size(), Value{});
        for (size_t i = 0; i < _values.size(); ++i) {
            const auto& p = _controller->parameters[i];
            _values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
        }
    }
}

const AnimatorLayer* Animator::LayerData(int layer) const {
    if (!_controller || layer < 0 || static_cast<size_t>(layer) >= _controller->layers.size()) return nullptr;
    return &_controller->layers[static_cast<size_t>(layer)];
}

bool Animator::Resolve(int32_t hash, int& layer, int& state) const {
    if (!_controller) return false;
    if (layer >= 0) {
        const AnimatorLayer* data = LayerData(layer);
        state = data ? data->FindState(hash) : -1;
        return state >= 0;
    }
    for (size_t i = 0; i < _controller->layers.size(); ++i) {
        state = _controller->layers[i].FindState(hash);
        if (state >= 0) {
            layer = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void Animator::Request(int32_t hash, int layer, bool fade, float time, float duration, std::string_view nameForLog) {
    EnsureLayers();
    int state = -1;
    if (!Resolve(hash, layer, state)) {
        std::string what = nameForLog.empty() ? std::to_string(hash) : std::string(nameForLog);
        engine::Debug::LogWarning("[Animator] " + name + ": state '" + what + "' could not be found");
        return;
    }
    Layer& l = _layers[static_cast<size_t>(layer)];
    l.hasRequest = true;
    l.requestFade = fade;
    l.requestState = state;
    l.requestTime = time;
    l.requestDuration = duration;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Request(StringToHash(state), layer, false, normalizedTime, 0, state);
}
void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    Request(stateHash, layer, false, normalizedTime, 0, {});
}
void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    Request(StringToHash(state), layer, true, normalizedTimeOffset, normalizedTransitionDuration, state);
}
void Animator::CrossFade(int32_t stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    Request(stateHash, layer, true, normalizedTimeOffset, normalizedTransitionDuration, {});
}

void Animator::ApplyRequest(size_t index) {
    Layer& l = _layers[index];
    if (!l.hasRequest) return;
    l.hasRequest = false;
    const AnimatorState& target = _controller->layers[index].states[static_cast<size_t>(l.requestState)];
    double length = LengthOf(target);
    if (l.requestFade) {
        bool already = l.next >= 0 ? l.next == l.requestState : l.state == l.requestState;
        if (already) return;
        double seconds = static_cast<double>(std::max(0.0f, l.requestDuration)) * length;
        double offset = std::isfinite(l.requestTime) ? l.requestTime * length : 0.0;
        if (seconds <= 0) {
            l.state = l.requestState;
            l.time = offset;
            l.next = -1;
            return;
        }
        l.next = l.requestState;
        l.nextTime = offset;
        l.fadeElapsed = 0;
        l.fadeDuration = seconds;
        return;
    }
    bool same = l.next < 0 && l.state == l.requestState;
    double time = std::isfinite(l.requestTime) ? l.requestTime * length : (same ? l.time : 0.0);
    l.state = l.requestState;
    l.time = time;
    l.next = -1;
}

const Animator::Value* Animator::Param(std::string_view n, ParameterType type, bool set) const {
    return const_cast<Animator*>(this)->Param(n, type, set);
}

Animator::Value* Animator::Param(std::string_view n, ParameterType type, bool set) {
    EnsureLayers();
    int i = _controller ? _controller->FindParameter(n) : -1;
    if (i < 0 || _controller->parameters[static_cast<size_t>(i)].type != type) {
        engine::Debug::LogWarning("[Animator] " + name + ": parameter '" + std::string(n) + "' does not exist" +
                                  (set ? "" : " (read as its default)"));
        return nullptr;
    }
    return &_values[static_cast<size_t>(i)];
}

void Animator::SetTrigger(std::string_view n) {
    if (Value* v = Param(n, ParameterType::Trigger, true)) v->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Value* v = Param(n, ParameterType::Trigger, true)) v->b = false;
}
void Animator::SetBool(std::string_view n, bool value) {
    if (Value* v = Param(n, ParameterType::Bool, true)) v->b = value;
}
bool Animator::GetBool(std::string_view n) const {
    const Value* v = Param(n, ParameterType::Bool, false);
    return v && v->b;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (Value* v = Param(n, ParameterType::Float, true)) v->f = value;
}
float Animator::GetFloat(std::string_view n) const {
    const Value* v = Param(n, ParameterType::Float, false);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int32_t value) {
    if (Value* v = Param(n, ParameterType::Int, true)) v->i = value;
}
int32_t Animator::GetInteger(std::string_view n) const {
    const Value* v = Param(n, ParameterType::Int, false);
    return v ? v->i : 0;
}

double Animator::LengthOf(const AnimatorState& state) const {
    const AnimationClip* clip = _controller->ClipOf(state);
    return clip ? clip->length : 1.0;
}

double Animator::StateSpeed(const AnimatorState& state) const {
    double s = state.speed;
    if (!state.speedParameter.empty()) {
        int i = _controller->FindParameter(state.speedParameter);
        if (i >= 0) s *= _values[static_cast<size_t>(i)].f;
    }
    return s;
}

AnimatorStateInfo Animator::InfoOf(size_t layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!_controller || state < 0) return info;
    const AnimatorLayer& data = _controller->layers[layer];
    const AnimatorState& s = data.states[static_cast<size_t>(state)];
    const AnimationClip* clip = _controller->ClipOf(s);
    double length = LengthOf(s);
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = static_cast<float>(length);
    info.normalizedTime = length > 0 ? static_cast<float>(time / length) : (time > 0 ? 1.0f : 0.0f);
    info.speed = static_cast<float>(StateSpeed(s));
    info.loop = clip && clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!LayerData(layer) || static_cast<size_t>(layer) >= _layers.size()) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return InfoOf(static_cast<size_t>(layer), l.state, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return InfoOf(static_cast<size_t>(layer), l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return LayerData(layer) && static_cast<size_t>(layer) < _layers.size() && _layers[static_cast<size_t>(layer)].next >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!LayerData(layer) || static_cast<size_t>(layer) >= _layers.size()) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    const AnimationClip* clip = _controller->ClipOf(LayerData(layer)->states[static_cast<size_t>(l.state)]);
    if (!clip) return {};
    float w = l.next >= 0 && l.fadeDuration > 0 ? static_cast<float>(1 - l.fadeElapsed / l.fadeDuration) : 1.0f;
    return {{clip, w}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    const AnimationClip* clip = _controller->ClipOf(LayerData(layer)->states[static_cast<size_t>(l.next)]);
    if (!clip) return {};
    return {{clip, static_cast<float>(l.fadeElapsed / l.fadeDuration)}};
}

float Animator::GetLayerWeight(int layer) const {
    return static_cast<size_t>(layer) < _layers.size() && layer >= 0 ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureLayers();
    if (layer > 0 && static_cast<size_t>(layer) < _layers.size()) _layers[static_cast<size_t>(layer)].weight = weight;
}

void Animator::Advance(float deltaSeconds) {
    if (!_controller) return;
    EnsureLayers();
    double dt = static_cast<double>(deltaSeconds) * speed;
    for (size_t i = 0; i < _layers.size(); ++i) {
        ApplyRequest(i);
        Step(i, dt);
    }
    std::vector<std::vector<Sample>> samples(_layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) SampleLayer(i, samples[i]);
    ApplySamples(samples);
}

void Animator::Step(size_t index, double dt) {
    Layer& l = _layers[index];
    const AnimatorLayer& data = _controller->layers[index];
    const AnimatorState& current = data.states[static_cast<size_t>(l.state)];
    double from = l.time;
    l.time += dt * StateSpeed(current);
    FireEvents(current, from, l.time);
    if (l.next >= 0) {
        const AnimatorState& next = data.states[static_cast<size_t>(l.next)];
        double nextFrom = l.nextTime;
        l.nextTime += dt * StateSpeed(next);
        FireEvents(next, nextFrom, l.nextTime);
        l.fadeElapsed += std::fabs(dt);
        if (l.fadeElapsed >= l.fadeDuration) {
            l.state = l.next;
            l.time = l.nextTime;
            l.next = -1;
        }
        return;
    }
    CheckTransitions(index);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int i = _controller->FindParameter(c.parameter);
        if (i < 0) return false;
        const AnimatorParameter& p = _controller->parameters[static_cast<size_t>(i)];
        const Value& v = _values[static_cast<size_t>(i)];
        double number = p.type == ParameterType::Float ? v.f : v.i;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If: ok = v.b; break;
        case ConditionMode::IfNot: ok = !v.b; break;
        case ConditionMode::Greater: ok = number > c.threshold; break;
        case ConditionMode::Less: ok = number < c.threshold; break;
        case ConditionMode::Equals: ok = p.type == ParameterType::Int && v.i == static_cast<int32_t>(c.threshold); break;
        case ConditionMode::NotEqual: ok = p.type == ParameterType::Int && v.i != static_cast<int32_t>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::CheckTransitions(size_t index) {
    Layer& l = _layers[index];
    const AnimatorLayer& data = _controller->layers[index];
    float normalized = GetCurrentAnimatorStateInfo(static_cast<int>(index)).normalizedTime;
    // Transitions from any state come first.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : data.transitions) {
            bool fromAny = t.from < 0;
            if ((pass == 0) != fromAny) continue;
            if (!fromAny && t.from != l.state) continue;
            if (fromAny && t.to == l.state) continue;
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (t.conditions.empty() && !t.hasExitTime) continue;
            if (!ConditionsHold(t)) continue;
            StartTransition(index, t);
            return;
        }
    }
}

void Animator::StartTransition(size_t index, const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        int i = _controller->FindParameter(c.parameter);
        if (i >= 0 && _controller->parameters[static_cast<size_t>(i)].type == ParameterType::Trigger) {
            _values[static_cast<size_t>(i)].b = false;
        }
    }
    Layer& l = _layers[index];
    const AnimatorLayer& data = _controller->layers[index];
    const AnimatorState& source = data.states[static_cast<size_t>(l.state)];
    const AnimatorState& target = data.states[static_cast<size_t>(t.to)];
    double seconds = t.fixedDuration ? t.duration : t.duration * LengthOf(source);
    double offset = t.offset * LengthOf(target);
    if (seconds <= 0) {
        l.state = t.to;
        l.time = offset;
        return;
    }
    l.next = t.to;
    l.nextTime = offset;
    l.fadeElapsed = 0;
    l.fadeDuration = seconds;
}

void Animator::FireEvents(const AnimatorState& state, double from, double to) {
    const AnimationClip* clip = _controller->ClipOf(state);
    if (!clip || clip->events.empty() || to <= from) return;
    auto passed = [from, to](double t) { return (t > from || (from == 0 && t == 0)) && t <= to; };
    if (!clip->loop || clip->length <= 0) {
        for (const AnimationEvent& e : clip->events) {
            if (passed(e.time)) Fire(e);
        }
        return;
    }
    double length = clip->length;
    auto first = static_cast<int64_t>(std::floor(from / length));
    auto last = static_cast<int64_t>(std::floor(to / length));
    last = std::min(last, first + kMaxLoopsPerFrame);
    for (int64_t cycle = first; cycle <= last; ++cycle) {
        for (const AnimationEvent& e : clip->events) {
            if (passed(static_cast<double>(cycle) * length + e.time)) Fire(e);
        }
    }
}

void Animator::Fire(const AnimationEvent& e) {
    try {
        eventFired.Invoke(e);
        for (auto* receiver : gameObject()->GetComponents<IAnimationEventReceiver>()) receiver->OnAnimationEvent(e);
    } catch (const std::exception& ex) {
        engine::Debug::LogException(ex);
    }
}

engine::GameObject* Animator::Target(const std::string& path) {
    if (path.empty()) return gameObject();
    auto it = _targets.find(path);
    if (it != _targets.end() && it->second) return it->second.Get();
    engine::Transform* found = transform()->Find(path);
    engine::GameObject* go = found ? found->gameObject() : nullptr;
    _targets[path] = go;
    return go;
}

void Animator::SampleState(const AnimatorState& state, double time, float weight, std::vector<Sample>& out) {
    const AnimationClip* clip = _controller->ClipOf(state);
    if (!clip || weight <= 0) return;
    double t = time;
    if (clip->length > 0) t = clip->loop ? std::fmod(std::max(0.0, time), static_cast<double>(clip->length))
                                         : std::clamp(time, 0.0, static_cast<double>(clip->length));
    for (const AnimationTrack& track : clip->tracks) {
        engine::GameObject* target = Target(track.path);
        if (!target) continue;
        out.push_back({target, &track.property, track.curve.Evaluate(static_cast<float>(t)), weight});
    }
}

void Animator::SampleLayer(size_t index, std::vector<Sample>& out) {
    const Layer& l = _layers[index];
    const AnimatorLayer& data = _controller->layers[index];
    float w = l.next >= 0 && l.fadeDuration > 0 ? static_cast<float>(l.fadeElapsed / l.fadeDuration) : 0.0f;
    SampleState(data.states[static_cast<size_t>(l.state)], l.time, 1 - w, out);
    if (l.next >= 0) SampleState(data.states[static_cast<size_t>(l.next)], l.nextTime, w, out);
}

void Animator::ApplySamples(std::vector<std::vector<Sample>>& layers) {
    using Key = std::pair<engine::GameObject*, std::string>;
    std::map<Key, float> result;
    for (size_t i = 0; i < layers.size(); ++i) {
        // Within a layer: the weighted mix of the clips, filled up with the object's own value.
        std::map<Key, std::pair<float, float>> mix;
        for (const Sample& s : layers[i]) {
            auto& m = mix[{s.target, *s.property}];
            m.first += s.value * s.weight;
            m.second += s.weight;
        }
        float layerWeight = i == 0 ? 1.0f : _layers[i].weight;
        for (auto& [key, m] : mix) {
            float base = 0;
            auto found = result.find(key);
            if (found != result.end()) {
                base = found->second;
            } else if (!PropertyBindings::Get(*key.first, key.second, base)) {
                base = m.second > 0 ? m.first / m.second : 0;
            }
            float value = m.first + base * std::max(0.0f, 1 - m.second);
            result[key] = base + (value - base) * layerWeight;
        }
    }
    for (auto& [key, value] : result) {
        if (PropertyBindings::Set(*key.first, key.second, value)) continue;
        std::string what = key.first->name + "." + key.second;
        if (std::find(_warned.begin(), _warned.end(), what) != _warned.end()) continue; // once each
        _warned.push_back(what);
        engine::Debug::LogWarning("[Animator] " + name + ": no property '" + key.second + "' on " + key.first->name);
    }
}

} // namespace anim
