/*
 * Turns play requests into sounds on a limited set of channels, with a registry that maps ids to
 * elements. Awake installs the manager as the app's audio service, and InitializeAudio must have
 * built the channels before a request can be heard. Effects start at once on a pool channel. Music
 * requests only fill nextClipInfo, which Update picks up frame by frame through the fade states.
 * Ambient channels wrap sources found in the scene and are collected anew at each scene start.
 */
#include "framework/audio/MireloAudioManager.h"

#include <algorithm>

#include "framework/app/MireloApp.h"
#include "framework/audio/AmbientSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/time/Time.h"

namespace framework {
namespace {}  // namespace

MireloAudioManager* MireloAudioManager::Instance() {
    return platform::Single<MireloAudioManager>::Get();
}

void MireloAudioManager::Awake() {
    // A second manager fails to claim the single place and returns before Install, so it cannot
    // take over the service from the first.
    if (!platform::Single<MireloAudioManager>::Claim(this)) {
        platform::Destroy(gameObject());
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
    AppServices::Install(this);
}

void MireloAudioManager::Start() {
    // The app initialises the manager at its first start-up; one that has not by the first frame
    // (tools, tests of a scene alone) still gets its channels.
    InitializeAudio();
}

void MireloAudioManager::OnDestroy() {
    platform::Single<MireloAudioManager>::Release(this);
    // Only the installed manager clears the service. A duplicate turned away in Awake must leave
    // the live one in place.
    if (AppServices::Audio() == this)
        AppServices::Install(static_cast<AppAudioService*>(nullptr));
}

// what the app answers

bool MireloAudioManager::SoundEnabled() const {
    // The test is whether a function is set, not what it answers, so a link that returns false
    // still wins over the application object.
    if (appLink.soundEnabled)
        return appLink.soundEnabled();
    const MireloApp* app = MireloApp::Instance();
    return !app || app->SoundEnabled();
}

bool MireloAudioManager::HasBackgroundMusic() const {
    if (appLink.hasBackgroundMusic)
        return appLink.hasBackgroundMusic();
    const MireloApp* app = MireloApp::Instance();
    return !app || app->HasBackgroundMusic();
}

bool MireloAudioManager::HasAmbientSounds() const {
    if (appLink.hasAmbientSounds)
        return appLink.hasAmbientSounds();
    const MireloApp* app = MireloApp::Instance();
    return !app || app->HasAmbientSounds();
}

void MireloAudioManager::CountAddedSound() {
    // The link is used only when it can both read and write the count: 4 read means 5 written.
    // With just one of the two set, the application object keeps the count.
    if (appLink.numExternalAddedSounds && appLink.setNumExternalAddedSounds)
        appLink.setNumExternalAddedSounds(appLink.numExternalAddedSounds() + 1);
    else if (MireloApp* app = MireloApp::Instance())
        app->NumExternalAddedSounds(app->NumExternalAddedSounds() + 1);
}

bool MireloAudioManager::Silenced() const {
    return !SoundEnabled() ||
           (appLink.screenshotSimulationRunning && appLink.screenshotSimulationRunning());
}

// start-up and scenes

void MireloAudioManager::InitializeAudio() {
    // The application and Start both call this; a second run would add another set of audio
    // sources to the object.
    if (initialized)
        return;
    initialized = true;
    commonAudioChannels.clear();
    // A negative setting cast to size_t would ask for an enormous reserve, hence the max. The pool
    // then stays empty and effects find no channel.
    commonAudioChannels.reserve(static_cast<size_t>(std::max(0, numCommonAudioChannels)));
    for (int i = 0; i < numCommonAudioChannels; ++i) {
        auto* source = gameObject()->AddComponent<platform::AudioSource>();
        source->playOnAwake(false);
        commonAudioChannels.emplace_back(source);
    }
    // The channel is built only if the app has music at this moment. A later yes does not create
    // one, which is why the users of the channel test for it.
    if (HasBackgroundMusic()) {
        auto* source = gameObject()->AddComponent<platform::AudioSource>();
        source->playOnAwake(false);
        backgroundMusicAudioChannel.emplace(source);
        backgroundMusicAudioChannel->Loop(true);
    }
    // An empty optional means the app has no ambient sounds; an optional holding an empty list
    // means that none have been found yet.
    if (HasAmbientSounds())
        ambientAudioChannels.emplace();
    nextClipInfo.reset();
    deltaVolume = 0.0f;
    musicState = BackgroundMusicState::NoMusic;
    fadeInFinalVolume = 0.0f;
}

void MireloAudioManager::OnSceneStarted() {
    // Before InitializeAudio the optional is still empty, so a scene that starts earlier is not
    // searched.
    if (ambientAudioChannels)
        FindAmbientSounds();
}

void MireloAudioManager::OnSoundEnabledChanged(bool enabled) {
    if (!ambientAudioChannels) {
        if (!enabled)
            StopAllSounds();
        return;
    }
    for (auto& [id, channel] : *ambientAudioChannels) {
        // Only looping sounds come back when the sound is switched on; the others wait for a
        // request by id. A loop that is already playing is left alone so that it does not start
        // over.
        if (!enabled)
            channel.Stop();
        else if (channel.Source() && channel.Source()->loop() && !channel.IsPlaying())
            PlayAmbientSound(channel);
    }
    if (!enabled)
        StopAllSounds();
}

void MireloAudioManager::FindAmbientSounds() {
    // Channels from an earlier search go first, or an id could still lead to a source of the scene
    // before.
    ambientAudioChannels->clear();
    for (AmbientSound* ambient : platform::GameObject::FindObjectsOfType<AmbientSound>()) {
        platform::AudioSource* source = ambient->audioSource;
        if (!source)
            continue;
        AudioChannel channel(source);
        if (source->playOnAwake()) {
            // It waits for the manager: the silence rule decides, and only loops start now.
            source->playOnAwake(false);
            source->Stop();
        }
        channel.Loop(ambient->loop);
        ambientAudioChannels->emplace_back(ambient->id, channel);
    }
    for (auto& [id, channel] : *ambientAudioChannels) {
        if (channel.Source() && channel.Source()->loop())
            PlayAmbientSound(channel);
    }
}

// registry

MireloAudioManager::Element MireloAudioManager::RegisterAudioElement(Element element) {
    // Duplicate ids are not refused: both elements stay and lookup gives the one registered first.
    // The element must not be null, since lookups read its id without a test.
    audioCollection.push_back(element);
    return element;
}

MireloAudioManager::Element MireloAudioManager::RegisterStockStaticSoundEffect(
    const std::string& id, const std::string& friendlyName, AudioElement::Clip clip, float pitch) {
    return RegisterAudioElement(
        AudioElement::CreateStockStaticSound(id, friendlyName, std::move(clip), pitch));
}

MireloAudioManager::Element MireloAudioManager::RegisterStockStaticSoundEffect(
    const std::string& id, AudioElement::Clip clip, float pitch) {
    return RegisterStockStaticSoundEffect(id, id, std::move(clip), pitch);
}

MireloAudioManager::Element MireloAudioManager::RegisterStockDynamicSoundEffect(
    const std::string& id, const std::string& friendlyName, const std::string& filename,
    float pitch) {
    return RegisterAudioElement(
        AudioElement::CreateStockDynamicSound(id, friendlyName, filename, pitch));
}

MireloAudioManager::Element MireloAudioManager::RegisterBackgroundMusic(const std::string& id,
                                                                        AudioElement::Clip clip,
                                                                        float pitch) {
    return RegisterAudioElement(
        AudioElement::CreateStockStaticBackgroundMusic(id, std::move(clip), pitch));
}

MireloAudioManager::Element MireloAudioManager::FindAudioElementById(const std::string& id) const {
    for (const Element& e : audioCollection) {
        if (e->Id() == id)
            return e;
    }
    return nullptr;
}

// Drops every element with the id and keeps the order of the rest. An element that someone else
// still holds lives on outside the registry, because the pointers are shared.
void MireloAudioManager::RemoveAudioElement(const std::string& id) {
    std::vector<Element> kept;
    for (Element& e : audioCollection) {
        if (e->Id() != id)
            kept.push_back(std::move(e));
    }
    audioCollection = std::move(kept);
}

// effects

void MireloAudioManager::PlaySoundEffect(const Element& element, float volume) {
    if (!element || Silenced())
        return;
    AudioElement::Clip clip = element->GetAudioClip();
    if (!clip)
        return;
    // The same sound started again in the same frame (every voxel of one hammer blow crunches)
    // would only add up to a louder, clipped copy of itself: it is heard once, at the louder
    // of the volumes asked for.
    if (AudioChannel* twin = FindStartedThisFrame(clip, element->Pitch())) {
        twin->Volume(std::max(twin->Volume(), volume));
        return;
    }
    if (AudioChannel* channel = GetAvailableCommonAudioChannel())
        channel->Play(std::move(clip), element->Pitch(), volume, 0.0f);
}

AudioChannel* MireloAudioManager::FindStartedThisFrame(const AudioElement::Clip& clip,
                                                       float pitch) {
    const float now = platform::Time::realtimeSinceStartup();
    for (AudioChannel& channel : commonAudioChannels) {
        const platform::AudioSource* s = channel.Source();
        // The times are compared for exact equality: a clock reading other than the one noted at
        // the channel's start makes the request a new sound.
        if (channel.IsPlaying() && channel.LastStartTimestamp() == now && s->clip() == clip &&
            s->pitch() == pitch)
            return &channel;
    }
    return nullptr;
}

void MireloAudioManager::PlaySoundEffect(const std::string& id, float volume) {
    if (Element e = FindAudioElementById(id))
        PlaySoundEffect(e, volume);
}

// Plays a clip without the registry and without the same-frame check, so two equal calls in one
// frame take two channels.
void MireloAudioManager::PlaySound(AudioElement::Clip clip, float pitch, float volume) {
    if (!SoundEnabled() || !clip)
        return;
    if (AudioChannel* channel = GetAvailableCommonAudioChannel())
        channel->Play(std::move(clip), pitch, volume, 0.0f);
}

// The channel returned may still be playing, and the caller's Play then cuts that sound off. The
// result is null only when the pool is empty.
AudioChannel* MireloAudioManager::GetAvailableCommonAudioChannel() {
    AudioChannel* oldest = nullptr;
    for (AudioChannel& channel : commonAudioChannels) {
        if (!channel.IsPlaying())
            return &channel;
        if (!oldest || channel.IsOldest(*oldest))
            oldest = &channel;
    }
    return oldest;
}

void MireloAudioManager::StopAllSoundEffects() {
    for (AudioChannel& channel : commonAudioChannels) {
        if (channel.IsPlaying())
            channel.Stop();
    }
}

void MireloAudioManager::StopAllSounds() {
    // Effects stop at once, but music only begins its fade-out and needs further Update calls to
    // fall silent.
    if (HasBackgroundMusic())
        StopBackgroundMusic();
    StopAllSoundEffects();
}

// music

void MireloAudioManager::PlayBackgroundMusic(const Element& element, float volume, float time) {
    // A request made while silenced is dropped, not kept for later. One that is accepted replaces
    // a request still waiting, so only the latest track is played.
    if (!element || Silenced())
        return;
    if (AudioElement::Clip clip = element->GetAudioClip())
        nextClipInfo.emplace(std::move(clip), element->Pitch(), volume, time, element->Loops());
}

void MireloAudioManager::PlayBackgroundMusic(const std::string& id, float volume, float time) {
    if (Element e = FindAudioElementById(id))
        PlayBackgroundMusic(e, volume, time);
}

float MireloAudioManager::StopBackgroundMusic() {
    // Without this, Update would start the waiting track as soon as the fade-out ended.
    nextClipInfo.reset();
    // The rate is left as it was. Stopped at 0.4 during a fade-in to 0.8, the rate is 1.6 per
    // second and silence comes after 0.25 seconds.
    if (musicState != BackgroundMusicState::NoMusic)
        musicState = BackgroundMusicState::FadeOut;  // at the last fade's rate
    return backgroundMusicAudioChannel ? backgroundMusicAudioChannel->GetCurrentTime() : 0.0f;
}

void MireloAudioManager::Update() {
    if (backgroundMusicAudioChannel && HasBackgroundMusic())
        ControlBackgroundMusic();
}

void MireloAudioManager::ControlBackgroundMusic() {
    AudioChannel& music = *backgroundMusicAudioChannel;
    const float dt = platform::Time::deltaTime();
    // One state is handled per frame. A change of track runs Normal, FadeOut, NoMusic, FadeIn, and
    // the request stays in nextClipInfo until NoMusic takes it; one that arrives during a fade-out
    // waits for its end.
    switch (musicState) {
        case BackgroundMusicState::NoMusic:
            if (nextClipInfo)
                StartNextBackgroundMusic();
            break;
        case BackgroundMusicState::FadeIn:
            if (nextClipInfo) {
                StartFadeOut();
                break;
            }
            // The volume the source keeps is clamped to 0..1; the fade counts on its own.
            music.Volume(music.Volume() + deltaVolume * dt);
            if (music.Volume() >= fadeInFinalVolume)
                musicState = BackgroundMusicState::Normal;
            break;
        case BackgroundMusicState::Normal:
            if (nextClipInfo)
                StartFadeOut();
            break;
        case BackgroundMusicState::FadeOut:
            // The channel goes on silently until the next track takes its place.
            music.Volume(music.Volume() - deltaVolume * dt);
            if (music.Volume() <= 0.0f)
                musicState = BackgroundMusicState::NoMusic;
            break;
    }
}

void MireloAudioManager::StartNextBackgroundMusic() {
    if (musicState != BackgroundMusicState::NoMusic || !nextClipInfo)
        return;
    backgroundMusicAudioChannel->Loop(nextClipInfo->Loop);
    backgroundMusicAudioChannel->Play(nextClipInfo->Clip, nextClipInfo->Pitch, 0.0f,
                                      nextClipInfo->Time);
    fadeInFinalVolume = nextClipInfo->Volume;
    // A volume of 0.6 gives a rate of 1.2 per second, so frames of 0.05 seconds add 0.06 each and
    // the fade takes about ten. A volume of 0 gives rate 0, and the first FadeIn frame moves on to
    // Normal.
    deltaVolume = nextClipInfo->Volume / FADE_SECONDS;
    // Cleared after its last use above; left filled, it would make the next FadeIn frame fade the
    // new track out again.
    nextClipInfo.reset();
    musicState = BackgroundMusicState::FadeIn;
}

void MireloAudioManager::StartFadeOut() {
    // Taken from the volume reached, so the fade lasts FADE_SECONDS from any level: 0.3 falls at
    // 0.6 per second.
    deltaVolume = backgroundMusicAudioChannel->Volume() / FADE_SECONDS;
    musicState = BackgroundMusicState::FadeOut;
}

// ambient sounds

void MireloAudioManager::PlayAmbientSound(const std::string& id) {
    if (!ambientAudioChannels)
        return;
    for (auto& [channelId, channel] : *ambientAudioChannels) {
        if (channelId == id) {
            PlayAmbientSound(channel);
            return;
        }
    }
}

void MireloAudioManager::PlayAmbientSound(AudioChannel& channel) {
    // The scene search, the sound switch and requests by id all start ambient sounds through here,
    // so the silence rule is needed in this one place.
    if (Silenced())
        return;
    channel.Play();
}

// dynamic clips

void MireloAudioManager::UnloadDynamicSounds(bool dynamicResources, bool dynamicExternal) {
    // Effects stop first because a pool channel may be playing a clip about to be unloaded. Music
    // and ambient sounds go on. The elements remain registered and only let go of their clips.
    StopAllSoundEffects();
    for (const Element& e : audioCollection) {
        if ((dynamicResources && e->IsLoadTypeDynamicResources()) ||
            (dynamicExternal && e->IsLoadTypeDynamicExternal()))
            e->UnloadAudioClip();
    }
    // A clip goes with its last holder: nothing more to release.
}

void MireloAudioManager::LoadDynamicExternalSounds(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        if (e)
            e->LoadClipFromExternalFile(*this);
    }
}

std::vector<MireloAudioManager::Element> MireloAudioManager::GetSoundChooserExternalSounds() const {
    std::vector<Element> out;
    for (const Element& e : audioCollection) {
        if (e->IsLoadTypeDynamicExternal())
            out.push_back(e);
    }
    return out;
}

}  // namespace framework
