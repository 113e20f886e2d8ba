#pragma once
// Where the mix goes, chosen once at start-up (as the renderer's null and GL backends are):
//   device  the sound device through SDL: its own thread renders the mixer into the stream
//   silent  no output: nothing opens, nothing is decoded for it, and the frame loop advances
//           the voices by the frame's duration, so they keep the time they would with sound
// A device that does not open (no sound hardware, SDL_AUDIODRIVER=dummy) leaves the silent one.
#include <memory>
#include <string>

namespace platform {

class AudioMixer;

class AudioOutput {
  public:
    static constexpr int RATE = 44100;  // the mixer's rate, frames a second

    virtual ~AudioOutput() = default;
    // True when a device thread renders the attached mixer; false for the silent output.
    virtual bool live() const = 0;
    virtual std::string name() const = 0;
    // The mixer to render from (one at a time), or none.
    virtual void Attach(AudioMixer* mixer) = 0;
    virtual void Detach(AudioMixer* mixer) = 0;
};

std::unique_ptr<AudioOutput> MakeSilentAudioOutput();
// The sound device; nullptr, with the reason in `error`, when only SDL's dummy driver or no
// driver at all opens.
std::unique_ptr<AudioOutput> MakeDeviceAudioOutput(std::string& error);

}  // namespace platform
