#pragma once
// A clip of key-framed motion: tracks that set a property of the animated object or of one of
// its children (local position, rotation, scale, colour, alpha, or any number through a setter)
// and events that call operations of the animated object at their times.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

class GameObject;

enum class TrackProperty { LocalPosition, LocalEulerAngles, LocalScale, Color, Alpha, Float };

using TrackValue = std::array<float, 4>;

struct AnimationTrack {
    std::string path;  // child path from the animated object ("" is the object itself)
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<float> times;        // rising
    std::vector<TrackValue> values;  // one per time; values between keys are linear
    // Sets the value on the target object. Position, rotation and scale have their own; colour
    // and alpha fall back on AnimationBindings when a track has none.
    std::function<void(GameObject&, const TrackValue&)> setter;

    TrackValue Sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;  // an operation of the animated object (see Operations)...
    std::string path;      // ...or of the child at this path ("Capsule/Left")
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string clipName = "clip") : name(std::move(clipName)) {}

    std::string name;
    bool loop = false;

    // builders; keys are (time, value) pairs, sorted by time here
    AnimationClip& LocalPosition(const std::string& path,
                                 std::vector<std::pair<float, Vector3>> keys);
    // Euler degrees, interpolated per axis (so a turn of 350 degrees goes the long way on purpose).
    AnimationClip& LocalEulerAngles(const std::string& path,
                                    std::vector<std::pair<float, Vector3>> keys);
    AnimationClip& LocalScale(const std::string& path, std::vector<std::pair<float, Vector3>> keys);
    AnimationClip& ColorTrack(const std::string& path, std::vector<std::pair<float, Color>> keys,
                              std::function<void(GameObject&, Color)> setter = {});
    AnimationClip& Alpha(const std::string& path, std::vector<std::pair<float, float>> keys,
                         std::function<void(GameObject&, float)> setter = {});
    AnimationClip& Float(const std::string& path, std::vector<std::pair<float, float>> keys,
                         std::function<void(GameObject&, float)> setter);
    AnimationClip& Event(float time, std::string function, std::string path = "");

    // The last key or event time, unless set.
    float length() const;
    void length(float seconds) { length_ = seconds; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // Events sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Puts every track's value at `time` (seconds, already wrapped or clamped) on the objects
    // under `root`. Tracks whose path finds nothing are skipped.
    void Sample(GameObject& root, float time) const;

  private:
    AnimationClip& AddTrack(AnimationTrack track, std::vector<std::pair<float, TrackValue>> keys);
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
    float length_ = -1.0f;
};

}  // namespace platform
