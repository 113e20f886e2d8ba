#pragma once
// The game's sound set: one operation per sound of the game (effects and the music of each
// scene). The static operations do nothing while no manager exists (tests, tools).
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace framework {

class RubblexAudioManager : public platform::Component {
  public:
    static RubblexAudioManager* Instance();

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
    // music
    static void PlayBackgroundLevel();
    static void PlayBackgroundWorld();
    static void PlayBackgroundSculptor();
    static void PlayBackgroundUniverse();
    static void PlayBackgroundIntro();

    // How many effects were started since the manager was made (tests listen to the sound set).
    int EffectsPlayed(const std::string& id) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Sound {
        std::shared_ptr<platform::AudioClip> clip;
        float pitch = 1.0f;
    };
    void PlayEffect(const std::string& id, float volume);
    void PlayMusic(const std::string& id, float volume);
    Sound& Get(const std::string& id);

    std::map<std::string, Sound> sounds;
    std::map<std::string, int> played;
    platform::AudioSource* effects = nullptr;
    platform::AudioSource* music = nullptr;
    std::string currentMusic;
};

}  // namespace framework
