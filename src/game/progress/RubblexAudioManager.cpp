/*
 * Turns game events into sounds: a static Play method picks an id and a volume, Effect or Music
 * passes them to the live manager, and the framework plays them. Live initialises the manager on
 * demand, which opens the clips still empty and registers them under their ids. Pitch is fixed at
 * registration while volume is chosen at each call, so one clip can serve several ids. Requests
 * for effects are also counted by id; music and ambient sounds are not.
 */
#include "game/progress/RubblexAudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace game {

// The cast yields nullptr for a manager of another class, and the static Play methods then stay
// silent.
RubblexAudioManager* RubblexAudioManager::Instance() {
    return dynamic_cast<RubblexAudioManager*>(framework::MireloAudioManager::Instance());
}

// A missing file is no error that stops the game: the caller gets an empty clip and the log names
// the path, given without extension.
framework::AudioElement::Clip RubblexAudioManager::OpenSound(const std::string& path,
                                                             platform::AudioClipLoad load) {
    auto file = platform::Resources::FindFile(path, {".ogg", ".wav", ".mp3"});
    if (!file) {
        platform::Log::Warning("audio: the sound \"" + path + "\" is missing");
        return nullptr;
    }
    return platform::AudioClip::Open(*file, load);
}

void RubblexAudioManager::OpenMissingClips() {
    using platform::AudioClipLoad;
    // Each row ties a clip field of this object to its file and way of loading. A new sound needs
    // a row here, a registration in InitializeAudio and a Play method.
    const struct {
        framework::AudioElement::Clip* field;
        const char* path;
        AudioClipLoad load;
    } files[] = {
        {&clipClick, "Sounds/Effects/Click", AudioClipLoad::OnFirstPlay},
        {&clipVoxelCrash, "Sounds/Effects/VoxelCrash", AudioClipLoad::OnFirstPlay},
        {&clipCoinCollect, "Sounds/Effects/CoinCollect", AudioClipLoad::OnFirstPlay},
        {&clipTreasureCorrect, "Sounds/Effects/TreasureOk", AudioClipLoad::OnFirstPlay},
        {&clipTreasureIncorrect, "Sounds/Effects/TreasureError", AudioClipLoad::OnFirstPlay},
        {&clipReward, "Sounds/Effects/Reward", AudioClipLoad::OnFirstPlay},
        {&clipGoTo, "Sounds/Effects/Goto", AudioClipLoad::OnFirstPlay},
        {&clipWhoosh, "Sounds/Effects/Whoosh", AudioClipLoad::OnFirstPlay},
        {&clipVendingMachine, "Sounds/Effects/VendingMachine", AudioClipLoad::OnFirstPlay},
        {&clipBallMachine, "Sounds/Effects/BallMachine", AudioClipLoad::OnFirstPlay},
        {&clipKey, "Sounds/Effects/Key", AudioClipLoad::OnFirstPlay},
        {&clipGateOpen, "Sounds/Effects/GateOpen", AudioClipLoad::OnFirstPlay},
        {&clipMissingKeys, "Sounds/Effects/MissingKeys", AudioClipLoad::OnFirstPlay},
        {&clipHammerWorn, "Sounds/Effects/HammerWorn", AudioClipLoad::OnFirstPlay},
        {&clipWalk, "Sounds/Effects/Walk", AudioClipLoad::OnFirstPlay},
        {&backgroundIntro, "Sounds/Music/Intro", AudioClipLoad::Streamed},
        {&backgroundWorld, "Sounds/Music/World", AudioClipLoad::Streamed},
        {&backgroundSculptor, "Sounds/Music/Sculptor", AudioClipLoad::Streamed},
        {&backgroundLevel, "Sounds/Music/Level", AudioClipLoad::Streamed},
        {&backgroundUniverse, "Sounds/Music/Universe", AudioClipLoad::Streamed},
        {&backgroundEnd, "Sounds/Music/End", AudioClipLoad::Streamed},
    };
    // Only empty fields are filled, so a clip assigned before initialisation wins over the file. A
    // field whose file is missing stays empty, and initialisation carries on with the next row.
    for (const auto& f : files) {
        if (!*f.field)
            *f.field = OpenSound(f.path, f.load);
    }
}

void RubblexAudioManager::InitializeAudio() {
    // Live comes through here before each sound, so this check keeps repeated calls from opening
    // and registering the set again.
    if (IsInitialized())
        return;
    framework::MireloAudioManager::InitializeAudio();
    // Has to precede the registrations, which are handed the clip fields filled here.
    OpenMissingClips();
    // One whoosh serves two effects (the coin's faster and higher), and the world's music three
    // tracks (slower in the shop, faster at the ball machine).
    RegisterStockStaticSoundEffect(SOUND_NAME_CLICK, clipClick, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_VOXEL_CRASH, clipVoxelCrash, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_COIN_COLLECT, clipCoinCollect, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_TREASURE_CORRECT, clipTreasureCorrect, 1.1f);
    RegisterStockStaticSoundEffect(SOUND_NAME_TREASURE_INCORRECT, clipTreasureIncorrect, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_REWARD, clipReward, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_GOTO, clipGoTo, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_WHOOSH, clipWhoosh, 1.0f);
    // The same clip under a second id, so it has its own pitch and its own count in EffectsPlayed.
    RegisterStockStaticSoundEffect(SOUND_NAME_WHOOSH_COIN, clipWhoosh, 1.4f);
    RegisterStockStaticSoundEffect(SOUND_NAME_VENDING_MACHINE, clipVendingMachine, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_BALL_MACHINE, clipBallMachine, 1.0f);
    RegisterBackgroundMusic(BKG_MUSIC_NAME_INTRO, backgroundIntro, 1.0f);
    RegisterBackgroundMusic(BKG_MUSIC_NAME_WORLD, backgroundWorld, 1.0f);
    // At 0.75 a 60 s track takes 80 s, and at the ball machine's 1.2 it takes 50 s.
    RegisterBackgroundMusic(BKG_MUSIC_NAME_WORLD_SHOP, backgroundWorld, 0.75f);
    RegisterBackgroundMusic(BKG_MUSIC_NAME_BALLMACHINE, backgroundWorld, 1.2f);
    RegisterBackgroundMusic(BKG_MUSIC_NAME_SCULPTOR, backgroundSculptor, 1.0f);
    RegisterBackgroundMusic(BKG_MUSIC_NAME_LEVEL, backgroundLevel, 1.0f);
    RegisterBackgroundMusic(BKG_MUSIC_NAME_UNIVERSE, backgroundUniverse, 1.0f);
    // the ending's music closes on its home chord: it plays once
    RegisterBackgroundMusic(BKG_MUSIC_NAME_END, backgroundEnd, 1.0f)->Loops(false);
    RegisterStockStaticSoundEffect(SOUND_NAME_KEY, clipKey, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_GATE_OPEN, clipGateOpen, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_MISSING_KEYS, clipMissingKeys, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_HAMMER_WORN, clipHammerWorn, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_WALK, clipWalk, 1.0f);
}

// Looks the id up without adding it, so an effect never asked for gives 0 and the map stays as it
// was.
int RubblexAudioManager::EffectsPlayed(const std::string& id) const {
    auto it = played.find(id);
    return it == played.end() ? 0 : it->second;
}

// The way in for the static operations. It can return nullptr, so each caller checks before use.
RubblexAudioManager* RubblexAudioManager::Live() {
    RubblexAudioManager* m = Instance();
    // A scene that asks for a sound before the app's start-up reached the manager (a scene's
    // first frame) finds its sounds registered all the same.
    if (m)
        m->InitializeAudio();
    return m;
}

// The count goes up before the framework is asked to play, so it doesn't depend on whether
// anything is heard. A first request starts from 0 and makes it 1; without a live manager nothing
// is counted.
void RubblexAudioManager::Effect(const char* id, float volume) {
    if (RubblexAudioManager* m = Live()) {
        ++m->played[id];
        m->PlaySoundEffect(id, volume);
    }
}

// Leaves the effect counts alone, so EffectsPlayed can't tell which track was started.
void RubblexAudioManager::Music(const char* id, float volume) {
    // From the start every time, even when the track is the one playing.
    if (RubblexAudioManager* m = Live())
        m->PlayBackgroundMusic(id, volume, 0.0f);
}

void RubblexAudioManager::PlayClick() {
    Effect(SOUND_NAME_CLICK, 1.0f);
}
void RubblexAudioManager::PlayVoxelCrash() {
    Effect(SOUND_NAME_VOXEL_CRASH, 1.0f);
}
void RubblexAudioManager::PlayCoinCollect() {
    // Volumes are set here per event, so a change of loudness needs no change to the registration.
    Effect(SOUND_NAME_COIN_COLLECT, 0.5f);
}
void RubblexAudioManager::PlayTreasureCorrect() {
    Effect(SOUND_NAME_TREASURE_CORRECT, 1.0f);
}
void RubblexAudioManager::PlayTreasureIncorrect() {
    Effect(SOUND_NAME_TREASURE_INCORRECT, 0.5f);
}
void RubblexAudioManager::PlayGoTo() {
    Effect(SOUND_NAME_GOTO, 0.5f);
}
void RubblexAudioManager::PlayReward() {
    Effect(SOUND_NAME_REWARD, 1.0f);
}
void RubblexAudioManager::PlayWhoosh() {
    Effect(SOUND_NAME_WHOOSH, 1.0f);
}
// Shares its clip with PlayWhoosh but sounds at pitch 1.4.
void RubblexAudioManager::PlayWhooshCoin() {
    Effect(SOUND_NAME_WHOOSH_COIN, 1.0f);
}
void RubblexAudioManager::PlayVendingMachine() {
    Effect(SOUND_NAME_VENDING_MACHINE, 1.0f);
}
// Plays and counts under the id "BallMachine", so that is the id to ask EffectsPlayed for. The
// music id "Ballmachine" differs only in its small m, and ids are compared with case.
void RubblexAudioManager::PlayRotateHandler() {
    Effect(SOUND_NAME_BALL_MACHINE, 1.0f);
}
// Starts the key sound alone; a caller that wants the fanfare with it also calls PlayReward.
void RubblexAudioManager::PlayKey() {
    Effect(SOUND_NAME_KEY, 1.0f);
}
void RubblexAudioManager::PlayGateOpen() {
    Effect(SOUND_NAME_GATE_OPEN, 1.0f);
}
void RubblexAudioManager::PlayMissingKeys() {
    Effect(SOUND_NAME_MISSING_KEYS, 0.7f);
}
void RubblexAudioManager::PlayHammerWorn() {
    Effect(SOUND_NAME_HAMMER_WORN, 0.8f);
}
void RubblexAudioManager::PlayWalk() {
    // The lowest volume among the effects here.
    Effect(SOUND_NAME_WALK, 0.35f);
}

void RubblexAudioManager::PlayBackgroundIntro() {
    Music(BKG_MUSIC_NAME_INTRO, 0.5f);
}
void RubblexAudioManager::PlayBackgroundWorld() {
    Music(BKG_MUSIC_NAME_WORLD, 0.5f);
}
// Uses the world's clip under another id, slower and at 0.2 instead of the world's 0.5, so coming
// back from the shop takes a call of PlayBackgroundWorld to restore both.
void RubblexAudioManager::PlayBackgroundShop() {
    Music(BKG_MUSIC_NAME_WORLD_SHOP, 0.2f);
}
void RubblexAudioManager::PlayBackgroundBallMachine() {
    Music(BKG_MUSIC_NAME_BALLMACHINE, 0.2f);
}
void RubblexAudioManager::PlayBackgroundSculptor() {
    Music(BKG_MUSIC_NAME_SCULPTOR, 0.5f);
}
void RubblexAudioManager::PlayBackgroundLevel() {
    Music(BKG_MUSIC_NAME_LEVEL, 0.5f);
}
void RubblexAudioManager::PlayBackgroundUniverse() {
    Music(BKG_MUSIC_NAME_UNIVERSE, 0.5f);
}

// Registered without looping, so the track isn't repeated when it ends; further music needs
// another call.
void RubblexAudioManager::PlayBackgroundEnd() {
    Music(BKG_MUSIC_NAME_END, 0.5f);
}

// Bypasses Effect and Music: no count is kept, and the volume is left to the framework.
void RubblexAudioManager::PlayAmbientSoundCityTrain() {
    if (RubblexAudioManager* m = Live())
        m->PlayAmbientSound(AMBIENT_CITY_TRAIN);
}

}  // namespace game
