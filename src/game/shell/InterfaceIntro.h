#pragma once
// The intro ("Intro") and the ending ("End"): scripted timelines. The intro waits behind the
// start panel until play is pressed, then its timeline runs and ends by loading the first
// world; the ending plays at once and ends by loading the universe map. Both mute the scene's
// sounds when sound is off.
#include "framework/app/InterfaceScene.h"
#include "game/progress/GameImports.h"
#include "platform/core/Object.h"

namespace game {

class UiController;

class InterfaceIntro : public framework::InterfaceScene, public ImportsUser {
  public:
    platform::Ref<UiController> uiController;
    platform::Ref<platform::GameObject> timeline;

    // the play action of the start panel
    void OnClickStart();

  protected:
    void Start() override;
};

class InterfaceEnd : public framework::InterfaceScene, public ImportsUser {
  protected:
    void Start() override;
};

// A treasure-catalogue scene (store pictures of every treasure): it only registers.
class InterfaceCatalogue : public framework::InterfaceScene, public ImportsUser {
  public:
    static constexpr const char* RESOLUTION_NAME = "Treasure Catalogue";
    platform::Ref<platform::Transform> transformTreasureContainer;
    platform::Ref<platform::Transform> cameraCenter;

  protected:
    void Start() override;
};

// Mutes every sound source of the loaded scenes (done once, at a scene's start).
void MuteSceneAudioWhenSoundIsOff();

}  // namespace game
