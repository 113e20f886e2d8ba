/*
 * Loads a fixed table of sounds in Awake and plays them by id, effects as one-shots on one audio
 * source and music as a loop on another. The named Play functions go through WithInstance to the
 * live manager and do nothing without one. They pass an id and a volume to PlayEffect or
 * PlayMusic, which take clip and pitch from the loaded table. A sound whose file is missing keeps
 * an entry without a clip, so asking for it is harmless but silent.
 */
#include "framework/audio/RubblexAudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace framework {
namespace {
platform::Ref<RubblexAudioManager> g_instance;

struct SoundFile {
    // The key under which the sound is loaded. The Play functions below repeat it as a literal, so
    // the two have to change together.
    const char* id;
    const char* path;  // resource path without extension
    float pitch;
};
// One clip may serve two sounds: the coin whoosh is the whoosh, faster and higher.
const SoundFile SOUND_FILES[] = {
    {"Click", "Sounds/Effects/Click", 1.0f},
    {"VoxelCrash", "Sounds/Effects/VoxelCrash", 1.0f},
    {"CoinCollect", "Sounds/Effects/CoinCollect", 1.0f},
    {"TreasureOk", "Sounds/Effects/TreasureOk", 1.1f},
    {"TreasureError", "Sounds/Effects/TreasureError", 1.0f},
    {"Reward", "Sounds/Effects/Reward", 1.0f},
    {"Goto", "Sounds/Effects/Goto", 1.0f},
    {"Whoosh", "Sounds/Effects/Whoosh", 1.0f},
    {"WhooshCoin", "Sounds/Effects/Whoosh", 1.4f},
    {"VendingMachine", "Sounds/Effects/VendingMachine", 1.0f},
    {"BallMachine", "Sounds/Effects/BallMachine", 1.0f},
    {"Intro", "Sounds/Music/Intro", 1.0f},
    {"World", "Sounds/Music/World", 1.0f},
    {"Sculptor", "Sounds/Music/Sculptor", 1.0f},
    {"Level", "Sounds/Music/Level", 1.0f},
    {"Universe", "Sounds/Music/Universe", 1.0f},
};

template <class F>
void WithInstance(F f) {
    if (RubblexAudioManager* m = g_instance.Get())
        f(*m);
}
}  // namespace

RubblexAudioManager* RubblexAudioManager::Instance() {
    return g_instance.Get();
}

void RubblexAudioManager::Awake() {
    // A duplicate leaves before loading anything, so the first manager keeps its place and its
    // sounds.
    if (g_instance && g_instance.Get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    g_instance = this;
    for (const SoundFile& f : SOUND_FILES) {
        Sound s;
        s.pitch = f.pitch;
        if (auto file = platform::Resources::FindFile(f.path, {".ogg", ".wav", ".mp3"}))
            s.clip = platform::AudioClip::Load(*file);
        else
            platform::Log::Warning(std::string("the sound \"") + f.path + "\" is missing");
        // Stored even when no file was found: the pitch is then set and the clip empty, which the
        // play methods test for.
        sounds[f.id] = s;
    }
    // Two sources, because each effect sets the pitch of its source and would otherwise bend the
    // music too.
    effects = gameObject()->AddComponent<platform::AudioSource>();
    music = gameObject()->AddComponent<platform::AudioSource>();
    music->loop(true);
}

void RubblexAudioManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live manager.
    if (g_instance.Get() == this)
        g_instance = nullptr;
}

RubblexAudioManager::Sound& RubblexAudioManager::Get(const std::string& id) {
    // An unknown id gets a new entry without a clip, so a mistyped id plays nothing and raises no
    // error.
    return sounds[id];
}

int RubblexAudioManager::EffectsPlayed(const std::string& id) const {
    // Looks up with find, so asking about an effect that was never requested gives 0 without
    // adding an entry.
    auto it = played.find(id);
    return it == played.end() ? 0 : it->second;
}

void RubblexAudioManager::PlayEffect(const std::string& id, float volume) {
    // Counted before the clip is checked: this is the number of requests, including those that
    // make no sound.
    ++played[id];
    Sound& s = Get(id);
    if (!s.clip || !effects)
        return;
    // One-shots share the effects voice; its pitch is set for the one about to start.
    effects->pitch(s.pitch);
    effects->PlayOneShot(s.clip, volume);
}

void RubblexAudioManager::PlayMusic(const std::string& id, float volume) {
    Sound& s = Get(id);
    // Asking for the current track again changes nothing, neither its position nor its volume.
    // Level, World, World starts two tracks, not three.
    if (!music || currentMusic == id)
        return;
    // Noted before the clip is checked, so a track without a file still ends the one before it and
    // counts as current.
    currentMusic = id;
    music->Stop();
    if (!s.clip)
        return;
    music->clip(s.clip);
    music->pitch(s.pitch);
    music->volume(volume);
    music->Play();
}

void RubblexAudioManager::PlayClick() {
    WithInstance([](auto& m) { m.PlayEffect("Click", 1.0f); });
}
void RubblexAudioManager::PlayVoxelCrash() {
    WithInstance([](auto& m) { m.PlayEffect("VoxelCrash", 1.0f); });
}
void RubblexAudioManager::PlayCoinCollect() {
    WithInstance([](auto& m) { m.PlayEffect("CoinCollect", 0.5f); });
}
void RubblexAudioManager::PlayTreasureCorrect() {
    WithInstance([](auto& m) { m.PlayEffect("TreasureOk", 1.0f); });
}
void RubblexAudioManager::PlayTreasureIncorrect() {
    WithInstance([](auto& m) { m.PlayEffect("TreasureError", 0.5f); });
}
void RubblexAudioManager::PlayGoTo() {
    WithInstance([](auto& m) { m.PlayEffect("Goto", 0.5f); });
}
void RubblexAudioManager::PlayReward() {
    WithInstance([](auto& m) { m.PlayEffect("Reward", 1.0f); });
}
void RubblexAudioManager::PlayWhoosh() {
    WithInstance([](auto& m) { m.PlayEffect("Whoosh", 1.0f); });
}
// Counted apart from "Whoosh" although both use the same file, because the count goes by id.
void RubblexAudioManager::PlayWhooshCoin() {
    WithInstance([](auto& m) { m.PlayEffect("WhooshCoin", 1.0f); });
}
void RubblexAudioManager::PlayVendingMachine() {
    WithInstance([](auto& m) { m.PlayEffect("VendingMachine", 1.0f); });
}
// Plays the "BallMachine" entry; the table has none named after this method.
void RubblexAudioManager::PlayRotateHandler() {
    WithInstance([](auto& m) { m.PlayEffect("BallMachine", 1.0f); });
}
// Can be called repeatedly, as PlayMusic lets a track that is already current run on.
void RubblexAudioManager::PlayBackgroundLevel() {
    WithInstance([](auto& m) { m.PlayMusic("Level", 0.5f); });
}
void RubblexAudioManager::PlayBackgroundWorld() {
    WithInstance([](auto& m) { m.PlayMusic("World", 0.5f); });
}
void RubblexAudioManager::PlayBackgroundSculptor() {
    WithInstance([](auto& m) { m.PlayMusic("Sculptor", 0.5f); });
}
void RubblexAudioManager::PlayBackgroundUniverse() {
    WithInstance([](auto& m) { m.PlayMusic("Universe", 0.5f); });
}
void RubblexAudioManager::PlayBackgroundIntro() {
    WithInstance([](auto& m) { m.PlayMusic("Intro", 0.5f); });
}

}  // namespace framework
