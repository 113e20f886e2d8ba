/*
 * Checks the conversions around MireloLanguage: to and from short codes, to property list codes
 * and own names, and from the device's language or locale name. The locale path runs in two steps,
 * DeviceLanguageFromLocale or SystemDeviceLanguage giving a DeviceLanguage and Convert mapping
 * that to a MireloLanguage. Most tests are tables of inputs and results; the process locale test
 * changes environment variables through LocaleEnvironment, which restores them, and the last one
 * sets the language through the fixture's host.
 */
#include "framework/text/MireloLanguageTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TextTestHost.h"

using framework::DeviceLanguage;
using framework::MireloLanguage;
using framework::MireloLanguageTools;

namespace {

TEST(MireloLanguageTools, EveryCodeReadsBackAsItsLanguage) {
    for (MireloLanguage language : MireloLanguageTools::AllLanguages()) {
        std::string code = MireloLanguageTools::LanguageToString(language, "en");
        MireloLanguage back = MireloLanguageTools::StringToLanguage(code, MireloLanguage::English);
        // Latvian and Unknown have no code of their own and take the default "en", so they read
        // back as English; the other languages must survive the round trip.
        bool sharesEnglish = language == MireloLanguage::English ||
                             language == MireloLanguage::Latvian ||
                             language == MireloLanguage::Unknown;
        SCOPED_TRACE(code);
        EXPECT_EQ(back, sharesEnglish ? MireloLanguage::English : language);
        EXPECT_EQ(code == "en", sharesEnglish);
    }
}

TEST(MireloLanguageTools, LanguageToStringUsesTheDefaultWithoutOwnCode) {
    EXPECT_EQ(MireloLanguageTools::LanguageToString(MireloLanguage::English, "en"), "en");
    EXPECT_EQ(MireloLanguageTools::LanguageToString(MireloLanguage::Latvian, "en"), "en");
    // A default other than "en" shows that the caller's string is returned and not a fixed one.
    EXPECT_EQ(MireloLanguageTools::LanguageToString(MireloLanguage::Unknown, "xx"), "xx");
    // Numbers that name no language with a code, even a negative one, must also give the default.
    EXPECT_EQ(MireloLanguageTools::LanguageToString(static_cast<MireloLanguage>(31), "en"), "en");
    EXPECT_EQ(MireloLanguageTools::LanguageToString(static_cast<MireloLanguage>(-1), "en"), "en");
    EXPECT_EQ(MireloLanguageTools::LanguageToString(MireloLanguage::SimplifiedChinese, "en"),
              "zhHans");
}

TEST(MireloLanguageTools, StringToLanguageIsExact) {
    struct Row {
        const char* code;
        MireloLanguage expected;
    };
    // Codes must match to the letter. Case, a leading blank or a hyphen turns a known code into an
    // unknown one, so "ES", " es" and "zh-Hant" give the fallback. Both "zh" and "zhHans" mean
    // simplified Chinese.
    const Row rows[] = {
        {"en", MireloLanguage::English},
        {"zh", MireloLanguage::SimplifiedChinese},
        {"ZH", MireloLanguage::English},
        {"zhHans", MireloLanguage::SimplifiedChinese},
        {"zhHant", MireloLanguage::TraditionalChinese},
        {"zh-Hant", MireloLanguage::English},
        {"ES", MireloLanguage::English},
        {"es", MireloLanguage::Spanish},
        {" es", MireloLanguage::English},
        {"", MireloLanguage::English},
        {"lv", MireloLanguage::English},
        {"nb", MireloLanguage::English},
        {"no", MireloLanguage::Norwegian},
        {"bn", MireloLanguage::Bengali},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MireloLanguageTools::StringToLanguage(row.code, MireloLanguage::English),
                  row.expected)
            << "'" << row.code << "'";
    }
    // In the table the fallback is English, which can't be told from a fixed result; German here
    // proves that the argument is used.
    EXPECT_EQ(MireloLanguageTools::StringToLanguage("??", MireloLanguage::German),
              MireloLanguage::German);
}

TEST(MireloLanguageTools, PropertyListCodesAndOwnNames) {
    // These codes are a separate set from the short ones: Norwegian is "nb" here but "no" there,
    // and StringToLanguage would read "nb" as unknown.
    EXPECT_EQ(MireloLanguageTools::GetPListLanguageCode(MireloLanguage::Norwegian), "nb");
    EXPECT_EQ(MireloLanguageTools::GetPListLanguageCode(MireloLanguage::SimplifiedChinese),
              "zh-Hans");
    EXPECT_EQ(MireloLanguageTools::GetPListLanguageCode(MireloLanguage::English), "en");
    // A language without a property list code gives an empty string, not "en", so callers can tell
    // the two apart.
    for (MireloLanguage none : {MireloLanguage::Bulgarian, MireloLanguage::Serbian,
                                MireloLanguage::Latvian, MireloLanguage::Unknown}) {
        EXPECT_EQ(MireloLanguageTools::GetPListLanguageCode(none), "") << static_cast<int>(none);
    }
    EXPECT_EQ(MireloLanguageTools::GetPListLanguageCode(static_cast<MireloLanguage>(99)), "");

    EXPECT_EQ(framework::TextProvider::GetLanguageName(MireloLanguage::Russian), "Русский");
    EXPECT_EQ(framework::TextProvider::GetLanguageName(MireloLanguage::TraditionalChinese),
              "中文（正體）");
    // The name lookup answers "English" for each of these numbers, so it must cope with values
    // below zero as well as too large ones.
    for (int english : {8, 18, 30, 31, -5}) {
        EXPECT_EQ(framework::TextProvider::GetLanguageName(static_cast<MireloLanguage>(english)),
                  "English");
    }
}

TEST(MireloLanguageTools, ConvertMapsDeviceLanguages) {
    struct Row {
        DeviceLanguage device;
        MireloLanguage expected;
    };
    // Several device languages may share one result: Chinese with no script given counts as
    // simplified, and SerboCroatian becomes Serbian.
    const Row rows[] = {
        {DeviceLanguage::Chinese, MireloLanguage::SimplifiedChinese},
        {DeviceLanguage::ChineseSimplified, MireloLanguage::SimplifiedChinese},
        {DeviceLanguage::ChineseTraditional, MireloLanguage::TraditionalChinese},
        {DeviceLanguage::SerboCroatian, MireloLanguage::Serbian},
        {DeviceLanguage::Latvian, MireloLanguage::Latvian},
        {DeviceLanguage::Norwegian, MireloLanguage::Norwegian},
        {DeviceLanguage::English, MireloLanguage::English},
        {DeviceLanguage::Bulgarian, MireloLanguage::Bulgarian},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MireloLanguageTools::Convert(row.device), row.expected)
            << static_cast<int>(row.device);
    }
    // Device languages without a counterpart become Unknown, not English, which leaves the choice
    // of a fallback to the caller.
    for (DeviceLanguage other :
         {DeviceLanguage::Afrikaans, DeviceLanguage::Arabic, DeviceLanguage::Basque,
          DeviceLanguage::Belarusian, DeviceLanguage::Danish, DeviceLanguage::Estonian,
          DeviceLanguage::Faroese, DeviceLanguage::Finnish, DeviceLanguage::Hebrew,
          DeviceLanguage::Icelandic, DeviceLanguage::Lithuanian, DeviceLanguage::Slovenian,
          DeviceLanguage::Swedish, DeviceLanguage::Vietnamese, DeviceLanguage::Unknown}) {
        EXPECT_EQ(MireloLanguageTools::Convert(other), MireloLanguage::Unknown)
            << static_cast<int>(other);
    }
    // Bengali, Croatian and Hindi never come out of the conversion.
    for (int d = 0; d <= static_cast<int>(DeviceLanguage::Unknown); ++d) {
        MireloLanguage l = MireloLanguageTools::Convert(static_cast<DeviceLanguage>(d));
        EXPECT_NE(l, MireloLanguage::Bengali);
        EXPECT_NE(l, MireloLanguage::Croatian);
        EXPECT_NE(l, MireloLanguage::Hindi);
    }
}

TEST(MireloLanguageTools, LocaleNamesGiveTheDeviceLanguage) {
    struct Row {
        const char* locale;
        MireloLanguage expected;
    };
    // The language part decides and its case is ignored, so "EN_us" is English. Only for Chinese
    // do the rest of the name's parts matter: TW, HK or the script Hant give traditional, and Hant
    // counts even with the region SG. Croatian, Hindi and Bengali end as Unknown because Convert
    // never yields them.
    const Row rows[] = {
        {"pt_BR.UTF-8", MireloLanguage::Portuguese},
        {"de_AT.ISO-8859-1@euro", MireloLanguage::German},
        {"zh_TW.UTF-8", MireloLanguage::TraditionalChinese},
        {"zh_HK", MireloLanguage::TraditionalChinese},
        {"zh-Hant-SG", MireloLanguage::TraditionalChinese},
        {"zh_CN.UTF-8", MireloLanguage::SimplifiedChinese},
        {"zh", MireloLanguage::SimplifiedChinese},
        {"sr_RS@latin", MireloLanguage::Serbian},
        {"bs_BA", MireloLanguage::Serbian},
        {"nb_NO.UTF-8", MireloLanguage::Norwegian},
        {"nn_NO", MireloLanguage::Norwegian},
        {"lv_LV", MireloLanguage::Latvian},
        {"EN_us", MireloLanguage::English},
        {"hr_HR.UTF-8", MireloLanguage::Unknown},
        {"hi_IN", MireloLanguage::Unknown},
        {"bn_BD", MireloLanguage::Unknown},
        {"sv_SE.UTF-8", MireloLanguage::Unknown},
        {"C.UTF-8", MireloLanguage::Unknown},
        {"POSIX", MireloLanguage::Unknown},
        {"", MireloLanguage::Unknown},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(
            MireloLanguageTools::Convert(MireloLanguageTools::DeviceLanguageFromLocale(row.locale)),
            row.expected)
            << "'" << row.locale << "'";
    }
}

// Sets the three locale variables for one test and puts the old values back.
class LocaleEnvironment {
  public:
    // A null argument removes the variable, while "" sets it to an empty value; the precedence
    // test needs both cases.
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        for (const char* name : NAMES) {
            const char* old = std::getenv(name);
            // The value is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv. nullopt records that the variable was not set, which differs from an
            // empty one.
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        // saved_ was filled in the order of NAMES, so the same index gives a variable and its old
        // value. Null makes Set remove a variable that did not exist before.
        for (size_t i = 0; i < 3; ++i)
            Set(NAMES[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

  private:
    static void Set(const char* name, const char* value) {
        if (value) {
            // The 1 makes setenv replace an existing value; with 0 a variable already set by the
            // shell would stay.
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* NAMES[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(MireloLanguageTools, ProcessLocaleFollowsTheUsualPrecedence) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        DeviceLanguage expected;
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG. An empty variable counts as not set: row 2
    // passes over the empty LC_ALL to German, and row 4 over the empty LC_MESSAGES to Catalan.
    // With none set the result is Unknown.
    const Row rows[] = {
        {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", DeviceLanguage::Russian},
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", DeviceLanguage::German},
        {nullptr, nullptr, "fr_FR.UTF-8", DeviceLanguage::French},
        {nullptr, "", "ca_ES.UTF-8", DeviceLanguage::Catalan},
        {nullptr, nullptr, nullptr, DeviceLanguage::Unknown},
    };
    for (const Row& row : rows) {
        // Lives for one pass of the loop, so the old values are back before the next row saves and
        // changes them.
        LocaleEnvironment env(row.all, row.messages, row.lang);
        // Null pointers are printed as "-", since streaming a null const char* is undefined
        // behaviour.
        EXPECT_EQ(MireloLanguageTools::SystemDeviceLanguage(), row.expected)
            << (row.all ? row.all : "-") << " " << (row.messages ? row.messages : "-") << " "
            << (row.lang ? row.lang : "-");
    }
}

using LanguageToolsWithApp = texttest::TextTest;

TEST_F(LanguageToolsWithApp, IdeogramsAreTheTwoChinesesAndJapanese) {
    // Counting over all languages catches one wrongly added to the group, which the checks on
    // Japanese and Korean alone would miss.
    int ideograms = 0;
    for (MireloLanguage language : MireloLanguageTools::AllLanguages()) {
        // IsCurrentlyIdeogram takes no argument and goes by the current language, which the host
        // supplies.
        host.language = language;
        if (MireloLanguageTools::IsCurrentlyIdeogram())
            ++ideograms;
    }
    EXPECT_EQ(ideograms, 3);
    host.language = MireloLanguage::Japanese;
    EXPECT_TRUE(MireloLanguageTools::IsCurrentlyIdeogram());
    host.language = MireloLanguage::Korean;
    EXPECT_FALSE(MireloLanguageTools::IsCurrentlyIdeogram());
}

}  // namespace
