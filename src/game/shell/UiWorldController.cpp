#include "game/shell/UiWorldController.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
void UiWorldController::FillMenu() {
    RubblexApp* app = RubblexApp::Instance();
    WorldInfoList* worlds = WorldInfoList::Instance();
    WorldInfo* info = worlds && app ? worlds->GetWorldInfo(app->CurrentWorldIndex()) : nullptr;
    if (!info)
        return;
    if (platform::Text* title = textMenuTitle.Get())
        title->text = info->GetPublicWorldName();
    UiController* ui = uiController.Get();
    if (platform::Text* progress = textProgress.Get(); progress && ui)
        ui->FillProgress(progress);
    if (platform::Transform* keys = keysContainer.Get(); keys && ui)
        ui->FillKeysPanel(keys, info);
}

}  // namespace game
