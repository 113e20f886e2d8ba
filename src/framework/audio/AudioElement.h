#pragma once
// One named sound of the audio manager's registry: a sound effect or a music track, with where its
// clip comes from:
//   Static            the clip is given at registration and kept
//   DynamicResources  loaded from the game's resources at the first GetAudioClip (GetSoundPath)
//   DynamicExternal   a file the user picked on the device, loaded by LoadClipFromExternalFile
// A missing, unreadable or non-audio file leaves the clip empty (and a log line): the element
// then plays nothing.
#include <memory>
#include <string>

#include "platform/time/Routine.h"

namespace platform {
class AudioClip;
class Component;
}  // namespace platform

namespace framework {

enum class eAudioType { SoundEffect = 0, BackgroundMusic = 1 };
enum class eLoadType { Static = 0, DynamicResources = 1, DynamicExternal = 2 };

class AudioElement : public std::enable_shared_from_this<AudioElement> {
  public:
    using Clip = std::shared_ptr<platform::AudioClip>;

    AudioElement(std::string id, std::string friendlyName, std::string fileName, Clip clip,
                 float pitch, eAudioType type, eLoadType loadType);
    virtual ~AudioElement() = default;

    static std::shared_ptr<AudioElement> CreateStockStaticSound(const std::string& id,
                                                                const std::string& friendlyName,
                                                                Clip clip, float pitch);
    static std::shared_ptr<AudioElement> CreateStockDynamicSound(const std::string& id,
                                                                 const std::string& friendlyName,
                                                                 const std::string& filename,
                                                                 float pitch);
    static std::shared_ptr<AudioElement> CreateExternalSound(const std::string& id,
                                                             const std::string& friendlyName,
                                                             const std::string& filename);
    static std::shared_ptr<AudioElement> CreateStockStaticBackgroundMusic(const std::string& id,
                                                                          Clip clip, float pitch);

    const std::string& Id() const { return id; }
    const std::string& FriendlyName() const { return friendlyName; }
    const std::string& Filename() const { return filename; }
    const Clip& GetClip() const { return clip; }
    eAudioType Type() const { return type; }
    eLoadType LoadType() const { return loadType; }
    float Pitch() const { return pitch; }
    // Music loops unless it is a track that ends (the ending's): that one plays once and the
    // music channel then falls silent.
    bool Loops() const { return loops; }
    void Loops(bool value) { loops = value; }

    bool IsLoadTypeStatic() const { return loadType == eLoadType::Static; }
    bool IsLoadTypeDynamicResources() const { return loadType == eLoadType::DynamicResources; }
    bool IsLoadTypeDynamicExternal() const { return loadType == eLoadType::DynamicExternal; }
    // The same sound: the ids are equal.
    bool IsSameAs(const AudioElement& other) const { return id == other.id; }

    // The resource path of a DynamicResources clip (without extension); none in the base.
    virtual std::string GetSoundPath() const { return ""; }
    // Whether the sound can be offered (the chooser shows a lock otherwise).
    virtual bool IsAvailable() const { return true; }

    // The clip, loading a DynamicResources one on first need; nullptr when there is none.
    Clip GetAudioClip();
    // External sounds without a clip: `host` runs the routine that loads the file. The call
    // returns at once; the clip is there a frame later, or stays empty (logged) on failure.
    void LoadClipFromExternalFile(platform::Component& host);
    // The routine itself: reads the file at the local path `path` as it stands.
    platform::Routine CoLoadClipFromExternalFile(std::string path);
    void UnloadAudioClip();

  private:
    std::string id;
    std::string friendlyName;
    std::string filename;
    Clip clip;
    float pitch = 1.0f;
    bool loops = true;
    eAudioType type = eAudioType::SoundEffect;
    eLoadType loadType = eLoadType::Static;
};

}  // namespace framework
