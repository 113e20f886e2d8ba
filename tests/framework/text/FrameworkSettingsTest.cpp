/*
 * Runs the loading of framework settings and text tables against small files written into a
 * scratch folder, good, bad, empty and absent ones. A test first writes its files and points
 * Resources at the folder, then starts a LogLines and loads, so that the captured lines are those
 * of the load and the lookups after it. Return values, looked-up values and log text are compared
 * together: a fault in a file must be reported and must not cost the good entries beside it.
 */
#include "framework/text/FrameworkSettings.h"
#include "framework/text/TextTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

using framework::FrameworkSettings;

namespace {

// Collects the log lines written while it lives.
class LogLines {
  public:
    // The callback keeps this, so the object has to stay at one address while the sink is
    // registered.
    LogLines() {
        id_ = platform::Log::AddSink(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // Runs before the vector is destroyed, so the sink is gone before its target is.
    ~LogLines() { platform::Log::RemoveSink(id_); }
    std::vector<std::string> lines;

  private:
    int id_;
};

class FrameworkSettingsTest : public testsupport::EngineTest {
  protected:
    testsupport::ScratchDir dir;
};

TEST_F(FrameworkSettingsTest, BadLinesAreReportedAndTheRestKept) {
    std::filesystem::create_directories(dir.path() / "Settings");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Load reads it.
    std::ofstream(dir.path() / "Settings" / "Framework.txt")
        << "CompanyName = \"Test Co\"\nContactEmail = nobody\nAdProviderName = \"Ads\"\n";
    platform::Resources::SetRoot(dir.path().string());
    LogLines log;
    EXPECT_FALSE(FrameworkSettings::Load());
    EXPECT_EQ(FrameworkSettings::Get(FrameworkSettings::COMPANY_NAME), "Test Co");
    EXPECT_EQ(FrameworkSettings::Get(FrameworkSettings::AD_PROVIDER_NAME), "Ads");
    // The first read of the dropped key logs a line, the second adds none.
    EXPECT_EQ(FrameworkSettings::Get(FrameworkSettings::CONTACT_EMAIL), "");
    EXPECT_EQ(FrameworkSettings::Get(FrameworkSettings::CONTACT_EMAIL), "");
    ASSERT_EQ(log.lines.size(), 2u);  // the bad line, then the missing key once
    EXPECT_NE(log.lines[0].find("Settings/Framework.txt:2: "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("'ContactEmail' is not set"), std::string::npos) << log.lines[1];
}

TEST_F(FrameworkSettingsTest, AMissingFileReadsEmpty) {
    platform::Resources::SetRoot(dir.path().string());
    LogLines log;
    EXPECT_FALSE(FrameworkSettings::Load());
    EXPECT_EQ(FrameworkSettings::Get(FrameworkSettings::COMPANY_NAME), "");
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("'Settings/Framework.txt' are missing"), std::string::npos)
        << log.lines[0];
}

}  // namespace

TEST_F(FrameworkSettingsTest, AFileThatHoldsNoSettingsIsSaid) {
    std::filesystem::create_directories(dir.path() / "Settings");
    platform::Resources::SetRoot(dir.path().string());
    // The length 16 is given because the literal holds zero bytes; without it the string would end
    // after 8 characters.
    for (std::string garbage : {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), std::string(""),
                                std::string("# only a comment\n")}) {
        // Opening truncates, so each round replaces the content of the last.
        std::ofstream(dir.path() / "Settings" / "Framework.txt", std::ios::binary) << garbage;
        LogLines log;
        EXPECT_FALSE(FrameworkSettings::Load());
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.back().find("Settings/Framework.txt"), std::string::npos)
            << log.lines.back();
        // A file that exists but holds nothing must not be reported as missing.
        EXPECT_EQ(log.lines.back().find("missing"), std::string::npos) << log.lines.back();
    }
}

// The text tables are read the same way: a language file that holds no texts is said.
TEST_F(FrameworkSettingsTest, ATextFileThatHoldsNoTextsIsSaid) {
    std::filesystem::create_directories(dir.path() / "Texts");
    platform::Resources::SetRoot(dir.path().string());
    // Writing an empty string still creates the file.
    std::ofstream(dir.path() / "Texts" / "en.txt") << "";
    std::ofstream(dir.path() / "Texts" / "es.txt") << "# nothing yet\n";
    std::ofstream(dir.path() / "Texts" / "pl.txt") << "Hello = \"Cześć\"\n";
    framework::TextTable table;
    LogLines log;
    std::vector<std::string> errors = table.LoadFolder("Texts");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("en.txt: holds no texts"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("show empty"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("es.txt: holds no texts"), std::string::npos) << errors[1];
    // One log line per faulty file; pl.txt, which has a text, adds none.
    EXPECT_EQ(log.lines.size(), 2u);
}
