/*
 * Advances the tracks in Update and poses the skeleton from them in Apply, so a frame normally
 * calls Update first. An entry becomes current through SetCurrent, which ends or starts fading out
 * the one before it; later calls to Update move the fade on and bring in queued entries. Entries
 * are held by shared pointers, and local copies keep them alive while listeners run and possibly
 * replace them. A negative trackTime marks an entry that is still waiting to start, and Apply
 * skips it.
 */
#include "skeleton/AnimationState.h"

#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {

// Attachment and draw-order keys switch at the middle of a cross-fade.
constexpr float kSwitchThreshold = 0.5f;

// One shared instance, because Update and Apply recognise the empty animation by comparing
// pointers. It has no timelines, so applying it changes nothing by itself.
std::shared_ptr<const Animation> EmptyAnimation() {
    static auto empty = std::make_shared<const Animation>("<empty>", std::vector<std::unique_ptr<Timeline>>{}, 0.0f);
    return empty;
}

// Moves what `animation` keys back toward the setup pose by `amount` (a fade to the empty animation).
void BlendTowardSetup(Skeleton& skeleton, const Animation& animation, float amount) {
    for (auto& t : animation.timelines()) {
        if (auto* bt = dynamic_cast<const BoneTimeline*>(t.get())) {
            if (bt->bone < 0 || bt->bone >= static_cast<int>(skeleton.bones().size())) continue;
            Bone& b = skeleton.bones()[bt->bone];
            const BoneData& s = b.data();
            switch (bt->property) {
            case BoneProperty::Rotate: b.rotation += (s.rotation - b.rotation) * amount; break;
            case BoneProperty::Translate:
                b.x += (s.x - b.x) * amount;
                b.y += (s.y - b.y) * amount;
                break;
            case BoneProperty::Scale:
                b.scaleX += (s.scaleX - b.scaleX) * amount;
                b.scaleY += (s.scaleY - b.scaleY) * amount;
                break;
            }
        } else if (auto* ct = dynamic_cast<const ColorTimeline*>(t.get())) {
            if (ct->slot < 0 || ct->slot >= static_cast<int>(skeleton.slots().size())) continue;
            Slot& slot = skeleton.slots()[ct->slot];
            slot.color = slot.color + (slot.data().color - slot.color) * amount;
        }
    }
}

} // namespace

void AnimationStateData::SetMix(const std::string& from, const std::string& to, float duration) {
    _mixes[{from, to}] = duration;
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
    // The pair is ordered: a mix set from A to B does not apply from B to A.
    auto it = _mixes.find({from.name(), to.name()});
    return it == _mixes.end() ? defaultMix : it->second;
}

float TrackEntry::AnimationTime() const {
    if (!animation) return 0;
    float d = animation->duration();
    if (loop && d > 0) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : _data(std::move(data)) {}

void AnimationState::FireStart(TrackEntry& e) {
    // Both SetCurrent and Update can get here for one entry; the flag keeps Start to a single
    // firing.
    if (e._started) return;
    e._started = true;
    e.Start.Invoke(e);
    Start.Invoke(e);
}

void AnimationState::FireEnd(TrackEntry& e) {
    e.End.Invoke(e);
    End.Invoke(e);
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop,
                                                     const TrackEntry* last) {
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = std::move(animation);
    e->loop = loop;
    // Without a previous entry there is nothing to fade from, so the mix is 0 and the entry takes
    // over at once.
    e->mixDuration = last && last->animation ? _data->GetMix(*last->animation, *e->animation) : 0;
    return e;
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt) {
    if (track >= static_cast<int>(_tracks.size())) _tracks.resize(track + 1);
    std::shared_ptr<TrackEntry> from = _tracks[track];
    // Stored before any event fires, so a listener asking for the current entry gets the new one.
    _tracks[track] = entry;
    if (from) {
        if (interrupt) {
            from->Interrupt.Invoke(*from);
            Interrupt.Invoke(*from);
        }
        // Only one fade level is kept. If A is still fading into B when C arrives, A ends now and
        // C fades from B alone.
        if (from->mixingFrom) {
            FireEnd(*from->mixingFrom);
            from->mixingFrom.reset();
        }
        // Replacing an entry drops what was queued behind it. Update moves the successor out
        // beforehand, so a queued entry taking over keeps its own queue.
        from->next.reset();
        // An entry that was still waiting never posed anything, so it ends without a fade.
        if (entry->mixDuration > 0 && from->trackTime >= 0) {
            entry->mixingFrom = from;
            entry->mixTime = 0;
        } else {
            FireEnd(*from);
        }
    }
    if (entry->trackTime >= 0) FireStart(*entry);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto animation = _data->skeletonData().FindAnimation(name);
    if (!animation || track < 0) return nullptr;
    return SetAnimation(track, std::move(animation), loop);
}

TrackEntry* AnimationState::SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop) {
    if (!animation || track < 0) return nullptr;
    TrackEntry* current = GetCurrent(track);
    auto entry = NewEntry(track, std::move(animation), loop, current);
    TrackEntry* raw = entry.get();
    SetCurrent(track, std::move(entry), true);
    return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto animation = _data->skeletonData().FindAnimation(name);
    if (!animation || track < 0) return nullptr;
    TrackEntry* last = GetCurrent(track);
    while (last && last->next) last = last->next.get();
    auto entry = NewEntry(track, std::move(animation), loop, last);
    TrackEntry* raw = entry.get();
    if (!last) {
        // A delay of 0.5 gives trackTime -0.5; Update counts it up and fires Start when it reaches
        // 0.
        entry->trackTime = delay > 0 ? -delay : 0; // waits before it starts
        SetCurrent(track, std::move(entry), false);
        return raw;
    }
    if (delay <= 0) {
        float lastDuration = last->animation ? last->animation->duration() : 0;
        // With a previous duration of 2 and a mix of 0.5, delay 0 becomes 1.5, so the fade
        // finishes as the previous animation ends; delay -0.3 becomes 1.2. For a looping
        // predecessor this counts from its first pass.
        delay = std::max(0.0f, lastDuration - entry->mixDuration + delay);
    }
    entry->delay = delay;
    last->next = std::move(entry);
    return raw;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry* current = GetCurrent(track);
    if (!current) return nullptr;
    auto entry = NewEntry(track, EmptyAnimation(), false, nullptr);
    // Set by hand because NewEntry got no previous entry, and before SetCurrent, which reads it to
    // choose between fading and ending at once.
    entry->mixDuration = mixDuration;
    TrackEntry* raw = entry.get();
    SetCurrent(track, std::move(entry), true);
    return raw;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(_tracks.size()) || !_tracks[track]) return;
    // The track is emptied before End fires, while the local pointer keeps the entry alive for its
    // listeners. The skeleton's pose is not touched.
    auto entry = std::move(_tracks[track]);
    _tracks[track].reset();
    if (entry->mixingFrom) FireEnd(*entry->mixingFrom);
    FireEnd(*entry);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) ClearTrack(i);
    _tracks.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(_tracks.size()) ? _tracks[track].get() : nullptr;
}

void AnimationState::UpdateMixingFrom(TrackEntry& to, float delta) {
    if (!to.mixingFrom) return;
    // The outgoing entry keeps playing at its own timeScale, while the fade itself runs on the
    // state's time, whatever the speed of either entry.
    to.mixingFrom->trackTime += delta * to.mixingFrom->timeScale;
    to.mixTime += delta;
    if (to.mixTime >= to.mixDuration) {
        auto from = std::move(to.mixingFrom);
        to.mixingFrom.reset();
        FireEnd(*from);
    }
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    // Indexed rather than iterated, since a listener that starts an animation on a new track can
    // resize the vector.
    for (size_t i = 0; i < _tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = _tracks[i];
        if (!entry) continue;
        float d = delta * entry->timeScale;
        bool wasWaiting = entry->trackTime < 0;
        entry->trackTime += d;
        if (wasWaiting && entry->trackTime >= 0) FireStart(*entry);
        UpdateMixingFrom(*entry, delta);

        if (entry->trackTime >= 0 && entry->animation) {
            float duration = entry->animation->duration();
            if (duration > 0 && entry->animation != EmptyAnimation()) {
                int loops = entry->loop ? static_cast<int>(std::floor(entry->trackTime / duration))
                                        : (entry->trackTime >= duration ? 1 : 0);
                // Catches up when one step spans several loops: at duration 0.5 and trackTime 1.6,
                // loops is 3, so Complete fires until three are counted. An entry that does not
                // loop completes once.
                while (entry->_completedLoops < loops) {
                    ++entry->_completedLoops;
                    entry->Complete.Invoke(*entry);
                    Complete.Invoke(*entry);
                }
            }
        }
        // The queued entry takes over once the current one reached its start time.
        if (entry->next && entry->trackTime >= entry->next->delay) {
            std::shared_ptr<TrackEntry> next = std::move(entry->next);
            // The time past the start point carries over, so timing does not drift with frame
            // length: delay 1.5 reached at 1.52 starts the next entry at 0.02.
            float overshoot = entry->trackTime - next->delay;
            next->delay = 0;
            next->trackTime = overshoot;
            SetCurrent(static_cast<int>(i), next, true);
        }
    }
}

void AnimationState::ApplyEntry(TrackEntry& entry, Skeleton& skeleton, float alpha, bool attachments) {
    // The buffer holds the events of the latest call only. trackLast starts at -1, so the first
    // call also picks up events at time 0.
    _events.clear();
    ApplyOptions options{alpha, attachments, attachments};
    entry.animation->Apply(skeleton, entry.trackLast, entry.trackTime, entry.loop, &_events, options);
    entry.trackLast = entry.trackTime;
}

bool AnimationState::Apply(Skeleton& skeleton) {
    bool applied = false;
    for (auto& entryPtr : _tracks) {
        std::shared_ptr<TrackEntry> entry = entryPtr;
        if (!entry || entry->trackTime < 0 || !entry->animation) continue;
        applied = true;
        float mix = 1;
        if (entry->mixingFrom && entry->mixDuration > 0) {
            mix = std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f);
            TrackEntry& from = *entry->mixingFrom;
            // The outgoing entry poses first and the incoming one blends over it. At mixTime 0.1
            // of 0.4, mix is 0.25, so the incoming pose gets a quarter of the weight and
            // attachments still come from the outgoing entry.
            ApplyEntry(from, skeleton, entry->alpha, mix < kSwitchThreshold);
            if (entry->animation == EmptyAnimation()) BlendTowardSetup(skeleton, *from.animation, mix);
        }
        ApplyEntry(*entry, skeleton, mix * entry->alpha, mix >= kSwitchThreshold);
        // Only the incoming entry's events are left, because the second ApplyEntry cleared those
        // of the outgoing one. The copy protects the loop from a listener that makes _events
        // change.
        auto fired = _events;
        for (const Event& e : fired) {
            entry->EventFired.Invoke(*entry, e);
            EventFired.Invoke(*entry, e);
        }
    }
    return applied;
}

} // namespace skeleton
