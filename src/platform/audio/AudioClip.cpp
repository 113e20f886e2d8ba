#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <utility>

#include "platform/audio/backends/AudioDevice.h"
#include "platform/core/Log.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(data_.size() / static_cast<size_t>(channels))) {}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frames_) / frequency_);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("audio clip '" + name + "': " + std::to_string(channels) +
                   " channels (1 or 2 are played)");
        return nullptr;
    }
    if (frequency <= 0 || samples.empty() || samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip '" + name + "': no whole frames of samples at a positive rate");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string error;
    auto clip = Load(path, &error);
    if (!clip)
        Log::Error("audio: cannot read '" + path + "': " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    DecodedAudio decoded;
    std::string why;
    if (!AudioDevice::Instance().Decode(path, decoded, why)) {
        if (error)
            *error = why.empty() ? "no audio decoder" : why;
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::filesystem::path(path).stem().string(),
                                                    std::move(decoded.samples), decoded.channels,
                                                    decoded.frequency));
}

}  // namespace platform
