/*
 * Builds key-framed tracks and puts their values for a given time on a tree of objects. The typed
 * builders turn their keys into four-number values and hand them to AddTrack, which sorts them and
 * stores a track only if it has keys. Sample then gives each track's value to the track's setter
 * or, without one, to its property. Events are merely kept in order here; sampling does not fire
 * them.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/animation/AnimationBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {
TrackValue FromVector(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
TrackValue FromColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}
TrackValue FromFloat(float f) {
    return {f, 0.0f, 0.0f, 0.0f};
}
Vector3 ToVector(const TrackValue& v) {
    return {v[0], v[1], v[2]};
}

template <class T, class F>
std::vector<std::pair<float, TrackValue>> Convert(std::vector<std::pair<float, T>> keys, F f) {
    std::vector<std::pair<float, TrackValue>> out;
    out.reserve(keys.size());
    for (auto& [t, v] : keys)
        out.emplace_back(t, f(v));
    return out;
}
}  // namespace

// Outside the keys the first or last value holds. With keys (1, 0) and (3, 10), time 0.5 gives 0,
// time 4 gives 10, and time 2 gives f = 0.5 and so 5.
TrackValue AnimationTrack::Sample(float time) const {
    if (times.empty())
        return {};
    if (time <= times.front())
        return values.front();
    if (time >= times.back())
        return values.back();
    // A finite time that gets here lies strictly between the first and the last key, so both i - 1
    // and i are valid. Where inner keys share a time, the last of them becomes the left key, which
    // makes the value jump at that time.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    size_t i = static_cast<size_t>(it - times.begin());
    float t0 = times[i - 1], t1 = times[i];
    float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
    TrackValue out;
    for (int k = 0; k < 4; ++k)
        out[k] = values[i - 1][k] + (values[i][k] - values[i - 1][k]) * f;
    return out;
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track,
                                       std::vector<std::pair<float, TrackValue>> keys) {
    // Stable, so keys with the same time keep the order they were given in, on which the jump in
    // Sample depends. Negative times are raised to 0 only after sorting, which cannot upset the
    // order: -2 and -1 both become 0.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [t, v] : keys) {
        track.times.push_back(t < 0.0f ? 0.0f : t);
        track.values.push_back(v);
    }
    // length() reads times.back() without a test, so a track without keys must not be stored.
    if (track.times.empty()) {
        Log::Warning("AnimationClip '" + name + "': a track of '" + track.path + "' has no keys");
        return *this;
    }
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::LocalPosition(const std::string& path,
                                            std::vector<std::pair<float, Vector3>> keys) {
    return AddTrack({path, TrackProperty::LocalPosition}, Convert(std::move(keys), FromVector));
}

AnimationClip& AnimationClip::LocalEulerAngles(const std::string& path,
                                               std::vector<std::pair<float, Vector3>> keys) {
    return AddTrack({path, TrackProperty::LocalEulerAngles}, Convert(std::move(keys), FromVector));
}

AnimationClip& AnimationClip::LocalScale(const std::string& path,
                                         std::vector<std::pair<float, Vector3>> keys) {
    return AddTrack({path, TrackProperty::LocalScale}, Convert(std::move(keys), FromVector));
}

AnimationClip& AnimationClip::ColorTrack(const std::string& path,
                                         std::vector<std::pair<float, Color>> keys,
                                         std::function<void(GameObject&, Color)> setter) {
    AnimationTrack track{path, TrackProperty::Color};
    // Wrapped only when given: a lambda around an empty setter would count as a setter, and Sample
    // would call it instead of falling back on AnimationBindings.
    if (setter)
        track.setter = [setter](GameObject& g, const TrackValue& v) {
            setter(g, Color(v[0], v[1], v[2], v[3]));
        };
    return AddTrack(std::move(track), Convert(std::move(keys), FromColor));
}

AnimationClip& AnimationClip::Alpha(const std::string& path,
                                    std::vector<std::pair<float, float>> keys,
                                    std::function<void(GameObject&, float)> setter) {
    AnimationTrack track{path, TrackProperty::Alpha};
    if (setter)
        track.setter = [setter](GameObject& g, const TrackValue& v) { setter(g, v[0]); };
    return AddTrack(std::move(track), Convert(std::move(keys), FromFloat));
}

AnimationClip& AnimationClip::Float(const std::string& path,
                                    std::vector<std::pair<float, float>> keys,
                                    std::function<void(GameObject&, float)> setter) {
    // A number track has no property of its own to set, so without a setter sampling it would do
    // nothing.
    if (!setter) {
        Log::Warning("AnimationClip '" + name + "': a number track of '" + path +
                     "' has no setter");
        return *this;
    }
    AnimationTrack track{path, TrackProperty::Float};
    track.setter = [setter](GameObject& g, const TrackValue& v) { setter(g, v[0]); };
    return AddTrack(std::move(track), Convert(std::move(keys), FromFloat));
}

AnimationClip& AnimationClip::Event(float time, std::string function, std::string path) {
    AnimationEvent e{time < 0.0f ? 0.0f : time, std::move(function), std::move(path)};
    // The new event goes behind those with the same time, so they fire in the order they were
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
    return *this;
}

float AnimationClip::length() const {
    // A set length of 0 counts too; only a negative one means unset. Unset, a last key at 1.5 and
    // an event at 2 give 2, and an empty clip gives 0.
    if (length_ >= 0.0f)
        return length_;
    float end = 0.0f;
    for (const AnimationTrack& t : tracks_)
        end = std::max(end, t.times.back());
    for (const AnimationEvent& e : events_)
        end = std::max(end, e.time);
    return end;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    // Tracks act in the order they were added, so of two that set the same property of an object
    // the later one wins. Paths are looked up at each call, so children may come and go between
    // samples.
    for (const AnimationTrack& track : tracks_) {
        Transform* target =
            track.path.empty() ? root.transform() : root.transform()->Find(track.path);
        if (!target)
            continue;
        TrackValue v = track.Sample(time);
        // A setter takes the place of the property's own handling, whatever the property is.
        if (track.setter) {
            track.setter(*target->gameObject(), v);
            continue;
        }
        switch (track.property) {
            case TrackProperty::LocalPosition:
                target->localPosition(ToVector(v));
                break;
            case TrackProperty::LocalEulerAngles:
                target->localEulerAngles(ToVector(v));
                break;
            case TrackProperty::LocalScale:
                target->localScale(ToVector(v));
                break;
            case TrackProperty::Color:
                AnimationBindings::ApplyColor(*target->gameObject(), Color(v[0], v[1], v[2], v[3]));
                break;
            case TrackProperty::Alpha:
                AnimationBindings::ApplyAlpha(*target->gameObject(), v[0]);
                break;
            case TrackProperty::Float:
                break;
        }
    }
}

}  // namespace platform
