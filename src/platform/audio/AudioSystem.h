#pragma once
// The engine's audio service: lends mixer voices to audio sources, hands their commands to the
// mixer and brings positions back once a frame. It plays through the program's output (see
// AudioOutput.h): the sound device when one works; otherwise (no device, SDL_AUDIODRIVER=dummy,
// headless runs) the silent output, and the frame loop advances the mixer without rendering
// sound, so voices keep time exactly as they would with sound.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

class AudioClip;
class AudioOutput;
class AudioStream;
class AudioSource;

class AudioSystem : public EngineService {
  public:
    AudioSystem();
    ~AudioSystem() override;

    // The current engine's audio, made on first use.
    static AudioSystem& Current();
    // The one choice of output, made at start-up: silent (headless runs) or the sound device
    // (the default). It takes effect for the engines made afterwards.
    static void UseSilentOutput(bool silent);
    // Closes the output (at exit); the next engine opens the chosen one again.
    static void CloseOutput();

    bool silent() const { return silent_; }
    int sampleRate() const { return mixer_.sampleRate(); }
    AudioMixer& mixer() { return mixer_; }

    // listener
    float masterVolume() const { return masterVolume_; }
    void masterVolume(float volume);
    bool paused() const { return paused_; }
    void paused(bool paused);

    // voices, for audio sources
    int AcquireVoice(AudioSource* owner, bool oneShot);  // -1 when every voice is lent
    void ReleaseVoice(int voice);                        // stops it
    uint32_t NextSerial(int voice);
    void StopOneShotsOf(const AudioSource* owner);
    // Before a voice starts `clip`: with sound, decodes a clip that waited for its first play,
    // or opens a stream of a streamed one (for the voice to own).
    std::unique_ptr<AudioStream> ReadyToPlay(AudioClip& clip);

  private:
    struct Slot {
        Ref<AudioSource> owner;                 // reads null once the source is gone
        const AudioSource* ownerKey = nullptr;  // to find a source's voices while it goes
        bool used = false;
        bool oneShot = false;
        uint32_t serial = 0;
    };

    void OnFrame();

    AudioMixer mixer_;
    bool silent_ = true;
    AudioOutput* out_ = nullptr;  // the live output rendering this mixer
    int hook_ = 0;
    double carryFrames_ = 0.0;  // silent output: the part of a frame's samples not yet rendered
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    std::vector<Slot> slots_;
    std::vector<AudioMixer::VoiceStatus> status_;
    bool warnedFull_ = false;
};

}  // namespace platform
