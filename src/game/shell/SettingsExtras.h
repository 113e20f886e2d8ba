#pragma once
// What the game adds to the framework's settings screen: the reduced-motion switch, the export
// and import of the whole progress (to and from a file in the documents folder, with a message
// either way), the way to ask for the ads consent again and the way to the maker's other games.
#include <string>

#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Toggle;
}

namespace game {

class SettingsExtras : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::Toggle> toggleReducedMotion;
    // the file export and import use ("" for the documents folder's)
    std::string transferPath;

    void OnClickExport();
    void OnClickImport();
    void OnClickConsent();
    void OnClickMoreGames();
    std::string TransferPath() const;

  protected:
    void Start() override;
};

}  // namespace game
