/*
 * Turns property changes and playback calls into mixer commands for one voice, while keeping its
 * own state and position in frames. The first Play acquires that voice, and it is kept through
 * stops until ReleaseVoices. OnVoiceStatus brings back the mixer's position and notices when a
 * clip has ended. One-shots run on voices of their own and leave the source's state and time
 * alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

AudioSource::~AudioSource() {
    ReleaseVoices();
}

AudioSystem* AudioSource::System() {
    // Looked up on first need and then kept; with no engine yet it stays null and is tried again
    // next time.
    if (!system_ && Engine::CurrentOrNull())
        system_ = &AudioSystem::Current();
    return system_;
}

void AudioSource::ReleaseVoices() {
    if (!system_)
        return;
    system_->StopOneShotsOf(this);
    system_->ReleaseVoice(voice_);
    voice_ = -1;
    state_ = State::Stopped;
    position_ = 0.0;
}

// properties

void AudioSource::clip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_)
        return;
    // The voice holds its own reference to the old clip and would go on playing it.
    if (state_ != State::Stopped)
        Stop();
    clip_ = std::move(clip);
}

void AudioSource::pitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, AudioMixer::MAX_PITCH);
    SendParameters();
}

void AudioSource::volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SendParameters();
}

void AudioSource::loop(bool loop) {
    loop_ = loop;
    SendParameters();
}

void AudioSource::mute(bool mute) {
    mute_ = mute;
    SendParameters();
}

void AudioSource::SendParameters() {
    // A stopped source sends nothing, because Play passes the current values along with Start. A
    // paused one still sends.
    if (state_ == State::Stopped || voice_ < 0 || !system_)
        return;
    system_->mixer().Set(voice_, pitch_, Gain(), loop_);
}

float AudioSource::time() const {
    if (!clip_)
        return 0.0f;
    return static_cast<float>(position_ / clip_->frequency());
}

void AudioSource::time(float seconds) {
    if (!clip_)
        return;
    // Setting the time while stopped chooses where the next Play starts. 5 seconds on a 2-second
    // clip at 44100 gives 88200, the very end, which Play turns into a start from 0.
    position_ = std::clamp(static_cast<double>(seconds) * clip_->frequency(), 0.0,
                           static_cast<double>(clip_->samples()));
    if (state_ != State::Stopped && voice_ >= 0)
        system_->mixer().Seek(voice_, position_, system_->NextSerial(voice_));
}

// playback

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled())
        return;
    // Play on a paused source resumes where it was instead of restarting.
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    AudioSystem* system = System();
    if (!system)
        return;
    if (voice_ < 0)
        voice_ = system->AcquireVoice(this, false);
    if (voice_ < 0)
        return;
    // Playing again while already playing restarts the clip from its beginning.
    if (state_ == State::Playing || position_ >= clip_->samples())
        position_ = 0.0;
    auto stream = system->ReadyToPlay(*clip_);
    system->mixer().Start(voice_, clip_, position_, pitch_, Gain(), loop_,
                          system->NextSerial(voice_), std::move(stream));
    state_ = State::Playing;
}

void AudioSource::Stop() {
    // The rewind comes before the system check, so it also clears a time set before the source was
    // ever played.
    position_ = 0.0;
    if (!system_)
        return;
    system_->StopOneShotsOf(this);
    if (state_ != State::Stopped && voice_ >= 0)
        system_->mixer().Stop(voice_, system_->NextSerial(voice_));
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    if (state_ != State::Playing)
        return;
    // No check of system_ or voice_ is needed, since Play enters Playing only once it has both.
    system_->mixer().Pause(voice_, true, system_->NextSerial(voice_));
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused)
        return;
    system_->mixer().Pause(voice_, false, system_->NextSerial(voice_));
    state_ = State::Playing;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled())
        return;
    AudioSystem* system = System();
    if (!system)
        return;
    // The voice number is not stored, so later pitch, volume or mute changes do not reach a
    // one-shot already started; Stop does end it.
    int voice = system->AcquireVoice(this, true);
    if (voice < 0)
        return;
    auto stream = system->ReadyToPlay(*clip);
    system->mixer().Start(voice, std::move(clip), 0.0, pitch_, Gain() * std::max(0.0f, volumeScale),
                          false, system->NextSerial(voice), std::move(stream));
}

void AudioSource::OnVoiceStatus(bool playing, double positionFrames) {
    // A report arriving after Stop is ignored, so it cannot overwrite the rewound position or a
    // newly set time.
    if (state_ == State::Stopped)
        return;
    position_ = positionFrames;
    if (!playing) {
        state_ = State::Stopped;
        position_ = 0.0;
    }
}

// hooks

void AudioSource::OnEnable() {
    if (playOnAwake_)
        Play();
}

void AudioSource::OnDisable() {
    // Disabling also ends one-shots and rewinds, but keeps the voice for the next Play.
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseVoices();
}

}  // namespace platform
