#pragma once
// One playback channel of the audio manager: an engine voice and the real time of its last start
// (the pool gives the channel started earliest to a new sound when every channel plays).
#include <memory>

#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace framework {

class AudioChannel {
  public:
    // Turns the source's looping off.
    explicit AudioChannel(platform::AudioSource* source);

    // None once the source's object is gone (an ambient sound of a scene that was unloaded).
    platform::AudioSource* Source() const { return source.Get(); }
    float LastStartTimestamp() const { return lastStartTimestamp; }

    void Loop(bool loop);
    // Restarts the source with the clip it holds (ambient sounds).
    void Play();
    // Stops the source, then sets the start position, pitch, volume and clip, and plays.
    void Play(std::shared_ptr<platform::AudioClip> clip, float pitch, float volume, float time);
    float GetCurrentTime() const;
    void Stop();
    bool IsPlaying() const;
    float Volume() const;
    void Volume(float volume);
    // Started strictly earlier than `other`.
    bool IsOldest(const AudioChannel& other) const {
        return lastStartTimestamp < other.lastStartTimestamp;
    }

  private:
    platform::Ref<platform::AudioSource> source;
    float lastStartTimestamp = 0.0f;
};

// A pending music request: what the music channel plays once the running track has faded out.
struct AudioClipInfo {
    AudioClipInfo(std::shared_ptr<platform::AudioClip> clip, float pitch, float volume, float time,
                  bool loop = true)
        : Clip(std::move(clip)), Pitch(pitch), Volume(volume), Time(time), Loop(loop) {}
    std::shared_ptr<platform::AudioClip> Clip;
    float Pitch;
    float Volume;  // the volume the fade-in ends at
    float Time;    // start position, seconds
    bool Loop;     // false: the track plays once
};

}  // namespace framework
