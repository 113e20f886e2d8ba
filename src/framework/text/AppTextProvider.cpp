/*
 * Serves the game's own texts from a table held in an engine service, so the loaded texts belong
 * to the current engine. Lookups go through LoadedTable, which fills the table on first use;
 * LoadTexts empties and reads it again. The licence getters share one text made from the company
 * name setting and the MIT licence, and the about blocks carry it as their details.
 */
#include "framework/text/AppTextProvider.h"

#include "framework/text/FrameworkSettings.h"
#include "framework/text/TextProvider.h"
#include "framework/text/TextTable.h"
#include "framework/text/Utf8.h"
#include "platform/core/Engine.h"

namespace framework {
namespace {

constexpr const char* GAME_TEXTS = "Texts/Game";
// The tweening, virtual-camera and touch-gesture packages are our own, under the MIT licence.
constexpr const char* PACKAGES_FIRST_YEAR = "2026";

struct AppTextState : platform::EngineService {
    bool loaded = false;
    TextTable table;
};

AppTextState& S() {
    return platform::Engine::Current().Service<AppTextState>();
}

const TextTable& LoadedTable() {
    if (!S().loaded)
        AppTextProvider::LoadTexts();
    return S().table;
}

std::string OwnPackageLicense() {
    return "Copyright (c) " + std::string(PACKAGES_FIRST_YEAR) + " " +
           FrameworkSettings::Get(FrameworkSettings::COMPANY_NAME) + "\n\n" +
           TextProvider::GetLicenseText("MIT");
}

}  // namespace

bool AppTextProvider::LoadTexts() {
    // Set before reading, so a failed or partial load still counts as done and later lookups do
    // not read the folder again.
    S().loaded = true;
    S().table.Clear();
    return S().table.LoadFolder(GAME_TEXTS).empty();
}

const TextTable& AppTextProvider::Table() {
    return LoadedTable();
}

// Ids that GetAppSpecificText answers by code instead of looking them up directly under their own
// name.
const std::vector<std::string>& AppTextProvider::ComposedIds() {
    static const std::vector<std::string> ids{"VendingMachineTitle"};
    return ids;
}

std::string AppTextProvider::GetAppSpecificText(const std::string& idText) {
    const TextTable& table = LoadedTable();
    MireloLanguage language = TextProvider::CurrentLanguage();
    // Derived from the text of "ShopMenuTitle", so both follow the same language and fallback. The
    // recursion is one step deep, since that id takes the table path.
    if (idText == "VendingMachineTitle")
        return Utf8::ToUpper(GetAppSpecificText("ShopMenuTitle"));
    const std::string* text = table.Lookup(idText, language);
    return text ? *text : "";
}

std::string AppTextProvider::GetTweenLicenseText() {
    return OwnPackageLicense();
}
std::string AppTextProvider::GetVirtualCameraLicenseText() {
    return OwnPackageLicense();
}
std::string AppTextProvider::GetGesturesLicenseText() {
    return OwnPackageLicense();
}

std::vector<AboutBlock> AppTextProvider::GetExtraAboutBlocks() {
    return {
        AboutBlock(GetAppSpecificText("AboutContentTween"), GetTweenLicenseText()),
        AboutBlock(GetAppSpecificText("AboutContentVirtualCamera"), GetVirtualCameraLicenseText()),
        AboutBlock(GetAppSpecificText("AboutContentGestures"), GetGesturesLicenseText()),
        AboutBlock(GetAppSpecificText("AboutContentPressStart2PFont"),
                   TextProvider::GetOpenFontLicenseText()),
    };
}

}  // namespace framework
