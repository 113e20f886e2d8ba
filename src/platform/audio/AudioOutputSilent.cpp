/*
 * An output that ignores attached mixers and reports itself as not live, leaving it to the frame
 * loop to advance the voices.
 */
#include "platform/audio/AudioOutput.h"

namespace platform {
namespace {
class SilentOutput : public AudioOutput {
  public:
    bool live() const override { return false; }
    std::string name() const override { return "silent"; }
    void Attach(AudioMixer*) override {}
    void Detach(AudioMixer*) override {}
};
}  // namespace

std::unique_ptr<AudioOutput> MakeSilentAudioOutput() {
    return std::make_unique<SilentOutput>();
}

}  // namespace platform
