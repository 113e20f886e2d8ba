/*
 * Connects the settings screen's controls to the stored progress, the transfer file, the ads
 * consent and the scene loader. Export and import share one path and report through toasts. An
 * import writes the store first, then brings the running application and the switch in line with
 * it, and finally reloads the screen.
 */
#include "game/shell/SettingsExtras.h"

#include "framework/ads/Gdpr.h"
#include "framework/app/MireloApp.h"
#include "framework/app/Scenes.h"
#include "framework/device/ui/MireloToast.h"
#include "framework/text/TextProvider.h"
#include "game/progress/ProgressTransfer.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Toggle.h"

namespace game {

void SettingsExtras::Start() {
    if (platform::Toggle* toggle = toggleReducedMotion.Get()) {
        const ProgressStore& progress = Imports().progress;
        // Set without notifying, so that showing the stored value neither writes it back nor plays
        // a click.
        toggle->SetIsOnWithoutNotify(progress.ReducedMotion());
        // The listener keeps a reference to the progress store, not a copy, so the store must
        // outlive the toggle.
        toggle->onValueChanged.AddListener([&progress](bool value) {
            progress.ReducedMotion(value);
            RubblexAudioManager::PlayClick();
        });
    }
}

std::string SettingsExtras::TransferPath() const {
    return transferPath.empty() ? ProgressTransfer::DefaultPath() : transferPath;
}

void SettingsExtras::OnClickExport() {
    RubblexAudioManager::PlayClick();
    std::string path = TransferPath();
    std::string error = ProgressTransfer::ExportToFile(path);
    // An empty string means success; otherwise it holds the reason, which goes to the log while
    // the player sees a general text.
    if (!error.empty()) {
        platform::Log::Warning("export: " + error);
        framework::MireloToast::ShowToast(framework::TextProvider::GetText("ExportFailed"), false);
        return;
    }
    framework::MireloToast::ShowToast(framework::TextProvider::GetText("ExportDone") + "\n" + path,
                                      false);
}

void SettingsExtras::OnClickImport() {
    RubblexAudioManager::PlayClick();
    std::string error = ProgressTransfer::ImportFromFile(TransferPath());
    // A refused import leaves here, before the language, sound, kept scene or screen is touched.
    if (!error.empty()) {
        platform::Log::Warning("import refused: " + error);
        framework::MireloToast::ShowToast(framework::TextProvider::GetText("ImportRefused"), false);
        return;
    }
    // The imported language and switches show at once.
    RubblexApp& app = Imports().app;
    app.Language(app.GetCurrentLanguageFromSettings());
    // A sound setting that is absent counts as "yes"; any stored value other than "yes" turns
    // sound off.
    app.SoundEnabled(
        platform::Prefs::GetString(framework::MireloApp::ROUTE_SETTINGS_SOUND, "yes") == "yes");
    if (platform::Toggle* toggle = toggleReducedMotion.Get())
        toggle->SetIsOnWithoutNotify(Imports().progress.ReducedMotion());
    framework::MireloToast::ShowToast(framework::TextProvider::GetText("ImportDone"), true);
    // A scene kept under the screen shows the old progress: back goes to the map instead.
    framework::MireloApp::DropKeptScene();
    // the screen again, with the imported settings
    framework::MireloApp::LoadAppScene(framework::Scenes::SETTINGS);
}

void SettingsExtras::OnClickConsent() {
    RubblexAudioManager::PlayClick();
    framework::Gdpr::ResetConsent();
}

void SettingsExtras::OnClickMoreGames() {
    RubblexAudioManager::PlayClick();
    Imports().app.LoadKnowOurAppsScene(framework::Scenes::SETTINGS);
}

}  // namespace game
