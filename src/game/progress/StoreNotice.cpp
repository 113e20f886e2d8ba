/*
 * Polls the state of the store and turns it into toasts. The first update with a scene on screen
 * and no fade deals with what happened to the store at start; other updates compare the current
 * health with the one last told and with the scene that told it.
 */
#include "game/progress/StoreNotice.h"

#include "framework/app/InterfaceScene.h"
#include "framework/device/ui/MireloToast.h"
#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"

namespace game {
namespace {
const char* TextId(platform::PrefsHealth health) {
    switch (health) {
        case platform::PrefsHealth::NoRoom:
            return "StoreNoRoom";
        case platform::PrefsHealth::NotWritable:
            return "StoreNotWritable";
        // Shares the text after the switch. The member shown starts as Saving, so this text can
        // only follow a toast about a failure.
        case platform::PrefsHealth::Saving:
            break;
    }
    return "StoreSavedAgain";
}
}  // namespace

void StoreNotice::Update() {
    platform::PrefsHealth health = platform::Prefs::Health();
    const RubblexApp& app = Imports().app;
    framework::InterfaceScene* scene = app.CurrentInterfaceScene();
    if (!repairShown && scene && !app.IsFading()) {
        // Set even when there turns out to be nothing to say, so the start-up check runs once.
        repairShown = true;
        std::string said;
        if (std::optional<platform::PrefsRepair> repair = platform::Prefs::Repaired())
            said = repair->fromCopy > 0 ? framework::TextProvider::GetText("StoreRestored") + "\n" +
                                              repair->copyMadeAt
                                        : framework::TextProvider::GetText("StoreRepaired");
        else if (platform::Prefs::LostChanges() > 0)
            said = framework::TextProvider::GetText("StoreLostChanges");
        if (!said.empty()) {
            framework::MireloToast::ShowToast(said, false);
            shownIn = scene;  // one message at a time: the saving one waits for the next scene
            return;
        }
    }
    // A lasting failure is told once per scene: NoRoom told in one scene stays quiet there and is
    // told again when another becomes current.
    bool again = health != platform::PrefsHealth::Saving && scene != shownIn.Get();
    // Leaving before shown is updated keeps a change of health pending through a fade.
    if ((health == shown && !again) || app.IsFading() || !scene)
        return;
    shown = health;
    shownIn = scene;
    framework::MireloToast::ShowToast(framework::TextProvider::GetText(TextId(health)), false);
}

}  // namespace game
