#pragma once
// A sound in memory: interleaved float samples that every voice playing it shares. Files are
// decoded once, at the mixer's rate; clips made from samples keep their own rate and the mixer
// resamples them.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    // Decodes a wav, ogg or mp3 file. A file that is missing or is not audio gives nullptr and a
    // log line naming it. The clip's name is the file name without folder and extension.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same, quietly: on failure `error` says why (for callers that report it themselves).
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error);
    // A clip from `channels` (1 or 2) interleaved samples at `frequency` frames a second.
    // Bad arguments (no samples, a ragged last frame, a rate of 0) give nullptr and a log line.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return frames_; }  // frames: one sample per channel each
    const std::vector<float>& data() const { return data_; }

  private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
};

}  // namespace platform
