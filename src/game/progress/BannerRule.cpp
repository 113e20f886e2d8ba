/*
 * Answers afresh on each call whether the banner may show, by the fade, the scene's UI and the
 * scene itself.
 */
#include "game/progress/BannerRule.h"

#include "framework/app/InterfaceScene.h"
#include "framework/app/MireloApp.h"

namespace game {

bool BannerRule::ShouldShowBannerNow(const framework::MireloApp& app) const {
    if (app.IsFading())
        return false;
    // A missing UI, or one without this interface, blocks nothing.
    if (auto* ui = dynamic_cast<const SceneUiState*>(sceneUi.Get()))
        if (ui->IsShowingPopUp() || ui->IsStartVisible() || ui->IsShowingTutorial())
            return false;
    framework::InterfaceScene* scene = app.CurrentInterfaceScene();
    return scene && dynamic_cast<BannerScene*>(scene) != nullptr;
}

}  // namespace game
