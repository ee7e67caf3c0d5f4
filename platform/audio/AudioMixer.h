#pragma once
// A mixer: groups in a tree, each attenuated by an exposed parameter in decibels.
//
// A group's gain is the product, over the group and its parents, of DbToLinear(parameter); a group
// without a parameter counts 0 dB. Exposed parameters start at their default (0 dB unless given).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class AudioMixer;

class AudioMixerGroup {
public:
    std::string name;
    /// Exposed parameter that sets this group's attenuation ("" for none).
    std::string volumeParameter;
    AudioMixerGroup* parent = nullptr;
    AudioMixer* audioMixer = nullptr;
    /// Linear gain of the group and its parents.
    float gain() const;
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name) : name(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    std::string name;

    /// Adds a group under `parent` (the master group when null) attenuated by `volumeParameter`,
    /// exposed with `defaultDb` when not exposed yet. The mixer owns the group.
    AudioMixerGroup* AddGroup(const std::string& groupName, AudioMixerGroup* parent = nullptr,
                              const std::string& volumeParameter = "", float defaultDb = 0);
    AudioMixerGroup* master() { return &_master; }
    /// Groups whose path ("Master/Music") contains `subPath`.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath);

    /// Sets an exposed parameter in dB; false when no such parameter is exposed.
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;
    /// Returns the parameter to its default; false when not exposed.
    bool ClearFloat(const std::string& parameter);
    void ExposeParameter(const std::string& parameter, float defaultDb = 0);

private:
    struct Parameter {
        float value = 0;
        float defaultValue = 0;
    };
    friend class AudioMixerGroup;
    float Db(const std::string& parameter) const;
    AudioMixerGroup _master{"Master", "", nullptr, this};
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, Parameter> _parameters;
};

} // namespace audio
