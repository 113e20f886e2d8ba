#pragma once
// Mixes every playing voice into one float stereo stream, each voice resampled by its pitch
// (linear interpolation). The frame loop gives it commands; the device thread (or, with silent
// output, the frame loop itself) renders. Hand-over between the two threads: commands queue under
// a lock that is held only to swap two lists, never while mixing; the render publishes each
// voice's position the same way, and hands clips and streams it lets go back to the frame loop, so
// the device thread never frees memory. A voice of a streamed clip reads its file through its own
// stream, a window of frames at a time, on the rendering thread; a clip whose samples are not in
// memory (and has no stream) plays silently, keeping time.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioDecoder.h"

namespace platform {

class AudioClip;

class AudioMixer {
  public:
    static constexpr int MAX_VOICES = 256;
    static constexpr float MAX_PITCH = 3.0f;
    static constexpr int STREAM_WINDOW = 4096;  // frames a stream reads at a time

    struct VoiceStatus {
        uint32_t serial = 0;    // the last position command applied
        double position = 0.0;  // frames of the voice's clip
        bool playing = false;   // false once stopped or at the end of a clip that does not loop
    };

    explicit AudioMixer(int sampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // frame loop: commands to voice 0 .. MAX_VOICES-1. Position commands carry a serial that the
    // status reports back once the render has applied them.
    // `stream` reads a streamed clip's file (the voice then owns it).
    void Start(int voice, std::shared_ptr<const AudioClip> clip, double startFrame, float pitch,
               float gain, bool loop, uint32_t serial,
               std::unique_ptr<AudioStream> stream = nullptr);
    void Stop(int voice, uint32_t serial);
    void Pause(int voice, bool paused, uint32_t serial);
    void Seek(int voice, double frame, uint32_t serial);
    void Set(int voice, float pitch, float gain, bool loop);  // live; no serial
    void masterGain(float gain) { masterGain_.store(gain); }
    void paused(bool paused) { paused_.store(paused); }

    // frame loop: the latest status of every voice, and frees clips the render let go of.
    void Collect(std::vector<VoiceStatus>& out);

    // device thread: renders `frames` interleaved stereo frames into `out`, or with out == nullptr
    // only advances the voices (silent output).
    void Render(float* out, int frames);

  private:
    // A window of a stream's frames: [start, start + count); the stream reads on from `next`.
    struct StreamWindow {
        std::unique_ptr<AudioStream> stream;
        std::vector<float> frames;
        int64_t start = 0;
        int count = 0;
        int64_t next = 0;
    };
    struct Command {
        enum class Kind { Start, Stop, Pause, Seek, Set } kind = Kind::Set;
        int voice = 0;
        uint32_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        std::unique_ptr<StreamWindow> stream;
        double position = 0.0;
        float pitch = 1.0f, gain = 1.0f;
        bool loop = false, paused = false;
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::unique_ptr<StreamWindow> stream;
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 1.0f;
        float heardGain = 1.0f;  // ramps to gain over a render so volume changes do not click
        bool loop = false;
        bool playing = false;
        bool paused = false;
        uint32_t serial = 0;
    };

    void Push(Command command);
    void Apply(Command& command);
    void Release(Voice& voice);
    void MixVoice(Voice& voice, float* out, int frames, float master);
    // The frame `frame` of a streamed voice (channels() samples), read on demand.
    const float* StreamFrame(StreamWindow& window, int64_t frame, int channels);

    const int sampleRate_;
    std::atomic<float> masterGain_{1.0f};
    std::atomic<bool> paused_{false};

    std::mutex lock_;
    std::vector<Command> pending_;                           // frame loop -> render
    std::vector<VoiceStatus> published_;                     // render -> frame loop
    std::vector<std::shared_ptr<const AudioClip>> dropped_;  // render -> frame loop
    std::vector<std::unique_ptr<StreamWindow>> droppedStreams_;

    // render side only
    std::vector<Command> inbox_;
    std::vector<Voice> voices_;
    std::vector<std::shared_ptr<const AudioClip>> released_;
    std::vector<std::unique_ptr<StreamWindow>> releasedStreams_;
    int highest_ = 0;  // voices at or above this index have never played

    // frame loop side only
    std::vector<std::shared_ptr<const AudioClip>> freeing_;
    std::vector<std::unique_ptr<StreamWindow>> freeingStreams_;
};

}  // namespace platform
