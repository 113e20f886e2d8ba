// fontconfig lives here and nowhere else in the UI.
#include <fontconfig/fontconfig.h>

#include "platform/ui/backends/FontLookup.h"

namespace platform {

std::optional<SystemFonts::File> LookUpInstalledFont(const std::string& family, bool bold) {
    // Loaded on the first call and kept for the life of the process. A failed load is kept too, so
    // later calls then also return none.
    static FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WIDTH, nullptr);
    // FcFontList returns only fonts that match the pattern and substitutes no other family, so a
    // family that is not installed gives an empty set and the result stays none.
    FcFontSet* fonts = FcFontList(config, pattern, wanted);
    // the normal width before any other, then the first face of a collection
    std::optional<SystemFonts::File> found;
    bool foundNormal = false;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        // A face that reports no integer width keeps this default and counts as normal.
        int index = 0, width = FC_WIDTH_NORMAL;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetInteger(fonts->fonts[i], FC_WIDTH, 0, &width);
        bool normal = width == FC_WIDTH_NORMAL;
        // Faces listed as condensed index 0, normal index 2, normal index 1 are taken in turn,
        // each replacing the one before, and normal index 1 is returned.
        if (!found || (normal && !foundNormal) ||
            (normal == foundNormal && index < found->faceIndex)) {
            found = SystemFonts::File{reinterpret_cast<const char*>(file), index};
            foundNormal = normal;
        }
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace platform
