/*
 * Keeps a tree of groups and a table of decibel parameters, and turns them into linear gains.
 * Groups hold only a parameter's name, so gain() looks the value up through the mixer on each call
 * and sees the latest SetFloat. The mixer owns the added groups, and the pointers it hands out
 * last as long as it does.
 */
#include "audio/AudioMixer.h"

#include "engine/Math.h"

namespace audio {

float AudioMixerGroup::gain() const {
    float g = 1;
    for (const AudioMixerGroup* grp = this; grp; grp = grp->parent) {
        if (!grp->volumeParameter.empty() && grp->audioMixer) {
            // Gains multiply where decibels would add: -6.02 dB on this group and on its parent
            // give about 0.5 x 0.5 = 0.25.
            g *= engine::Mathf::DbToLinear(grp->audioMixer->Db(grp->volumeParameter));
        }
    }
    return g;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName, AudioMixerGroup* parent,
                                      const std::string& volumeParameter, float defaultDb) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->name = groupName;
    g->parent = parent ? parent : &_master;
    g->volumeParameter = volumeParameter;
    g->audioMixer = this;
    // A parameter already exposed keeps its value and `defaultDb` is ignored, so several groups
    // can share one.
    if (!volumeParameter.empty() && !_parameters.count(volumeParameter)) ExposeParameter(volumeParameter, defaultDb);
    // Each group has its own allocation, so growth of the vector does not break parent pointers.
    _groups.push_back(std::move(g));
    return _groups.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) {
    std::vector<AudioMixerGroup*> out;
    // The match is a plain substring of the whole path: "Music" finds Master/Music and also
    // Master/Music/Drums below it.
    auto path = [](const AudioMixerGroup* g) {
        std::string p = g->name;
        for (const AudioMixerGroup* x = g->parent; x; x = x->parent) p = x->name + "/" + p;
        return p;
    };
    if (path(&_master).find(subPath) != std::string::npos) out.push_back(&_master);
    for (auto& g : _groups) {
        if (path(g.get()).find(subPath) != std::string::npos) out.push_back(g.get());
    }
    return out;
}

void AudioMixer::ExposeParameter(const std::string& parameter, float defaultDb) {
    // Exposing again overwrites the current value as well as the default.
    _parameters[parameter] = {defaultDb, defaultDb};
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second.value = db;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    db = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

float AudioMixer::Db(const std::string& parameter) const {
    auto it = _parameters.find(parameter);
    return it == _parameters.end() ? 0.0f : it->second.value;
}

} // namespace audio
