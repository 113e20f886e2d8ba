/*
 * Starts the intro, ending and catalogue scenes, each reporting to the application at the end of
 * its Start. The intro's Start gives the start panel its click action and switches the timeline
 * off; OnClickStart switches it on and changes the UI state.
 */
#include "game/shell/InterfaceIntro.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/UiController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace game {

void MuteSceneAudioWhenSoundIsOff(const framework::MireloApp& app) {
    // This only ever mutes: with sound on, the sources keep the state they had.
    if (app.SoundEnabled())
        return;
    for (platform::AudioSource* source :
         platform::GameObject::FindObjectsOfType<platform::AudioSource>(true))
        source->mute(true);
}

void InterfaceIntro::Start() {
    platform::Ref<InterfaceIntro> self = this;
    if (UiController* ui = uiController.Get()) {
        // The click action holds a Ref, not a bare this, so a click after the scene is gone does
        // nothing.
        ui->InitializeStart([self] {
            if (InterfaceIntro* intro = self.Get())
                intro->OnClickStart();
        });
        ui->SetUiState(UiState::IntroStart);
    }
    MuteSceneAudioWhenSoundIsOff(Imports().app);
    if (platform::GameObject* go = timeline.Get())
        go->SetActive(false);
    Imports().app.OnSceneStarted(this);
}

void InterfaceIntro::OnClickStart() {
    if (platform::GameObject* go = timeline.Get())
        go->SetActive(true);
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::IntroDefault);
}

void InterfaceEnd::Start() {
    MuteSceneAudioWhenSoundIsOff(Imports().app);
    RubblexAudioManager::PlayBackgroundEnd();
    Imports().app.OnSceneStarted(this);
}

void InterfaceCatalogue::Start() {
    Imports().app.OnSceneStarted(this);
}

}  // namespace game
