/*
 * Lends mixer voices to audio sources and keeps both sides in step. A voice number is an index
 * into slots_ and the mixer's own voice number alike. Commands carry a serial taken from the slot,
 * and once a frame OnFrame collects the mixer's statuses and passes on those whose serial still
 * matches. The output sits in an engine service of its own: a live one renders the attached mixer,
 * and with a silent one OnFrame advances the mixer itself.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
// The run's output and the choice it is made for; the sound device closes with the run.
struct OutputService : EngineService {
    bool silentChosen = false;
    std::unique_ptr<AudioOutput> output;
    bool outputSilentChoice = false;  // the choice `output` was made for
};

OutputService& Outputs() {
    return Engine::Current().Service<OutputService>();
}

// The run's output, opened on first need.
AudioOutput& Output() {
    OutputService& s = Outputs();
    std::unique_ptr<AudioOutput>& output = s.output;
    // Compares the choice, not live(): a device that failed to open leaves a silent output here,
    // and it is kept instead of trying the device again on each call.
    if (output && s.outputSilentChoice == s.silentChosen)
        return *output;
    output.reset();
    s.outputSilentChoice = s.silentChosen;
    if (!s.silentChosen) {
        std::string error;
        output = MakeDeviceAudioOutput(error);
        // SDL_AUDIODRIVER=dummy comes back as an error that names the dummy driver; that was asked
        // for, so it is no warning.
        if (!output && error.find("dummy") != std::string::npos)
            Log::Info("audio: " + error + " asked for; playing silently");
        else if (!output)
            Log::Warning("audio: no sound output (" + error + "); playing silently");
    }
    if (!output)
        output = MakeSilentAudioOutput();
    Log::Info("audio: output " + output->name() +
              (output->live() ? "" : " (voices follow the frame clock)"));
    return *output;
}
}  // namespace

void AudioSystem::UseSilentOutput(bool silent) {
    Outputs().silentChosen = silent;
}

void AudioSystem::CloseOutput() {
    Outputs().output.reset();
}

AudioSystem& AudioSystem::Current() {
    return Engine::Current().Service<AudioSystem>();
}

AudioSystem::AudioSystem() : mixer_(AudioOutput::RATE), slots_(AudioMixer::MAX_VOICES) {
    AudioOutput& out = Output();
    silent_ = !out.live();
    if (!silent_) {
        out.Attach(&mixer_);
        out_ = &out;
    }
    // Before the updates, so what a component reads in Update includes this frame's playback.
    hook_ = Engine::Current().AddFrameHook(FramePhase::BeforeUpdate, [this] { OnFrame(); });
}

AudioSystem::~AudioSystem() {
    // After CloseOutput out_ points to a destroyed output, so it is compared with the open one
    // before it is used. Detaching has to come before mixer_ goes, since the output renders from
    // it.
    OutputService* outputs = Engine::Current().FindService<OutputService>();
    if (out_ && outputs && outputs->output.get() == out_)
        out_->Detach(&mixer_);
    if (Engine* engine = Engine::CurrentOrNull())
        engine->RemoveFrameHook(hook_);
}

// Null does not by itself mean failure: it is also the answer for silent output and for a clip
// decoded whole.
std::unique_ptr<AudioStream> AudioSystem::ReadyToPlay(AudioClip& clip) {
    if (silent_)
        return nullptr;  // nothing is heard: nothing to decode
    if (clip.streamed())
        return clip.OpenStream();
    clip.Prepare();
    return nullptr;
}

void AudioSystem::masterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_.masterGain(masterVolume_);
}

void AudioSystem::paused(bool paused) {
    paused_ = paused;
    mixer_.paused(paused);
}

int AudioSystem::AcquireVoice(AudioSource* owner, bool oneShot) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.used)
            continue;
        // The serial is not reset: it goes on counting across owners, so a status left from the
        // last owner does not match.
        s.used = true;
        s.owner = owner;
        s.ownerKey = owner;
        s.oneShot = oneShot;
        return static_cast<int>(i);
    }
    if (!warnedFull_) {
        Log::Warning("audio: all " + std::to_string(AudioMixer::MAX_VOICES) +
                     " voices are in use; new sounds stay silent");
        warnedFull_ = true;
    }
    return -1;
}

// Ignores -1 from a failed AcquireVoice and voices already free.
void AudioSystem::ReleaseVoice(int voice) {
    if (voice < 0 || voice >= static_cast<int>(slots_.size()))
        return;
    Slot& s = slots_[static_cast<size_t>(voice)];
    if (!s.used)
        return;
    mixer_.Stop(voice, NextSerial(voice));
    s.used = false;
    s.owner = nullptr;
    s.ownerKey = nullptr;
    s.oneShot = false;
}

uint32_t AudioSystem::NextSerial(int voice) {
    return ++slots_[static_cast<size_t>(voice)].serial;
}

void AudioSystem::StopOneShotsOf(const AudioSource* owner) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used && slots_[i].oneShot && slots_[i].ownerKey == owner)
            ReleaseVoice(static_cast<int>(i));
    }
}

void AudioSystem::OnFrame() {
    if (silent_) {
        // Whole frames are rendered and the rest is carried, or voices would fall behind. At 44100
        // Hz a frame of 0.0101 s gives 445.41: 445 are rendered and 0.41 is added next time.
        double frames = Time::unscaledDeltaTime() * mixer_.sampleRate() + carryFrames_;
        double whole = std::floor(frames);
        carryFrames_ = frames - whole;
        mixer_.Render(nullptr, static_cast<int>(whole));
    }
    mixer_.Collect(status_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.used)
            continue;
        // The source went without giving its voice back.
        if (!s.owner) {
            ReleaseVoice(static_cast<int>(i));
            continue;
        }
        const AudioMixer::VoiceStatus& st = status_[i];
        if (st.serial != s.serial)
            continue;  // the mixer has not caught up with the last command
        // A finished one-shot frees its own voice; a source's main voice stays lent until it is
        // released.
        if (s.oneShot) {
            if (!st.playing)
                ReleaseVoice(static_cast<int>(i));
        } else {
            s.owner->OnVoiceStatus(st.playing, st.position);
        }
    }
}

}  // namespace platform
