// The sound device through SDL: SDL_mixer opens it and plays nothing of its own; its music hook
// is our mixer's render, on SDL's audio thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <mutex>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/backends/SdlAudio.h"

namespace platform {
namespace {

class SdlOutput : public AudioOutput {
  public:
    SdlOutput() : driver_(sdlaudio::Driver()) { Mix_HookMusic(&SdlOutput::Fill, this); }
    ~SdlOutput() override {
        Mix_HookMusic(nullptr, nullptr);
        sdlaudio::Close();
    }
    bool live() const override { return true; }
    std::string name() const override { return driver_; }
    void Attach(AudioMixer* mixer) override {
        std::lock_guard<std::mutex> hold(lock_);
        mixer_ = mixer;
    }
    void Detach(AudioMixer* mixer) override {
        std::lock_guard<std::mutex> hold(lock_);
        if (mixer_ == mixer)
            mixer_ = nullptr;
    }

  private:
    // The device thread: the whole stream is ours.
    static void Fill(void* self, unsigned char* stream, int bytes) {
        auto* output = static_cast<SdlOutput*>(self);
        std::lock_guard<std::mutex> hold(output->lock_);
        if (output->mixer_)
            output->mixer_->Render(reinterpret_cast<float*>(stream),
                                   bytes / static_cast<int>(2 * sizeof(float)));
        else
            std::memset(stream, 0, static_cast<size_t>(bytes));
    }

    std::string driver_;
    std::mutex lock_;  // held by the device thread while it renders
    AudioMixer* mixer_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeDeviceAudioOutput(std::string& error) {
    if (!sdlaudio::Open(true, error))
        return nullptr;
    if (sdlaudio::Driver() == "dummy") {
        error = "SDL's dummy driver";
        sdlaudio::Close();
        return nullptr;
    }
    return std::make_unique<SdlOutput>();
}

}  // namespace platform
