#pragma once
// The framework's audio service, one for the program (it lives on an object that survives scene
// loads): a registry of named sounds (AudioElement), a small pool of sound-effect channels (when
// all play, a new sound takes the one started earliest), one music channel that loops its track
// (a track that ends plays once) and changes
// track by fading out and in over FADE_SECONDS each, the ambient sounds of the scene that
// started, and the user's gallery of added sound files, kept in the preference store. Every play
// request honours the app's sound setting.
//
// It is the application's sound service (AppAudioService, installed while the manager lives): the
// application object calls InitializeAudio and RegisterExternalGallery once at its first
// start-up, OnSceneStarted at every scene start and OnSoundEnabledChanged when the player
// switches the sound. What it asks back (the sound setting, whether the app has music and
// ambient sounds, the counter of added sounds) it reads from the application object, except the
// answers SetAppLink gives (tests, the store-asset simulator).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/AppServices.h"
#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/MireloAudioAppLink.h"
#include "platform/core/Component.h"

namespace framework {

enum class BackgroundMusicState { NoMusic = 0, FadeIn = 1, Normal = 2, FadeOut = 3 };

class MireloAudioManager : public platform::Component, public AppAudioService {
  public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr const char* GALLERY_KEY_FORMAT_ROOT = "SoundGallery";

    using Element = std::shared_ptr<AudioElement>;

    // The live manager, or nullptr.
    static MireloAudioManager* Instance();

    // Size of the sound-effect pool; a setting of the object, read by InitializeAudio.
    int numCommonAudioChannels = 8;

    void SetAppLink(MireloAudioAppLink link) { appLink = std::move(link); }
    BackgroundMusicState MusicState() const { return musicState; }

    // Builds the channels; once (later calls do nothing).
    void InitializeAudio() override;
    void RegisterExternalGallery() override { RegisterSoundsFromExternalGallery(); }
    // Rebuilds the ambient sounds from the scene that started (when the app has them).
    void OnSceneStarted() override;
    // Sound off stops every sound, the ambient ones too; sound on starts the looping ambient
    // sounds of the scene again.
    void OnSoundEnabledChanged(bool enabled) override;
    bool IsInitialized() const { return initialized; }

    // registry
    Element RegisterAudioElement(Element element);
    Element RegisterStockStaticSoundEffect(const std::string& id, const std::string& friendlyName,
                                           AudioElement::Clip clip, float pitch);
    Element RegisterStockStaticSoundEffect(const std::string& id, AudioElement::Clip clip,
                                           float pitch);
    Element RegisterStockDynamicSoundEffect(const std::string& id, const std::string& friendlyName,
                                            const std::string& filename, float pitch);
    Element RegisterBackgroundMusic(const std::string& id, AudioElement::Clip clip, float pitch);
    Element FindAudioElementById(const std::string& id) const;
    void RemoveAudioElement(const std::string& id);
    const std::vector<Element>& GetAudioCollection() const { return audioCollection; }

    // playing
    void PlaySoundEffect(const Element& element, float volume);
    void PlaySoundEffect(const std::string& id, float volume);
    void PlaySound(AudioElement::Clip clip, float pitch, float volume);
    void PlayBackgroundMusic(const Element& element, float volume, float time);
    void PlayBackgroundMusic(const std::string& id, float volume, float time);
    // Starts the fade-out; the music channel's position at the call (0 without music).
    float StopBackgroundMusic();
    void StopAllSoundEffects();
    void StopAllSounds();
    void PlayAmbientSound(const std::string& id);
    void PlayAmbientSound(AudioChannel& channel);
    AudioChannel* GetAvailableCommonAudioChannel();

    // dynamic clips
    void UnloadDynamicSounds(bool dynamicResources, bool dynamicExternal);
    void LoadDynamicExternalSounds(const std::vector<Element>& elements);

    // the sound chooser's lists
    virtual std::vector<Element> GetSoundChooserStockSounds() { return {}; }
    std::vector<Element> GetSoundChooserExternalSounds() const;
    // The sound that replaces a user sound just deleted; none in the framework.
    virtual Element GetDeletedSoundSubstitute() { return nullptr; }

    // the user's gallery of added sound files ("SoundGallery/<i>/Id", "/FriendlyName",
    // "/Filename"; indices from 0, without gaps)
    void RegisterSoundsFromExternalGallery();
    // An empty id gets a fresh one (32 lower-case hex digits).
    Element AddNewSoundToExternalGallery(const std::string& friendlyName,
                                         const std::string& filename, std::string id);
    void RemoveSoundFromExternalGallery(const std::string& soundId);
    std::vector<Element> GetExternalGallery() const { return GetSoundChooserExternalSounds(); }
    int GetNumberOfSoundsInExternalGallery() const;
    int GetExternalGalleryIndex(const std::string& soundId) const;
    static void SaveSoundToExternalGallery(int index, const std::string& id,
                                           const std::string& friendlyName,
                                           const std::string& filename);
    static bool ReadSoundFromExternalGallery(int index, std::string& id, std::string& friendlyName,
                                             std::string& filename);
    static std::string GetGalleryKeyForId(int index);
    static std::string GetGalleryKeyForFriendlyName(int index);
    static std::string GetGalleryKeyForFilename(int index);

    // for tests and the chooser
    const std::vector<AudioChannel>& CommonAudioChannels() const { return commonAudioChannels; }
    AudioChannel* BackgroundMusicChannel() {
        return backgroundMusicAudioChannel ? &*backgroundMusicAudioChannel : nullptr;
    }
    const std::vector<std::pair<std::string, AudioChannel>>* AmbientAudioChannels() const {
        return ambientAudioChannels ? &*ambientAudioChannels : nullptr;
    }
    const std::optional<AudioClipInfo>& NextClipInfo() const { return nextClipInfo; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool SoundEnabled() const;
    bool HasBackgroundMusic() const;
    bool HasAmbientSounds() const;
    // The silence rule of effects, music and ambient sounds.
    bool Silenced() const;
    void CountAddedSound();

  private:
    AudioChannel* FindStartedThisFrame(const AudioElement::Clip& clip, float pitch);
    void ControlBackgroundMusic();
    void StartNextBackgroundMusic();
    void StartFadeOut();
    void FindAmbientSounds();
    std::string NewSoundId() const;
    static int StoredGallerySize();

    MireloAudioAppLink appLink;
    bool initialized = false;
    std::vector<Element> audioCollection;
    std::optional<std::vector<std::pair<std::string, AudioChannel>>> ambientAudioChannels;
    std::vector<AudioChannel> commonAudioChannels;
    std::optional<AudioChannel> backgroundMusicAudioChannel;
    BackgroundMusicState musicState = BackgroundMusicState::NoMusic;
    float fadeInFinalVolume = 0.0f;
    float deltaVolume = 0.0f;
    std::optional<AudioClipInfo> nextClipInfo;
};

}  // namespace framework
