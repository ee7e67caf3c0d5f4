#pragma once
// Plays animations on numbered tracks: each track has a current entry, entries queued after it, and an
// entry it is mixing from during a cross-fade. Higher tracks are applied over lower ones.
#include "skeleton/Animation.h"

#include "engine/Event.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skeleton {

class SkeletonData;

/// Cross-fade durations between pairs of animations, with a default.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
    float defaultMix = 0;
    void SetMix(const std::string& from, const std::string& to, float duration);
    float GetMix(const Animation& from, const Animation& to) const;
    const SkeletonData& skeletonData() const { return *_data; }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::map<std::pair<std::string, std::string>, float> _mixes;
};

class TrackEntry {
public:
    std::shared_ptr<const Animation> animation;
    int trackIndex = 0;
    bool loop = false;
    float delay = 0;         // seconds before it starts, once it is current
    float trackTime = 0;     // seconds since it started
    float trackLast = -1;    // trackTime at the last apply
    float timeScale = 1;
    float alpha = 1;
    float mixDuration = 0;
    float mixTime = 0;
    bool holdPrevious = false;
    std::shared_ptr<TrackEntry> mixingFrom;
    std::shared_ptr<TrackEntry> next;

    /// Animation time for the current track time (wrapped when looping, held at the end otherwise).
    float AnimationTime() const;
    bool IsComplete() const { return animation && trackTime >= animation->duration(); }

    engine::Event<TrackEntry&> Start, Interrupt, End, Complete;
    engine::Event<TrackEntry&, const Event&> EventFired;

private:
    friend class AnimationState;
    int _completedLoops = 0;
    bool _started = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);

    AnimationStateData& data() const { return *_data; }
    float timeScale = 1;

    /// Plays `name` at once on `track`, cross-fading from what played there. nullptr (and no change)
    /// when the animation is unknown.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop);
    /// Queues `name` after the track's last entry. A delay <= 0 starts it that many seconds before
    /// the previous entry's end (minus the mix duration); a positive delay counts from that entry's start.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    /// Fades the track out to the setup pose over mixDuration.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    size_t trackCount() const { return _tracks.size(); }

    void Update(float delta);
    /// Poses the skeleton from every track; false when no track applied anything.
    bool Apply(Skeleton& skeleton);

    engine::Event<TrackEntry&> Start, Interrupt, End, Complete;
    engine::Event<TrackEntry&, const Event&> EventFired;

private:
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt);
    std::shared_ptr<TrackEntry> NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop,
                                         const TrackEntry* last);
    void FireStart(TrackEntry& e);
    void FireEnd(TrackEntry& e);
    void ApplyEntry(TrackEntry& entry, Skeleton& skeleton, float alpha, bool attachments);
    void UpdateMixingFrom(TrackEntry& to, float delta);

    std::shared_ptr<AnimationStateData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::vector<Event> _events;
};

} // namespace skeleton
