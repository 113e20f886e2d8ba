/*
 * Switches a scene kind's menu and play panels; after activating one it calls the virtual FillMenu
 * or FillPlay, so values are renewed at each show and left alone on hiding.
 */
#include "game/shell/UiScenePanels.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/PanelTools.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
void UiScenePanels::ShowMenu(bool show) {
    SetPanelActive(menuPanel, show);
    if (show)
        FillMenu();
}

void UiScenePanels::ShowPlay(bool show) {
    SetPanelActive(playPanel, show);
    if (show)
        FillPlay();
}

}  // namespace game
