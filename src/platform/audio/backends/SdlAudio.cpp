#include "platform/audio/backends/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::sdlaudio {
namespace {
enum class Mode { Closed, Dummy, Device };
Mode mode = Mode::Closed;

bool TryOpen(bool dummy, std::string& error) {
    if (dummy)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // SDL's own choice, or SDL_AUDIODRIVER
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to whatever the hardware wants, and both our mixer
    // and the decoded chunks stay float stereo at RATE.
    if (Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    return true;
}
}  // namespace

bool Open(bool device, std::string& error) {
    if (mode == Mode::Device || (mode == Mode::Dummy && !device))
        return true;
    if (mode == Mode::Dummy)
        Close();
    if (!TryOpen(!device, error))
        return false;
    mode = device ? Mode::Device : Mode::Dummy;
    return true;
}

bool IsOpen() {
    return mode != Mode::Closed;
}

std::string Driver() {
    if (mode == Mode::Closed)
        return "";
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "?";
}

void Close() {
    if (mode == Mode::Closed)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mode = Mode::Closed;
}

}  // namespace platform::sdlaudio
