/*
 * Opens SDL audio through SDL_mixer for two uses: decoding files into memory and playing the
 * attached mixer. Opening happens on the first Open or Decode, with the real device tried before
 * the dummy driver. On a live device SDL's audio thread calls Fill, which renders whatever mixer
 * is attached at that moment. mixerLock_ guards that pointer between the threads, and a mixer has
 * to be detached before it is destroyed.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "platform/audio/backends/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace platform {

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::TryOpen(bool dummy, std::string& error) {
    // Override priority wins over an SDL_AUDIODRIVER set in the environment.
    if (dummy)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to whatever the hardware wants, and both our mixer
    // and the decoded chunks stay float stereo at RATE.
    if (Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        error = Mix_GetError();
        // Undoes the init, so a second try with the dummy hint picks its driver afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Remembers both outcomes: once even the dummy driver has failed, later calls return false without
// another try.
bool AudioDevice::Open() {
    if (opened_)
        return true;
    if (failed_)
        return false;
    std::string error;
    bool ok = false;
    if (!silentRequested_) {
        ok = TryOpen(false, error);
        if (!ok)
            Log::Warning("audio: no sound output (" + error + "); playing silently");
    }
    if (!ok)
        ok = TryOpen(true, error);
    if (!ok) {
        failed_ = true;
        Log::Error("audio: not even the silent driver opens (" + error + "); no sound files load");
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    const char* driver = SDL_GetCurrentAudioDriver();
    // The driver is checked by name because the first try also succeeds when SDL_AUDIODRIVER asks
    // for the dummy.
    live_ = !silentRequested_ && driver && std::strcmp(driver, "dummy") != 0;
    opened_ = true;
    // Without the hook the dummy driver's thread never reaches Fill, so it does not advance the
    // mixer.
    if (live_)
        Mix_HookMusic(&AudioDevice::Fill, this);
    Log::Info(std::string("audio: driver ") + (driver ? driver : "?") +
              (live_ ? "" : " (silent, voices follow the frame clock)"));
    return true;
}

void AudioDevice::Close() {
    if (!opened_)
        return;
    // Unhooked first, so the audio thread no longer calls into this object while the rest is taken
    // down in reverse order of opening.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened_ = false;
    live_ = false;
}

void AudioDevice::Attach(AudioMixer* mixer) {
    std::lock_guard<std::mutex> hold(mixerLock_);
    mixer_ = mixer;
}

void AudioDevice::Detach(AudioMixer* mixer) {
    // Waits for a Render in progress; once this returns, the device thread no longer uses `mixer`.
    std::lock_guard<std::mutex> hold(mixerLock_);
    // A late Detach leaves a mixer attached since then in place.
    if (mixer_ == mixer)
        mixer_ = nullptr;
}

// The device thread: the whole stream is ours (SDL_mixer plays no chunks or music of its own).
void AudioDevice::Fill(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, 8 bytes: a stream of 8192 bytes asks for 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::lock_guard<std::mutex> hold(device->mixerLock_);
    if (device->mixer_)
        device->mixer_->Render(out, frames);
    else
        std::memset(stream, 0, static_cast<size_t>(bytes));
}

bool AudioDevice::Decode(const std::string& path, DecodedAudio& out, std::string& error) {
    if (!Open()) {
        error = "no audio decoder";
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    // Bytes to floats, rounded down to whole left and right pairs.
    size_t count = chunk->alen / sizeof(float);
    count -= count % 2;
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    // The channels must be equal in each pair to count as mono; one differing pair keeps the file
    // stereo.
    bool mono = true;
    for (size_t i = 0; i < count && mono; i += 2)
        mono = samples[i] == samples[i + 1];
    out.frequency = RATE;
    out.channels = mono ? 1 : 2;
    out.samples.resize(mono ? count / 2 : count);
    if (mono) {
        for (size_t i = 0; i < count / 2; ++i)
            out.samples[i] = samples[2 * i];
    } else {
        std::memcpy(out.samples.data(), samples, count * sizeof(float));
    }
    // The samples are copied by now, and freeing here covers both returns below.
    Mix_FreeChunk(chunk);
    if (out.samples.empty()) {
        error = "no samples";
        return false;
    }
    return true;
}

}  // namespace platform
