#pragma once
// SDL's audio and SDL_mixer, opened once for the files that need them: the sound device of the
// SDL output, and the decoder of wave and mp3 files (which decodes through SDL_mixer into the
// device's format, so a decoder alone opens SDL's dummy driver). Internal to this folder.
#ifndef RUBBLEX_INSIDE_platform_audio
#error "platform/audio/backends is the audio module's own; use platform/audio/Audio.h"
#endif
#include <string>

namespace platform::sdlaudio {

constexpr int RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

// Opens SDL's audio at float stereo RATE. `device`: the sound device (SDL's own choice of
// driver, which SDL_AUDIODRIVER may name); otherwise the dummy driver. An open device serves
// both; the dummy driver is closed and reopened when the device is asked for.
bool Open(bool device, std::string& error);
bool IsOpen();
// The driver in use ("pulseaudio", "disk", "dummy", ...), "" when closed.
std::string Driver();
void Close();

}  // namespace platform::sdlaudio
