#pragma once
// The sound device and the file decoder, through SDL2 and SDL2_mixer; one for the program.
// SDL_mixer decodes files into chunks at the device's format (float stereo at RATE); our own
// mixer fills the device's stream from SDL_mixer's music hook. When no device opens, or silent
// output is asked for, SDL's dummy driver is opened instead so decoding still works, and nothing
// is rendered from the device.
#ifndef RUBBLEX_INSIDE_platform_audio
#error "platform/audio/backends is the audio module's own; use platform/audio/Audio.h"
#endif
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AudioMixer;

struct DecodedAudio {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
};

class AudioDevice {
  public:
    static constexpr int RATE = 44100;
    static constexpr int BUFFER_FRAMES = 1024;

    static AudioDevice& Instance();

    // Asks for the dummy driver; has an effect only before the device opens.
    void RequestSilent(bool silent) { silentRequested_ = silent; }
    // Opens on first call; false only when not even the dummy driver opens.
    bool Open();
    void Close();
    bool opened() const { return opened_; }
    // True when the device plays to a real output (not the dummy driver).
    bool live() const { return live_; }
    int sampleRate() const { return RATE; }

    // Main thread only. A mono file comes back mono (its two device channels are equal).
    bool Decode(const std::string& path, DecodedAudio& out, std::string& error);

    // The mixer the device renders from, or none (silence).
    void Attach(AudioMixer* mixer);
    void Detach(AudioMixer* mixer);

    ~AudioDevice();

  private:
    AudioDevice() = default;
    bool TryOpen(bool dummy, std::string& error);
    static void Fill(void* self, unsigned char* stream, int bytes);

    bool silentRequested_ = false;
    bool opened_ = false;
    bool failed_ = false;
    bool live_ = false;
    std::mutex mixerLock_;  // held by the device thread while it renders
    AudioMixer* mixer_ = nullptr;
};

}  // namespace platform
