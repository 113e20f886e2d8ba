/*
 * Gives scene controllers their shared behaviour: Escape goes to the top pop-up if the stack has
 * one, otherwise to the scene's own OnSceneBack. The stack holds weak references, so a pop-up
 * destroyed with its object leaves an empty entry that CancelCurrentPopUp clears away before it
 * acts.
 */
#include "framework/app/InterfaceScene.h"

#include "framework/app/MireloApp.h"
#include "framework/app/PopUpController.h"
#include "framework/tools/MireloColorTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace framework {

platform::Canvas* InterfaceScene::GetMainCanvas() const {
    if (platform::Canvas* canvas = mainCanvas.Get())
        return canvas;
    return platform::GameObject::FindObjectOfType<platform::Canvas>();
}

void InterfaceScene::RegisterPopUp(PopUpController* popUp) {
    popUps.emplace_back(popUp);
}

// Removes the last entry whichever pop-up closed, so pop-ups have to close in the reverse order of
// their registration. A call on an empty stack does nothing.
void InterfaceScene::OnPopUpClosed() {
    if (!popUps.empty())
        popUps.pop_back();
}

void InterfaceScene::CancelCurrentPopUp() {
    // Pop-ups destroyed with their objects leave the stack first.
    while (!popUps.empty() && !popUps.back())
        popUps.pop_back();
    if (popUps.empty())
        return;
    // The loop above left a live entry on top, so this pointer is not null.
    PopUpController* top = popUps.back().Get();
    if (!top->IsCancelablePopUp())
        return;
    top->OnBeforePopUpClosed(false);
    // The entry is not removed here; OnPopUpClosed is what takes it off the stack.
    top->ClosePopUp();
}

void InterfaceScene::OnSceneReturned() {
    if (MireloApp* app = MireloApp::Instance())
        app->OnSceneStarted(this);
}

void InterfaceScene::Update() {
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape))
        return;
    if (IsPopUpVisible())
        CancelCurrentPopUp();
    else
        OnSceneBack();
}

platform::Canvas* InterfaceScene::PrepareSceneForVideoSimulation() {
    platform::Canvas* canvas = GetMainCanvas();
    if (!canvas)
        return nullptr;
    // An image already on the canvas is reused, so a repeated call does not add a second one.
    auto* image = canvas->GetComponent<platform::Image>();
    if (!image)
        image = canvas->gameObject()->AddComponent<platform::Image>();
    MireloApp* app = MireloApp::Instance();
    if (!app || !app->imageVideoBackground)
        platform::Log::Error("imageVideoBackground is not set in MireloApp");
    if (app)
        image->sprite = app->imageVideoBackground;
    // The safe-area panel is optional: without it the canvas is still returned with its
    // background.
    if (platform::Transform* panel = canvas->transform()->Find("SafeAreaPanel")) {
        if (auto* panelImage = panel->gameObject()->GetComponent<platform::Image>();
            panelImage && app)
            panelImage->color = MireloColorTools::StringToColor(app->GetAppColor());
        if (auto* rect = panel->gameObject()->GetComponent<platform::RectTransform>())
            rect->sizeDelta = {VIDEO_RECTTRANSFORM_WIDTH, 0.0f};
    }
    return canvas;
}

}  // namespace framework
