/*
 * Runs the text lookup of TextProvider against a host whose answers are plain public fields. The
 * fixture sets up the engine, points the resource root at the assets of the source tree and hands
 * its own host to TextProvider. From then on a test changes fields of the host and calls Text(),
 * which picks the language and looks up one id.
 */
#pragma once
// A stand-in for the application object in text tests: every answer is a field the test sets.
// The game's texts are answered as the game does, through AppTextProvider.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/text/AppTextProvider.h"
#include "framework/text/TextHost.h"
#include "framework/text/TextProvider.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

namespace texttest {

class TestHost : public framework::TextHost {
  public:
    framework::MireloLanguage language = framework::MireloLanguage::English;
    std::string version = "1.2";
    std::string storeName = "Google Play";
    int year = 2026;
    framework::ConsentChoice consent = framework::ConsentChoice::Unknown;
    std::optional<framework::LocalDateTime> consentDate;
    bool allowChangeConsent = false;
    bool osAllowsChangeConsent = true;
    bool tracking = false;
    bool debugLog = false;
    bool adsInfo = true;

    std::vector<framework::MireloLanguage> available = {
        framework::MireloLanguage::English, framework::MireloLanguage::Spanish,
        framework::MireloLanguage::Polish, framework::MireloLanguage::Catalan,
        framework::MireloLanguage::Russian};
    // Counts calls of the Language setter, even when the value stays the same. Writing the field
    // directly leaves the count alone.
    int languageChanges = 0;

    framework::MireloLanguage Language() const override { return language; }
    void Language(framework::MireloLanguage value) override {
        language = value;
        ++languageChanges;
    }
    std::vector<framework::MireloLanguage> GetAvailableLanguageCodes() const override {
        return available;
    }
    // The one answer that is no field: it comes from the game's own lookup.
    std::string GetAppText(const std::string& id) const override {
        return framework::AppTextProvider::GetAppSpecificText(id);
    }
    std::string Version() const override { return version; }
    std::string StoreName() const override { return storeName; }
    int CurrentYear() const override { return year; }
    framework::ConsentChoice ConsentStatus() const override { return consent; }
    std::optional<framework::LocalDateTime> ConsentDate() const override { return consentDate; }
    bool AllowChangeConsent() const override { return allowChangeConsent; }
    bool OsAllowsChangeConsent() const override { return osAllowsChangeConsent; }
    bool IsIosWithAppTrackingTransparencySupport() const override { return tracking; }
    bool IsDebugLogEnabled() const override { return debugLog; }
    bool ShouldShowAdsInfoInLegalTerms() const override { return adsInfo; }
};

// The game's real tables under assets/, with a host the test controls.
class TextTest : public testsupport::EngineTest {
  protected:
    // TextProvider is given the address of the member host, so field changes made later in a test
    // are seen without registering again.
    void SetUp() override {
        EngineTest::SetUp();
        platform::Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
        framework::TextProvider::Host(&host);
    }

    // Sets the field and not the setter, so languageChanges does not move. The language stays in
    // force for later calls.
    std::string Text(const std::string& id, framework::MireloLanguage language) {
        host.language = language;
        return framework::TextProvider::GetText(id);
    }

    TestHost host;
};

}  // namespace texttest
