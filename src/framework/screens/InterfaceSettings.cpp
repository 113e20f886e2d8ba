/*
 * Keeps the sound toggle and the application's sound setting in step, and leads on to the about
 * screen or back. Taps on the toggle and on its label both end in ApplySound, which reads the
 * toggle as the one source of the new value.
 */
#include "framework/screens/InterfaceSettings.h"

#include "framework/app/AppServices.h"
#include "framework/app/MireloApp.h"
#include "framework/text/ui/LanguageGroupController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"

namespace framework {
namespace {
void StopAllSounds() {
    for (platform::AudioSource* source :
         platform::GameObject::FindObjectsOfType<platform::AudioSource>(true))
        source->Stop();
}
}  // namespace

void InterfaceSettings::Start() {
    MireloApp* app = MireloApp::Instance();
    if (platform::Toggle* toggle = toggleSound.Get()) {
        // Set without notifying, so showing the stored setting does not count as a tap. Without an
        // application the toggle shows on.
        toggle->SetIsOnWithoutNotify(app ? app->SoundEnabled() : true);
        platform::Ref<InterfaceSettings> self = this;
        toggle->onValueChanged.AddListener([self](bool value) {
            if (InterfaceSettings* s = self.Get())
                s->OnClickToggleSound(value);
        });
    }
    if (LanguageGroupController* languages = languageGroupController.Get())
        languages->FillLanguageList();
    // Silences what is still playing before the application is told of the scene, so sounds
    // started by that call are not cut off.
    StopAllSounds();
    if (app)
        app->OnSceneStarted(this);
}

void InterfaceSettings::OnClickToggleSound(bool) {
    // The setting is applied before the click is played: the click follows the new setting, and
    // StopAllSounds cannot cut it short.
    ApplySound();
    AppServices::PlayButtonClick();
}

void InterfaceSettings::OnClickLabelSound() {
    // A notifying change would run the toggle's listener too, applying the setting and playing the
    // click twice.
    if (platform::Toggle* toggle = toggleSound.Get())
        toggle->SetIsOnWithoutNotify(!toggle->isOn());
    ApplySound();
    AppServices::PlayButtonClick();
}

void InterfaceSettings::ApplySound() {
    platform::Toggle* toggle = toggleSound.Get();
    MireloApp* app = MireloApp::Instance();
    if (!toggle || !app)
        return;
    app->SoundEnabled(toggle->isOn());
    if (!toggle->isOn())
        StopAllSounds();
}

void InterfaceSettings::OnClickAbout() {
    if (leaving)
        return;
    leaving = true;
    AppServices::PlayButtonClick();
    // The language list gets its call before any scene change is requested, here and in
    // OnClickBack.
    if (LanguageGroupController* languages = languageGroupController.Get())
        languages->OnBeforeLoadScene();
    MireloApp::LoadAppScene(MireloApp::ABOUT_SCENE_NAME);
}

void InterfaceSettings::OnClickBack() {
    if (leaving)
        return;
    leaving = true;
    AppServices::PlayButtonClick();
    if (LanguageGroupController* languages = languageGroupController.Get())
        languages->OnBeforeLoadScene();
    // Three ways back in order: a kept scene, then the loadNextScene callback if set, then the
    // start scene.
    if (MireloApp::ReturnToKeptScene())
        return;
    if (loadNextScene)
        loadNextScene();
    else
        MireloApp::LoadAppScene(MireloApp::START_SCENE_NAME);
}

}  // namespace framework
