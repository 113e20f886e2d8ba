/*
 * Forwards the master volume and pause to the current engine's AudioSystem; with no engine, reads
 * give full volume and not paused, and writes are dropped.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

float AudioListener::volume() {
    return Engine::CurrentOrNull() ? AudioSystem::Current().masterVolume() : 1.0f;
}

void AudioListener::volume(float volume) {
    if (Engine::CurrentOrNull())
        AudioSystem::Current().masterVolume(volume);
}

bool AudioListener::pause() {
    return Engine::CurrentOrNull() ? AudioSystem::Current().paused() : false;
}

void AudioListener::pause(bool paused) {
    if (Engine::CurrentOrNull())
        AudioSystem::Current().paused(paused);
}

}  // namespace platform
