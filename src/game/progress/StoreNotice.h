#pragma once
// Tells the player, in their language, when progress stops reaching the disk (no room left, a
// folder that cannot be written), when it is saved again, and when the store was found damaged
// at start (and what came back from its last good copy), or had lost its latest changes (its
// journal went missing). Lives on the application object; a message
// waits until a scene shows, not fading, and while progress is not saved every new scene says so
// again.
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/prefs/Prefs.h"

namespace framework {
class InterfaceScene;
}

namespace game {

class StoreNotice : public platform::Component, public ImportsUser {
  protected:
    void Update() override;

  private:
    platform::PrefsHealth shown = platform::PrefsHealth::Saving;
    platform::Ref<framework::InterfaceScene> shownIn;  // the scene that said it last
    bool repairShown = false;
};

}  // namespace game
