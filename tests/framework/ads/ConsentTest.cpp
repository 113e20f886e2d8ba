// The stored consent: its keys, its date form, when it is asked again, and the consent screen's
// reject and accept actions.
#include <gtest/gtest.h>

#include "AdsTestApp.h"
#include "framework/ads/Gdpr.h"
#include "framework/ads/InterfaceAgreement.h"
#include "framework/app/AppServices.h"
#include "platform/core/Engine.h"

using framework::Gdpr;
using Status = framework::Gdpr::GdprStatus;
using platform::Prefs;

namespace {
class Consent : public adstest::AdsTest {};

// 2026-03-01 12:30:00 UTC in Unix microseconds
constexpr int64_t MARCH_FIRST = 1772368200LL * 1000000;

TEST_F(Consent, AFreshStoreAsksAndTheAgreementSceneLoads) {
    MakeApp();
    Frames(1);
    EXPECT_EQ(Gdpr::GetGdprStatus(), Status::Unknown);
    // -1 means that no policy version is stored, so it is lower than any real one.
    EXPECT_EQ(Gdpr::GetGdprPrivacyVersion(), -1);
    EXPECT_FALSE(Gdpr::GetGdprDate().has_value());
    EXPECT_FALSE(Gdpr::AllowChangeConsent());
    // Returns true when the user has to be asked, and in that case also starts loading the
    // agreement scene, which takes the next frame to arrive.
    EXPECT_TRUE(Gdpr::EnsureGdprConsent());
    Frames(1);
    EXPECT_EQ(adstest::Loads(), std::vector<std::string>{"Agreement"});
}

TEST_F(Consent, AChoiceStoresItsStatusDateAndVersionsAndIsNotAskedAgain) {
    MakeApp();
    Frames(1);
    // A fixed clock makes the stored date predictable. It is put back right after the save, with
    // no check in between that could leave the test early and keep it fixed for later tests.
    Gdpr::SetClock([] { return MARCH_FIRST; });
    Gdpr::SaveGdprStatus(Status::Nonpersonalized);
    Gdpr::SetClock(nullptr);
    EXPECT_EQ(Prefs::GetString("gdpr/consent"), "nonpersonalized");
    EXPECT_EQ(Prefs::GetInt("gdpr/privacyversion", -1), 2);
    EXPECT_EQ(Prefs::GetString("gdpr/version"), "2.3.4");
    // The date is kept as text of a signed 64-bit number whose low 62 bits are ticks, ten to a
    // microsecond. Here that is 17723682000000000 ticks since 1970 plus the epoch's
    // 621355968000000000, together 639079650000000000.
    std::string date = Prefs::GetString("gdpr/date");
    ASSERT_FALSE(date.empty());
    EXPECT_EQ(date.front(), '-');  // the local-time bit makes it negative
    // ticks since year 1: the Unix epoch's 621355968000000000 plus the moment's
    EXPECT_EQ(static_cast<uint64_t>(std::stoll(date)) & ((1ULL << 62) - 1),
              621355968000000000ULL + static_cast<uint64_t>(MARCH_FIRST) * 10);
    // Year and month hold in whatever time zone the date is read: even twelve hours behind UTC it
    // is 00:30 on 1 March.
    auto read = Gdpr::GetGdprDate();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->year, 2026);
    EXPECT_EQ(read->month, 3);
    EXPECT_FALSE(Gdpr::EnsureGdprConsent());
    EXPECT_TRUE(Gdpr::AllowChangeConsent());
}

TEST_F(Consent, TheDateFormRoundTripsAndRefusesWhatItNeverWrites) {
    // Covers the epoch itself, one second before it, the moment used above and the start of the
    // year 2100, so moments on both sides of zero must survive the round trip.
    for (int64_t micros :
         {int64_t{0}, MARCH_FIRST, int64_t{-1000000}, int64_t{4102444800LL * 1000000}}) {
        int64_t stored = Gdpr::EncodeDate(micros);
        EXPECT_LT(stored, 0) << micros;
        EXPECT_EQ(Gdpr::DecodeDate(stored), micros);
    }
    EXPECT_FALSE(Gdpr::DecodeDate(12345).has_value());                        // no local-time bit
    EXPECT_FALSE(Gdpr::DecodeDate(static_cast<int64_t>(~0ULL)).has_value());  // bit 62 set
}

TEST_F(Consent, AnUnreadableStoredDateReadsAsNoDate) {
    MakeApp();
    Frames(1);
    // Each text fails for its own reason: no number, trailing letters, a lone sign, too large for
    // 64 bits, no local-time bit, or bit 62 set as in "-1". The last number would decode without
    // its leading blank, so the reader must be stricter than std::stoll, which skips blanks.
    for (const char* stored : {"", "tomorrow", "12abc", "-", "99999999999999999999999", "12345",
                               "-1", " -8585000000000000000"}) {
        Prefs::SetString("gdpr/date", stored);
        EXPECT_FALSE(Gdpr::GetGdprDate().has_value()) << "'" << stored << "'";
    }
    Prefs::SetInt("gdpr/date", 7);  // an int where text is kept
    EXPECT_FALSE(Gdpr::GetGdprDate().has_value());
}

TEST_F(Consent, AnOlderPrivacyPolicyOrAnUnknownStatusAsksAgain) {
    MakeApp();
    Frames(1);
    struct Case {
        const char* consent;
        int privacyVersion;
        bool asks;
    };
    // The application's policy version is 2. A stored 1 or -1 is older and asks again, while a
    // stored 3 does not, so the rule is "lower than", not "different from". A status other than
    // the two known words asks whatever the version.
    const Case cases[] = {
        {"personalized", 2, false},
        {"nonpersonalized", 2, false},
        {"personalized", 1, true},
        {"nonpersonalized", -1, true},
        {"", 2, true},
        {"somethingelse", 2, true},
        {"personalized", 3, false},
    };
    for (const Case& c : cases) {
        Prefs::SetString("gdpr/consent", c.consent);
        Prefs::SetInt("gdpr/privacyversion", c.privacyVersion);
        EXPECT_EQ(Gdpr::EnsureGdprConsent(), c.asks) << c.consent << " " << c.privacyVersion;
    }
}

TEST_F(Consent, ResetDeletesTheFourKeysAndAsks) {
    MakeApp();
    Frames(1);
    Gdpr::SaveGdprStatus(Status::Personalized);
    // The reset starts the agreement scene itself; the test does not call EnsureGdprConsent before
    // it looks for the load.
    Gdpr::ResetConsent();
    for (const char* key : {"gdpr/consent", "gdpr/date", "gdpr/version", "gdpr/privacyversion"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    Frames(1);
    EXPECT_EQ(adstest::Loads().back(), "Agreement");
}

TEST_F(Consent, RejectStoresTheEmptyChoiceAndClosesTheProgram) {
    MakeApp();
    // The registered Agreement scene is only a stub that records its load, so the screen's
    // component is put on an object by hand.
    auto* agreement =
        platform::GameObject::Create("Agreement")->AddComponent<framework::InterfaceAgreement>();
    Frames(2);
    agreement->OnClickReject();
    EXPECT_TRUE(engine->quitRequested());
    // The fallback "missing" tells a key that is stored without text from one that is not there. A
    // rejection is saved with its date and policy version, yet the status still counts as
    // unanswered.
    EXPECT_EQ(Prefs::GetString("gdpr/consent", "missing"), "");
    EXPECT_TRUE(Prefs::HasKey("gdpr/date"));
    EXPECT_EQ(Prefs::GetInt("gdpr/privacyversion", -1), 2);
    EXPECT_TRUE(Gdpr::EnsureGdprConsent());  // the next start asks again
}

TEST_F(Consent, AcceptingGoesBackToStartAndTheBannerRuleSeesTheChoice) {
    // Connects the application's consent questions to the stored choice; the ConsentStatus and
    // ConsentDate calls below depend on it.
    Gdpr::InstallService();
    adstest::AdsApp* a = MakeApp();
    auto* agreement =
        platform::GameObject::Create("Agreement")->AddComponent<framework::InterfaceAgreement>();
    Frames(2);
    EXPECT_EQ(a->ConsentStatus(), framework::ConsentChoice::Unknown);
    agreement->OnClickFriendlyDialogNonPersonalizedAgree();
    Frames(1);
    EXPECT_EQ(adstest::Loads().back(), "Start");
    EXPECT_EQ(a->ConsentStatus(), framework::ConsentChoice::Nonpersonalized);
    EXPECT_TRUE(a->ConsentDate().has_value());
    // Takes the service out again so that it does not stay installed for later tests. The cast
    // selects the overload for the consent service, which a bare nullptr would not name.
    framework::AppServices::Install(static_cast<framework::AppConsentService*>(nullptr));
}

TEST_F(Consent, TheSidePanelsOpenFromTheMainPanelAndCloseBackToIt) {
    MakeApp();
    auto* agreement =
        platform::GameObject::Create("Agreement")->AddComponent<framework::InterfaceAgreement>();
    auto* main = platform::GameObject::Create("Main");
    auto* partners = platform::GameObject::Create("Partners");
    agreement->panelChooseAds = main;
    agreement->panelPartners = partners;
    Frames(2);
    // Opening a side panel hides the main one and going back reverses that, so one of the two is
    // active at each step.
    agreement->OnClickFriendlyDialogChooseAdsPartners();
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(partners->activeSelf());
    agreement->OnClickFriendlyDialogPartnersBack();
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(partners->activeSelf());
}

}  // namespace
