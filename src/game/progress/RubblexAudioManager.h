#pragma once
// The game's sound set: the framework's audio manager with the game's effects and music under
// fixed ids, and one static operation per game event, so game code never handles ids, volumes or
// pitches. The static operations go through the live manager and do nothing while none exists.
#include <map>
#include <memory>
#include <string>

#include "framework/audio/MireloAudioManager.h"
#include "platform/audio/AudioClip.h"

namespace game {

class RubblexAudioManager : public framework::MireloAudioManager {
  public:
    static constexpr const char* SOUND_NAME_CLICK = "Click";
    static constexpr const char* SOUND_NAME_VOXEL_CRASH = "VoxelCrash";
    static constexpr const char* SOUND_NAME_COIN_COLLECT = "CoinCollect";
    static constexpr const char* SOUND_NAME_TREASURE_CORRECT = "TreasureOk";
    static constexpr const char* SOUND_NAME_TREASURE_INCORRECT = "TreasureError";
    static constexpr const char* SOUND_NAME_REWARD = "Reward";
    static constexpr const char* SOUND_NAME_GOTO = "Goto";
    static constexpr const char* SOUND_NAME_WHOOSH = "Whoosh";
    static constexpr const char* SOUND_NAME_WHOOSH_COIN = "WhooshCoin";
    static constexpr const char* SOUND_NAME_VENDING_MACHINE = "VendingMachine";
    static constexpr const char* SOUND_NAME_BALL_MACHINE = "BallMachine";
    // the later additions (key, gate, missing keys, worn hammer, walk), registered after the
    // first set so its order stays
    static constexpr const char* SOUND_NAME_KEY = "Key";
    static constexpr const char* SOUND_NAME_GATE_OPEN = "GateOpen";
    static constexpr const char* SOUND_NAME_MISSING_KEYS = "MissingKeys";
    static constexpr const char* SOUND_NAME_HAMMER_WORN = "HammerWorn";
    static constexpr const char* SOUND_NAME_WALK = "Walk";
    static constexpr const char* BKG_MUSIC_NAME_INTRO = "Intro";
    static constexpr const char* BKG_MUSIC_NAME_WORLD = "World";
    static constexpr const char* BKG_MUSIC_NAME_WORLD_SHOP = "WorldShop";
    static constexpr const char* BKG_MUSIC_NAME_BALLMACHINE = "Ballmachine";
    static constexpr const char* BKG_MUSIC_NAME_SCULPTOR = "Sculptor";
    static constexpr const char* BKG_MUSIC_NAME_LEVEL = "Level";
    static constexpr const char* BKG_MUSIC_NAME_UNIVERSE = "Universe";
    static constexpr const char* BKG_MUSIC_NAME_END = "End";
    static constexpr const char* AMBIENT_CITY_TRAIN = "CityTrain";
    static constexpr const char* AMBIENT_MEDIEVAL_WATERFALL = "MedievalWaterfall";

    // The game's clips. Those left empty when the manager initialises are opened from the
    // game's sound files ("Sounds/Effects/<id>", "Sounds/Music/<id>"): effects decode at their
    // first play, music streams from its file.
    framework::AudioElement::Clip clipClick, clipVoxelCrash, clipCoinCollect, clipTreasureCorrect,
        clipTreasureIncorrect, clipReward, clipGoTo, clipWhoosh, clipVendingMachine,
        clipBallMachine, clipKey, clipGateOpen, clipMissingKeys, clipHammerWorn, clipWalk;
    framework::AudioElement::Clip backgroundIntro, backgroundWorld, backgroundSculptor,
        backgroundLevel, backgroundUniverse, backgroundEnd;

    // The live manager when it is the game's, else nullptr.
    static RubblexAudioManager* Instance();
    // A sound file of the resources by its path without extension (.ogg, .wav or .mp3); none,
    // with a warning, when there is no such file.
    static framework::AudioElement::Clip OpenSound(const std::string& path,
                                                   platform::AudioClipLoad load);

    void InitializeAudio() override;
    // the framework's screens' buttons
    void PlayButtonClick() override { PlayClick(); }

    // effects
    static void PlayClick();
    static void PlayVoxelCrash();
    static void PlayCoinCollect();
    static void PlayTreasureCorrect();
    static void PlayTreasureIncorrect();
    static void PlayGoTo();
    static void PlayReward();
    static void PlayWhoosh();
    static void PlayWhooshCoin();
    static void PlayVendingMachine();
    static void PlayRotateHandler();
    static void PlayKey();          // a level hands out a key (with the reward's fanfare)
    static void PlayGateOpen();     // the final gate opens with all of the world's keys
    static void PlayMissingKeys();  // the final gate stays shut: keys are missing
    static void PlayHammerWorn();   // a blow used up the hammer in hand
    static void PlayWalk();         // the figure passes a node on its walk
    // music: each call starts its track from the beginning, after the fade
    static void PlayBackgroundIntro();
    static void PlayBackgroundWorld();
    static void PlayBackgroundShop();
    static void PlayBackgroundBallMachine();
    static void PlayBackgroundSculptor();
    static void PlayBackgroundLevel();
    static void PlayBackgroundUniverse();
    // the ending's own music: it closes on its home chord and rings out within the scene
    static void PlayBackgroundEnd();
    // ambient
    static void PlayAmbientSoundCityTrain();

    // How many times each effect was asked for since the manager was made, heard or not (tests
    // listen to the sound set).
    int EffectsPlayed(const std::string& id) const;

  private:
    static RubblexAudioManager* Live();
    static void Effect(const char* id, float volume);
    static void Music(const char* id, float volume);
    void OpenMissingClips();

    std::map<std::string, int> played;
};

}  // namespace game
