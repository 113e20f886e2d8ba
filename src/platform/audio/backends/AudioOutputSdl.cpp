// The sound device through SDL: float stereo at 44100 Hz in 1024-frame buffers, which SDL
// converts to whatever the hardware wants; its callback, on SDL's audio thread, is our mixer's
// render.
#include <SDL.h>

#include <cstring>
#include <mutex>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace platform {
namespace {

constexpr int BUFFER_FRAMES = 1024;

class SdlOutput : public AudioOutput {
  public:
    // Opens the device (SDL's own choice of driver, which SDL_AUDIODRIVER may name); nullptr,
    // with the reason, when there is none or only the dummy driver.
    static std::unique_ptr<SdlOutput> Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) {
            error = "SDL's dummy driver";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        std::unique_ptr<SdlOutput> output(new SdlOutput(driver ? driver : "?"));
        SDL_AudioSpec want{};
        want.freq = AudioOutput::RATE;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = BUFFER_FRAMES;
        want.callback = &SdlOutput::Fill;
        want.userdata = output.get();
        // No changes allowed: SDL converts, and our mixer stays float stereo at RATE.
        output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (output->device_ == 0) {
            error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        SDL_PauseAudioDevice(output->device_, 0);
        return output;
    }
    ~SdlOutput() override {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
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
    explicit SdlOutput(std::string driver) : driver_(std::move(driver)) {}

    // The device thread: the whole stream is ours.
    static void Fill(void* self, Uint8* stream, int bytes) {
        auto* output = static_cast<SdlOutput*>(self);
        std::lock_guard<std::mutex> hold(output->lock_);
        if (output->mixer_)
            output->mixer_->Render(reinterpret_cast<float*>(stream),
                                   bytes / static_cast<int>(2 * sizeof(float)));
        else
            std::memset(stream, 0, static_cast<size_t>(bytes));
    }

    std::string driver_;
    SDL_AudioDeviceID device_ = 0;
    std::mutex lock_;  // held by the device thread while it renders
    AudioMixer* mixer_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeDeviceAudioOutput(std::string& error) {
    return SdlOutput::Open(error);
}

}  // namespace platform
