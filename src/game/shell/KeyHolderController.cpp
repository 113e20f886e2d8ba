/*
 * Keeps whether the slot's key was received and shows the key image only in that case; the holder
 * image is left as it is.
 */
#include "game/shell/KeyHolderController.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
void KeyHolderController::InitializeKey(bool isReceived) {
    received = isReceived;
    if (platform::Image* key = imageKey.Get())
        key->gameObject()->SetActive(isReceived);
}

}  // namespace game
