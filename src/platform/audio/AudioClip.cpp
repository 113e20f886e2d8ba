/*
 * Builds clips either with their samples already in memory or from a file whose samples come
 * later. Create and Load pass complete samples to the constructor, while Open only probes the file
 * and records its path, length and load kind. For such a clip, Prepare later decodes the file into
 * memory or OpenStream opens a reader on it. Both mark the clip with failed_ when the file cannot
 * be read, and neither touches the file again after that.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <utility>

#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}
}  // namespace

// frames_ is counted from the member data_, since the parameter has been moved from by then; this
// relies on data_ being declared before frames_. 88200 samples in 2 channels make 44100 frames.
// With no samples the clip starts at 0 frames and not ready.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(data_.size() / static_cast<size_t>(channels))) {
    ready_.store(!data_.empty(), std::memory_order_release);
}

AudioClip::~AudioClip() = default;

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
    // The channel check above must come first, or the remainder here could divide by zero. 5
    // samples in 2 channels leave half a frame and are refused.
    if (frequency <= 0 || samples.empty() || samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip '" + name + "': no whole frames of samples at a positive rate");
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot reach it.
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
    if (!AudioDecoder::Get().Decode(path, decoded, why)) {
        if (error)
            *error = why.empty() ? "no audio decoder" : why;
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(
        new AudioClip(Stem(path), std::move(decoded.samples), decoded.channels, decoded.frequency));
    clip->path_ = path;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path, AudioClipLoad load,
                                           std::string* error) {
    // The overload is chosen by whether the caller takes the reason, so a failure is either logged
    // or handed back.
    if (load == AudioClipLoad::Decoded)
        return error ? Load(path, error) : Load(path);
    AudioFileInfo info;
    std::string why;
    // A file of zero frames counts as a failure too, because the mixer wraps looping positions by
    // the clip's length.
    if (!AudioDecoder::Get().Probe(path, info, why) || info.frames <= 0) {
        if (why.empty())
            why = "no samples";
        if (error)
            *error = why;
        else
            Log::Error("audio: cannot read '" + path + "': " + why);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(Stem(path), {}, info.channels, info.frequency));
    clip->path_ = path;
    clip->frames_ = static_cast<int>(info.frames);
    clip->load_ =
        load == AudioClipLoad::Streamed && !info.streams ? AudioClipLoad::OnFirstPlay : load;
    return clip;
}

bool AudioClip::Prepare() {
    if (ready() || streamed())
        return ready();
    // An earlier failure is remembered, so replaying a broken clip does not read the file and log
    // again.
    if (failed_ || path_.empty())
        return false;
    DecodedAudio decoded;
    std::string why;
    // A changed channel count cannot be accepted: voices step through data_ using channels_.
    if (!AudioDecoder::Get().Decode(path_, decoded, why) || decoded.channels != channels_) {
        failed_ = true;
        Log::Error("audio: cannot read '" + path_ +
                   "': " + (why.empty() ? "the file changed since it was opened" : why));
        return false;
    }
    // Voices already count on the length read when the clip was opened.
    decoded.samples.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.0f);
    data_ = std::move(decoded.samples);
    // The store comes after data_ is filled and pairs with the acquire in ready(), so a rendering
    // thread that sees true also sees the whole buffer.
    ready_.store(true, std::memory_order_release);
    return true;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream() {
    if (!streamed() || failed_)
        return nullptr;
    std::string why;
    // Each call opens a reader of its own, so voices sharing the clip keep separate places in the
    // file.
    auto stream = AudioDecoder::Get().OpenStream(path_, why);
    if (!stream) {
        failed_ = true;
        Log::Error("audio: cannot read '" + path_ + "': " + why);
    }
    return stream;
}

}  // namespace platform
