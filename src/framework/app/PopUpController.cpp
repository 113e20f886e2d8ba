/*
 * Shows and hides a pop-up panel and keeps the scene controller informed, looking that controller
 * up again at each showing; without one the panel still opens and closes.
 */
#include "framework/app/PopUpController.h"

#include "framework/app/InterfaceScene.h"
#include "platform/core/GameObject.h"

namespace framework {

void PopUpController::ShowPopUp() {
    interfaceScene = platform::GameObject::FindObjectOfType<framework::InterfaceScene>();
    if (framework::InterfaceScene* scene = interfaceScene.Get())
        scene->RegisterPopUp(this);
    gameObject()->SetActive(true);
}

void PopUpController::OnPopUpOk() {
    // The hook runs while the panel is still active; calling ClosePopUp directly skips it.
    OnBeforePopUpClosed(true);
    ClosePopUp();
}

void PopUpController::OnPopUpCancel() {
    OnBeforePopUpClosed(false);
    ClosePopUp();
}

void PopUpController::ClosePopUp() {
    gameObject()->SetActive(false);
    if (destroyWhenClosed)
        platform::Destroy(gameObject());
    if (framework::InterfaceScene* scene = interfaceScene.Get())
        scene->OnPopUpClosed();
}

}  // namespace framework
