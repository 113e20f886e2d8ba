/*
 * Puts a streamed voice on a scene object, and beside it a marker that ties that voice to its id
 * for the audio manager to find.
 */
#include "content/scenes/world/AmbientSounds.h"

#include "framework/audio/AmbientSound.h"
#include "game/progress/RubblexAudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace content {

void AddAmbientSound(platform::GameObject& object, const std::string& id, bool loop, float volume) {
    auto* source = object.AddComponent<platform::AudioSource>();
    // The manager starts it: it keeps to the sound setting.
    source->playOnAwake(false);
    source->clip(game::RubblexAudioManager::OpenSound("Sounds/Ambient/" + id,
                                                      platform::AudioClipLoad::Streamed));
    source->volume(volume);
    auto* ambient = object.AddComponent<framework::AmbientSound>();
    ambient->audioSource = source;
    ambient->id = id;
    // Kept on the marker, not set on the source, so whoever starts the voice reads it here.
    ambient->loop = loop;
}

}  // namespace content
