/*
 * Supplies the UI's two typefaces and sets them on texts. The display chain is cached in an engine
 * service, keyed by resource root, so its files load once for each root.
 */
#include "content/ui/Fonts.h"

#include <map>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;

namespace {
// The run's display face, loaded once for each resource root (tests set their own).
struct DisplayFonts : EngineService {
    std::map<std::string, std::shared_ptr<Font>> byRoot;
};
}  // namespace

std::shared_ptr<Font> DisplayFont() {
    // A reference into the cache: a new root gets an empty entry, and the assignment at the end
    // fills it.
    std::shared_ptr<Font>& font =
        Engine::Current().Service<DisplayFonts>().byRoot[Resources::Root()];
    if (font)
        return font;
    std::vector<std::shared_ptr<Font>> chain;
    for (const char* subset : {"latin", "latin-ext", "cyrillic", "greek"}) {
        std::string path =
            std::string("Fonts/PressStart2P/press-start-2p-") + subset + "-400-normal";
        if (auto file = Resources::FindFile(path, {".ttf"}))
            chain.push_back(Font::Load(*file));
        else
            Log::Error("ui: the display font " + path +
                       ".ttf is missing; titles use the bold face");
    }
    // Last in the chain, so the chain has a face even when all four subset files are missing.
    chain.push_back(Font::DefaultBold());
    font = Font::Chain(chain);
    return font;
}

Text* Display(Text* text) {
    text->font = DisplayFont();
    // A text already set to best fit keeps its own minimum; otherwise 60 may shrink to 30.
    if (!text->resizeTextForBestFit)
        text->resizeTextMinSize = text->fontSize / 2;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = text->fontSize;
    return text;
}

Text* Bold(Text* text) {
    text->font = Font::DefaultBold();
    return text;
}

}  // namespace content
