#pragma once
// The game's own texts (world names, menu titles, store-screenshot captions, credits), in the
// current language with the English fallback, from the resource folder "Texts/Game". The
// framework reaches them through the application's GetAppText hook.
#include <string>
#include <vector>

#include "framework/text/AboutBlock.h"

namespace framework {

class TextTable;

class AppTextProvider {
  public:
    // Loads "Texts/Game/<code>"; lookups load it on first use otherwise. False when a file is
    // missing or malformed (good lines are kept, errors are logged).
    static bool LoadTexts();
    static const TextTable& Table();
    static const std::vector<std::string>& ComposedIds();

    // The game's text of idText in the current language; "" for an id it does not know.
    static std::string GetAppSpecificText(const std::string& idText);

    // licences of the packages credited on the about screen
    static std::string GetTweenLicenseText();
    static std::string GetVirtualCameraLicenseText();
    static std::string GetGesturesLicenseText();
    // The game's extra about blocks: the tweening, virtual-camera and touch-gesture packages
    // and the pixel font, each a credit line with its licence.
    static std::vector<AboutBlock> GetExtraAboutBlocks();
};

}  // namespace framework
