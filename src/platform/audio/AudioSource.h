#pragma once
// A voice on a scene object: plays one clip at a pitch and volume, once or looping, and one-shot
// clips over it. What it reports (isPlaying, time) is brought up to date once a frame; within a
// frame it shows the effect of the calls made so far.
//
// Play      starts from time() when stopped (0 unless set), resumes when paused, restarts from 0
//           when playing
// Stop      stops the clip and the one-shots; time() reads 0 again
// Pause     keeps the place; UnPause or Play go on from it
// time(v)   seeks, also while stopped (the next Play starts there)
// clip(c)   a different clip stops the one that plays
// At the end of a clip that does not loop the source stops and time() reads 0.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"

namespace platform {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AudioClip> clip);
    float pitch() const { return pitch_; }
    void pitch(float pitch);  // 0 .. 3; 2 plays twice as fast and an octave up
    float volume() const { return volume_; }
    void volume(float volume);  // 0 .. 1
    bool loop() const { return loop_; }
    void loop(bool loop);
    bool mute() const { return mute_; }
    void mute(bool mute);  // silent but still playing
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }  // plays when the object is enabled

    float time() const;  // seconds into the clip
    void time(float seconds);
    bool isPlaying() const { return state_ == State::Playing; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever the source plays, at the source's pitch and volume times
    // `volumeScale`; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    AudioSystem* System();
    float Gain() const { return mute_ ? 0.0f : volume_; }
    void SendParameters();
    void ReleaseVoices();
    // From the audio system when the mixer has applied the last command.
    void OnVoiceStatus(bool playing, double positionFrames);

    std::shared_ptr<AudioClip> clip_;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    State state_ = State::Stopped;
    double position_ = 0.0;  // frames of the clip
    int voice_ = -1;
    AudioSystem* system_ = nullptr;
};

}  // namespace platform
