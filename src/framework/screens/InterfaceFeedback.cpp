/*
 * Takes the player's answer, a rating or a mail, and leaves the screen. Both answers go through
 * RemoveFeedbackHeart, which switches the offer off and then takes the same way out as Escape; the
 * way back itself is left to the application.
 */
#include "framework/screens/InterfaceFeedback.h"

#include "framework/app/AppServices.h"
#include "framework/app/MireloApp.h"
#include "framework/text/TextProvider.h"
#include "framework/tools/MireloTools.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace framework {

void InterfaceFeedback::Start() {
    Initialize();
    if (MireloApp* app = MireloApp::Instance())
        app->OnSceneStarted(this);
}

void InterfaceFeedback::Initialize() {
    MireloApp* app = MireloApp::Instance();
    // The sprite set in the scene stays when the application has no picture of its own.
    if (platform::Image* image = imageFeedback.Get(); image && app && app->imageFeedback)
        image->sprite = app->imageFeedback;
}

void InterfaceFeedback::Update() {
    InterfaceScene::Update();
    if (platform::Input::GetKeyUp(platform::KeyCode::Escape))
        OnClickBack();
}

void InterfaceFeedback::OnClickBack() {
    if (leaving)
        return;
    leaving = true;
    if (MireloApp* app = MireloApp::Instance())
        app->OnFeedbackClickBack();
}

void InterfaceFeedback::OnRate() {
    AppServices::PlayButtonClick();
    // Leaving is started before the rating is requested, so the request must not depend on this
    // screen staying open.
    RemoveFeedbackHeart();
    MireloTools::RequestRate();
}

void InterfaceFeedback::OnContact() {
    AppServices::PlayButtonClick();
    RemoveFeedbackHeart();
    MireloTools::RequestSendEmail(TextProvider::GetText("AppEmail"),
                                  TextProvider::GetText("AppFeedbackSubject"), "");
}

void InterfaceFeedback::RemoveFeedbackHeart() {
    // Switched off before leaving, so the application already has the new state when it handles
    // the return.
    if (MireloApp* app = MireloApp::Instance())
        app->ShowAskFeedback(false);
    OnClickBack();
}

}  // namespace framework
