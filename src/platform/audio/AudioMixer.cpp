/*
 * Carries commands from the frame loop to the voices and turns the voices into sound. Start, Stop,
 * Pause, Seek and Set queue into pending_; Render swaps that list out, applies it in order, mixes
 * the playing voices and publishes their status. Clips and streams a voice lets go of travel back
 * through released_ and dropped_ until Collect frees them. Collect has to run regularly, or the
 * dropped lists keep growing.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace platform {
namespace {
constexpr size_t COMMAND_RESERVE = 1024;
}  // namespace

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      published_(MAX_VOICES),
      voices_(MAX_VOICES) {
    // Both lists of a swapped pair get the same room, because swapping exchanges their buffers.
    // Within these sizes the render side can push without allocating.
    pending_.reserve(COMMAND_RESERVE);
    inbox_.reserve(COMMAND_RESERVE);
    dropped_.reserve(MAX_VOICES * 2);
    released_.reserve(MAX_VOICES * 2);
    freeing_.reserve(MAX_VOICES * 2);
    droppedStreams_.reserve(MAX_VOICES * 2);
    releasedStreams_.reserve(MAX_VOICES * 2);
    freeingStreams_.reserve(MAX_VOICES * 2);
}

// frame loop

void AudioMixer::Push(Command command) {
    // Dropping a bad index here lets Apply index voices_ without a check.
    if (command.voice < 0 || command.voice >= MAX_VOICES)
        return;
    std::lock_guard<std::mutex> hold(lock_);
    pending_.push_back(std::move(command));
}

void AudioMixer::Start(int voice, std::shared_ptr<const AudioClip> clip, double startFrame,
                       float pitch, float gain, bool loop, uint32_t serial,
                       std::unique_ptr<AudioStream> stream) {
    if (!clip)
        return;
    Command c;
    // The window's buffer is allocated on the caller's thread, so the render only fills it: 8192
    // floats for a stereo clip. Its count of 0 makes the first lookup read from the file.
    if (stream) {
        c.stream = std::make_unique<StreamWindow>();
        c.stream->stream = std::move(stream);
        c.stream->frames.assign(static_cast<size_t>(STREAM_WINDOW * clip->channels()), 0.0f);
    }
    c.kind = Command::Kind::Start;
    c.voice = voice;
    c.serial = serial;
    c.clip = std::move(clip);
    c.position = startFrame;
    c.pitch = pitch;
    c.gain = gain;
    c.loop = loop;
    Push(std::move(c));
}

void AudioMixer::Stop(int voice, uint32_t serial) {
    Command c;
    c.kind = Command::Kind::Stop;
    c.voice = voice;
    c.serial = serial;
    Push(std::move(c));
}

void AudioMixer::Pause(int voice, bool paused, uint32_t serial) {
    Command c;
    c.kind = Command::Kind::Pause;
    c.voice = voice;
    c.serial = serial;
    c.paused = paused;
    Push(std::move(c));
}

void AudioMixer::Seek(int voice, double frame, uint32_t serial) {
    Command c;
    c.kind = Command::Kind::Seek;
    c.voice = voice;
    c.serial = serial;
    c.position = frame;
    Push(std::move(c));
}

// Set carries no serial and Apply leaves the voice's own untouched, so a volume change never looks
// like a new position.
void AudioMixer::Set(int voice, float pitch, float gain, bool loop) {
    Command c;
    c.kind = Command::Kind::Set;
    c.voice = voice;
    c.pitch = pitch;
    c.gain = gain;
    c.loop = loop;
    Push(std::move(c));
}

void AudioMixer::Collect(std::vector<VoiceStatus>& out) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        out.assign(published_.begin(), published_.end());
        // freeing_ was emptied by the previous call, so the swap leaves dropped_ empty with its
        // capacity kept, and the lock is not held while memory is freed.
        freeing_.swap(dropped_);
        freeingStreams_.swap(droppedStreams_);
    }
    freeing_.clear();  // the clips' memory goes here, on the frame loop's thread
    freeingStreams_.clear();
}

// render side

void AudioMixer::Release(Voice& voice) {
    // The pointers are moved to lists rather than reset, since the voice may hold the last
    // reference and freeing belongs to the frame loop.
    if (voice.clip)
        released_.push_back(std::move(voice.clip));
    voice.clip.reset();
    if (voice.stream)
        releasedStreams_.push_back(std::move(voice.stream));
    voice.stream.reset();
}

// The returned pointer lasts only until the next call, which may refill the window. With next at
// 4096, frame 5000 is reached by reading on, while frame 9000 is past 8192 and seeks. A short or
// failed read gives silence for frames it did not deliver.
const float* AudioMixer::StreamFrame(StreamWindow& w, int64_t frame, int channels) {
    static const float silence[2] = {0.0f, 0.0f};
    if (frame >= w.start && frame < w.start + w.count)
        return &w.frames[static_cast<size_t>((frame - w.start) * channels)];
    // Reading on is cheaper than seeking: only a jump back or far ahead seeks.
    if (frame < w.next || frame >= w.next + STREAM_WINDOW) {
        w.stream->Seek(frame);
        w.next = frame;
    }
    w.start = w.next;
    w.count = std::max(0, w.stream->Read(w.frames.data(), STREAM_WINDOW));
    w.next += w.count;
    if (frame >= w.start && frame < w.start + w.count)
        return &w.frames[static_cast<size_t>((frame - w.start) * channels)];
    return silence;
}

// Start and Seek go on to the end check below the switch; the other kinds return early because
// they cannot put the position past the end.
void AudioMixer::Apply(Command& c) {
    Voice& v = voices_[static_cast<size_t>(c.voice)];
    auto clampPitch = [](float p) { return std::clamp(p, 0.0f, MAX_PITCH); };
    highest_ = std::max(highest_, c.voice + 1);  // every voice told anything reports back
    switch (c.kind) {
        case Command::Kind::Start:
            // The old clip is released first; assigning over it could free it on the rendering
            // thread.
            Release(v);
            v.clip = std::move(c.clip);
            v.stream = std::move(c.stream);
            v.position = std::max(0.0, c.position);
            v.pitch = clampPitch(c.pitch);
            // heardGain starts at the target, so a new sound begins at its own level instead of
            // ramping from the voice's previous one.
            v.gain = v.heardGain = std::max(0.0f, c.gain);
            v.loop = c.loop;
            v.playing = true;
            v.paused = false;
            v.serial = c.serial;
            break;
        case Command::Kind::Stop:
            Release(v);
            v.playing = false;
            v.paused = false;
            v.position = 0.0;
            v.serial = c.serial;
            return;
        case Command::Kind::Pause:
            v.paused = c.paused;
            v.serial = c.serial;
            return;
        case Command::Kind::Seek:
            // The serial is taken even when the clip has already ended, so the status still shows
            // the seek as handled.
            v.serial = c.serial;
            if (!v.clip)
                return;
            v.position = std::max(0.0, c.position);
            break;
        case Command::Kind::Set:
            v.pitch = clampPitch(c.pitch);
            v.gain = std::max(0.0f, c.gain);
            v.loop = c.loop;
            return;
    }
    // A start or seek at or past the end: a loop wraps, anything else has finished.
    const double frames = v.clip->samples();
    if (v.position >= frames) {
        if (v.loop) {
            // Frame 250 in a loop of 100 frames starts at 50.
            v.position = std::fmod(v.position, frames);
        } else {
            v.playing = false;
            v.position = 0.0;
            Release(v);
        }
    }
}

// Adds one voice to the mix, or with out null only moves its position through the same steps, so
// wraps and ends fall on the same frame either way. Needs a clip and frames above 0, which Render
// checks.
void AudioMixer::MixVoice(Voice& v, float* out, int frames, float master) {
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    const bool stereo = clip.channels() == 2;
    const bool inMemory = clip.ready();
    // A clip neither in memory nor streamed (its file failed) keeps time in silence.
    if (!inMemory && !v.stream)
        out = nullptr;
    const float* d = inMemory ? clip.data().data() : nullptr;
    // Clip frames per output frame: a 22050 clip at pitch 1 in a 44100 mix steps by 0.5, at pitch
    // 2 by 1.
    const double step = static_cast<double>(v.pitch) * clip.frequency() / sampleRate_;
    const float g0 = v.heardGain * master;
    // The gain climbs in equal parts: from 0 to 1 over 512 frames each frame adds 1/512, and the
    // next render starts at the full value.
    const float dg = (v.gain * master - g0) / static_cast<float>(frames);
    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
        if (out) {
            const int i0 = static_cast<int>(pos);
            int i1 = i0 + 1;
            // The last frame blends into the first when looping, otherwise into itself, so nothing
            // past the end is read.
            if (i1 >= n)
                i1 = v.loop ? 0 : i0;
            const float t = static_cast<float>(pos - i0);
            const float g = g0 + dg * static_cast<float>(i);
            float a0, a1, b0 = 0.0f, b1 = 0.0f;  // left and right at i0 (a) and i1 (b)
            if (inMemory) {
                const float* f0 = d + (stereo ? 2 * i0 : i0);
                const float* f1 = d + (stereo ? 2 * i1 : i1);
                a0 = f0[0];
                b0 = f1[0];
                a1 = stereo ? f0[1] : a0;
                b1 = stereo ? f1[1] : b0;
            } else {
                const int ch = clip.channels();
                const float* f0 = StreamFrame(*v.stream, i0, ch);
                // The samples at i0 are copied out before i1 is fetched, since that fetch may
                // overwrite the window f0 points into.
                a0 = f0[0];
                a1 = stereo ? f0[1] : a0;
                const float* f1 = StreamFrame(*v.stream, i1, ch);
                b0 = f1[0];
                b1 = stereo ? f1[1] : b0;
            }
            // At position 10.25, t is 0.25, so samples 0.4 and 0.8 give 0.5 before gain. Adding
            // keeps the voices mixed earlier.
            out[2 * i] += (a0 + (b0 - a0) * t) * g;
            out[2 * i + 1] += (a1 + (b1 - a1) * t) * g;
        }
        pos += step;
        if (pos >= n) {
            if (v.loop) {
                // One step can pass a very short clip more than once: with 2 frames, position 1.5
                // plus 3 is 4.5, which wraps to 0.5.
                pos = std::fmod(pos, static_cast<double>(n));
            } else {
                v.playing = false;
                pos = 0.0;
                break;
            }
        }
    }
    v.position = pos;
    v.heardGain = v.gain;
    if (!v.playing)
        Release(v);
}

void AudioMixer::Render(float* out, int frames) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        inbox_.swap(pending_);
    }
    // Commands are applied even while everything is paused, so their serials are still reported.
    for (Command& c : inbox_)
        Apply(c);
    inbox_.clear();

    // Clearing comes before the pause check, so a paused mixer outputs silence.
    if (out)
        std::fill(out, out + 2 * static_cast<size_t>(std::max(0, frames)), 0.0f);
    if (frames > 0 && !paused_.load()) {
        const float master = std::max(0.0f, masterGain_.load());
        for (int i = 0; i < highest_; ++i) {
            Voice& v = voices_[static_cast<size_t>(i)];
            if (v.playing && !v.paused && v.clip)
                MixVoice(v, out, frames, master);
        }
        if (out) {
            // Limited only after all voices are added: two voices summing to 1.4 come out as 1.
            for (int i = 0; i < 2 * frames; ++i)
                out[i] = std::clamp(out[i], -1.0f, 1.0f);
        }
    }

    std::lock_guard<std::mutex> hold(lock_);
    for (int i = 0; i < highest_; ++i) {
        const Voice& v = voices_[static_cast<size_t>(i)];
        published_[static_cast<size_t>(i)] = {v.serial, v.position, v.playing};
    }
    // Appended rather than swapped, because dropped_ may still hold entries from earlier renders
    // that Collect has not taken.
    for (auto& clip : released_)
        dropped_.push_back(std::move(clip));
    released_.clear();
    for (auto& stream : releasedStreams_)
        droppedStreams_.push_back(std::move(stream));
    releasedStreams_.clear();
}

}  // namespace platform
