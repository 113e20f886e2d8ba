/*
 * Holds the factory that makes the game's features object and supplies the defaults for its iOS
 * metadata. A registration object stores the factory through Register, and Create later calls it.
 */
#include "framework/app/AppFeatures.h"

#include <algorithm>

#include "framework/text/MireloLanguageTools.h"

namespace framework {
namespace {
// A function-local static is built on first use, so a registration made by a global object in
// another source file finds it ready, whatever the order of static initialisation.
AppFeatures::Factory& RegisteredFactory() {
    static AppFeatures::Factory factory;
    return factory;
}
}  // namespace

bool AppFeatures::HasCFBundleDocumentTypes(std::string& typeName,
                                           std::vector<std::string>& contentTypes) const {
    // The outputs are emptied even though the answer is no, so a caller that reuses its variables
    // sees no leftovers.
    typeName.clear();
    contentTypes.clear();
    return false;
}

bool AppFeatures::HasUTExportedTypeDeclarations(std::string& typeDescription,
                                                std::string& typeIdentifier,
                                                std::vector<std::string>& extensions) const {
    typeDescription.clear();
    typeIdentifier.clear();
    extensions.clear();
    return false;
}

std::vector<std::string> AppFeatures::GetCFBundleLocalizations() const {
    std::vector<std::string> codes;
    for (MireloLanguage language : GetAvailableLanguages()) {
        std::string code = MireloLanguageTools::GetPListLanguageCode(language);
        if (!code.empty())
            codes.push_back(code);
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first: "pt", "en",
    // "pt" becomes "en", "pt", "pt" and then "en", "pt".
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

void AppFeatures::Register(Factory factory) {
    RegisteredFactory() = std::move(factory);
}

// Calls the factory anew each time and hands the result to the caller. The check matters because
// calling an empty std::function throws.
std::unique_ptr<AppFeatures> AppFeatures::Create() {
    return RegisteredFactory() ? RegisteredFactory()() : nullptr;
}

}  // namespace framework
