/*
 * Describes one sound and gets hold of its clip according to its load type. The factories fix the
 * type and load type, so callers cannot mix them wrongly. Resource clips are loaded inside
 * GetAudioClip, while external files are loaded by a routine that a host component runs. Both keep
 * the result in the same field, which UnloadAudioClip empties again for non-static sounds.
 */
#include "framework/audio/AudioElement.h"

#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace framework {

AudioElement::AudioElement(std::string id, std::string friendlyName, std::string fileName,
                           Clip clip, float pitch, eAudioType type, eLoadType loadType)
    : id(std::move(id)),
      friendlyName(std::move(friendlyName)),
      filename(std::move(fileName)),
      clip(std::move(clip)),
      pitch(pitch),
      type(type),
      loadType(loadType) {}

std::shared_ptr<AudioElement> AudioElement::CreateStockStaticSound(const std::string& id,
                                                                   const std::string& friendlyName,
                                                                   Clip clip, float pitch) {
    return std::make_shared<AudioElement>(id, friendlyName, "", std::move(clip), pitch,
                                          eAudioType::SoundEffect, eLoadType::Static);
}

std::shared_ptr<AudioElement> AudioElement::CreateStockDynamicSound(const std::string& id,
                                                                    const std::string& friendlyName,
                                                                    const std::string& filename,
                                                                    float pitch) {
    // The clip starts out null; GetAudioClip fills it from the path that GetSoundPath returns.
    return std::make_shared<AudioElement>(id, friendlyName, filename, nullptr, pitch,
                                          eAudioType::SoundEffect, eLoadType::DynamicResources);
}

std::shared_ptr<AudioElement> AudioElement::CreateExternalSound(const std::string& id,
                                                                const std::string& friendlyName,
                                                                const std::string& filename) {
    return std::make_shared<AudioElement>(id, friendlyName, filename, nullptr, 1.0f,
                                          eAudioType::SoundEffect, eLoadType::DynamicExternal);
}

// The id doubles as the friendly name.
std::shared_ptr<AudioElement> AudioElement::CreateStockStaticBackgroundMusic(const std::string& id,
                                                                             Clip clip,
                                                                             float pitch) {
    return std::make_shared<AudioElement>(id, id, "", std::move(clip), pitch,
                                          eAudioType::BackgroundMusic, eLoadType::Static);
}

AudioElement::Clip AudioElement::GetAudioClip() {
    // Static and external elements return what they hold, even null: an external clip has to be
    // loaded beforehand.
    if (clip || loadType != eLoadType::DynamicResources)
        return clip;
    const std::string path = GetSoundPath();
    // The base class returns an empty path, so a resource sound needs a subclass that overrides
    // GetSoundPath.
    if (path.empty())
        return nullptr;
    auto file = platform::Resources::FindFile(path, {".ogg", ".wav", ".mp3"});
    // The failure is not remembered: the next call searches again and logs again.
    if (!file) {
        platform::Log::Warning("audio: the sound \"" + id + "\" has no file at '" + path + "'");
        return nullptr;
    }
    clip = platform::AudioClip::Open(*file, platform::AudioClipLoad::OnFirstPlay);
    return clip;
}

void AudioElement::LoadClipFromExternalFile(platform::Component& host) {
    if (loadType != eLoadType::DynamicExternal || clip)
        return;
    // The path goes in by value, so the routine has its own copy after the element is gone.
    host.StartRoutine(CoLoadClipFromExternalFile(filename));
}

platform::Routine AudioElement::CoLoadClipFromExternalFile(std::string path) {
    // An element removed from the registry meanwhile is gone: nothing is written to it.
    std::weak_ptr<AudioElement> weak = weak_from_this();
    // Copied before the wait, because the warning below may be logged after the element has been
    // destroyed.
    const std::string name = friendlyName;
    // The load finishes on a later frame, as a file request would.
    co_await platform::NextFrame();
    std::string error;
    // The path is the file's own: it is opened as it stands, never turned into an address.
    Clip loaded = platform::AudioClip::Open(path, platform::AudioClipLoad::OnFirstPlay, &error);
    if (!loaded) {
        platform::Log::Warning("audio: the sound \"" + name + "\" ('" + path +
                               "') cannot be loaded: " + error);
        co_return;
    }
    // The lock succeeds only while someone still owns the element; otherwise the loaded clip is
    // dropped on return. weak_from_this needs an element owned by a shared_ptr, as the factories
    // create it.
    if (auto self = weak.lock())
        self->clip = std::move(loaded);
}

// Drops only this element's hold on the clip. A resource clip comes back through the next
// GetAudioClip, an external one only when its load routine runs again.
void AudioElement::UnloadAudioClip() {
    // A static clip belongs to the game; the others are read again at the next need.
    if (loadType != eLoadType::Static)
        clip.reset();
}

}  // namespace framework
