#include "game/shell/UiScenePanels.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get())
        o->SetActive(active);
}
}  // namespace

void UiScenePanels::ShowMenu(bool show) {
    SetActive(menuPanel, show);
    if (show)
        FillMenu();
}

void UiScenePanels::ShowPlay(bool show) {
    SetActive(playPanel, show);
    if (show)
        FillPlay();
}

}  // namespace game
