#pragma once
// A sound: interleaved float samples that every voice playing it shares, or a file that is read
// only when it is heard. How a file's clip gets its samples:
//   Decoded      decoded whole when loaded (Load)
//   OnFirstPlay  only the file's channels, rate and length are read when opened; the samples
//                are decoded on the main thread the first time a voice plays it with sound
//   Streamed     never decoded whole: each voice that plays it with sound reads the file piece
//                by piece on the audio thread (Ogg Vorbis; other kinds fall back to OnFirstPlay)
// With silent output nothing of an OnFirstPlay or Streamed clip is decoded: voices only need
// its length. Every clip keeps the rate of its file or samples, and the mixer resamples it.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioStream;

enum class AudioClipLoad { Decoded, OnFirstPlay, Streamed };

class AudioClip {
  public:
    // Decodes a wav, ogg or mp3 file. A file that is missing or is not audio gives nullptr and a
    // log line naming it. The clip's name is the file name without folder and extension.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same, quietly: on failure `error` says why (for callers that report it themselves).
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error);
    // A clip of the file whose samples come later (see above); the file is checked now: one
    // that is missing or not audio gives nullptr, and a log line unless `error` takes the reason.
    static std::shared_ptr<AudioClip> Open(const std::string& path, AudioClipLoad load,
                                           std::string* error = nullptr);
    // A clip from `channels` (1 or 2) interleaved samples at `frequency` frames a second.
    // Bad arguments (no samples, a ragged last frame, a rate of 0) give nullptr and a log line.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);
    ~AudioClip();

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return frames_; }  // frames: one sample per channel each
    AudioClipLoad loadType() const { return load_; }
    bool streamed() const { return load_ == AudioClipLoad::Streamed; }
    // Whether the samples are in memory; data() is empty until then (always, when streamed).
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    const std::vector<float>& data() const { return data_; }

    // Main thread, before a voice plays it with sound: decodes an OnFirstPlay clip. A file that
    // fails now is logged once and the clip stays silent. True when the samples are in memory.
    bool Prepare();
    // A reader of a streamed clip's file from its start; nullptr (logged once) when it fails.
    std::unique_ptr<AudioStream> OpenStream();

  private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::string path_;  // a file's clip
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    AudioClipLoad load_ = AudioClipLoad::Decoded;
    std::atomic<bool> ready_{false};  // data_ is complete and no longer written
    bool failed_ = false;
};

}  // namespace platform
