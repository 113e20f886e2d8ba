#pragma once
// Build-time features of a game on the framework: the languages it offers and the metadata of
// its iOS build. The game registers its one subclass; the application object makes it at
// start-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/text/MireloLanguage.h"

namespace framework {

class AppFeatures {
  public:
    virtual ~AppFeatures() = default;
    virtual std::vector<MireloLanguage> GetAvailableLanguages() const = 0;
    virtual std::string GetNSPhotoLibraryAddUsageDescription() const { return ""; }
    virtual std::string GetNSPhotoLibraryUsageDescription() const { return ""; }
    virtual bool DoesLSSupportsOpeningDocumentsInPlace() const { return false; }
    virtual bool HasCFBundleDocumentTypes(std::string& typeName,
                                          std::vector<std::string>& contentTypes) const;
    virtual bool HasUTExportedTypeDeclarations(std::string& typeDescription,
                                               std::string& typeIdentifier,
                                               std::vector<std::string>& extensions) const;
    // The property-list codes of the available languages: no empty codes, no duplicates, sorted.
    std::vector<std::string> GetCFBundleLocalizations() const;

    // The game's features object (registered at build time), or nullptr when none is.
    using Factory = std::function<std::unique_ptr<AppFeatures>()>;
    static void Register(Factory factory);
    static std::unique_ptr<AppFeatures> Create();
};

struct AppFeaturesRegistration {
    explicit AppFeaturesRegistration(AppFeatures::Factory factory) {
        AppFeatures::Register(std::move(factory));
    }
};

}  // namespace framework
