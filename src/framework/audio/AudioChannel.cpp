/*
 * Wraps an audio source that it does not own and stamps each start with the real time. The stamp
 * lets the audio manager pick the oldest channel and recognise sounds started in the same frame.
 * Copies of a channel share the source, but each keeps its own stamp.
 */
#include "framework/audio/AudioChannel.h"

#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"

namespace framework {

// A null source is accepted: the playback calls then do nothing, and the queries return 0 or
// false.
AudioChannel::AudioChannel(platform::AudioSource* source) : source(source) {
    if (source)
        source->loop(false);
}

void AudioChannel::Loop(bool loop) {
    if (source)
        source->loop(loop);
}

void AudioChannel::Play() {
    if (!source)
        return;
    lastStartTimestamp = platform::Time::realtimeSinceStartup();
    source->Stop();
    source->Play();
}

void AudioChannel::Play(std::shared_ptr<platform::AudioClip> clip, float pitch, float volume,
                        float time) {
    if (!source)
        return;
    lastStartTimestamp = platform::Time::realtimeSinceStartup();
    source->Stop();
    // The new clip first, so the start position counts in its own length.
    source->clip(std::move(clip));
    // Position, pitch and volume are set before Play, so the sound does not begin with the
    // previous sound's values.
    source->time(time);
    source->pitch(pitch);
    source->volume(volume);
    source->Play();
}

float AudioChannel::GetCurrentTime() const {
    return source ? source->time() : 0.0f;
}

void AudioChannel::Stop() {
    if (source)
        source->Stop();
}

bool AudioChannel::IsPlaying() const {
    return source && source->isPlaying();
}

float AudioChannel::Volume() const {
    return source ? source->volume() : 0.0f;
}

void AudioChannel::Volume(float volume) {
    if (source)
        source->volume(volume);
}

}  // namespace framework
