/*
 * Checks which addresses the device layer accepts, what opening one records, and that clipboard
 * text comes back unchanged. External launches are switched off before each test, so an accepted
 * address can be read back from a list that the tests inspect and clear.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <string>
#include "support/EngineFixture.h"

namespace {

using platform::Device;

class DeviceTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Device::SetLaunchesExternalApps(false);
    }
};

TEST_F(DeviceTest, AcceptsOnlyTheSchemesTheGameOpens) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The rows pin three rules on the scheme: case does not matter (HTTPS passes), it cannot start
    // with a digit (1http fails), and something must follow the colon (a bare "https:" fails).
    const Case cases[] = {
        {"https://example.org/app/rubblex#privacy", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"mailto:someone@example.org?subject=Hi%20there&body=", true},
        {"market://details?id=org.example.rubblex", true},
        {"itms-apps://itunes.example.org/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan", false},
        {"-n https://example.org", false},   // no scheme: would read as an option
        {"https://example.org/a b", false},  // an unescaped space
        {"https://example.org/\nrm", false},
        {"https:", false},
        {"://example.org", false},
        {"", false},
        {"example.org", false},
        {"1http://example.org", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::IsAllowedURL(c.url), c.allowed) << c.url;
    }
}

TEST_F(DeviceTest, HeadlessOpenRecordsAcceptedAddressesOnly) {
    // Stops the test before any OpenURL call if launches are still switched on.
    ASSERT_FALSE(Device::LaunchesExternalApps());
    EXPECT_TRUE(Device::OpenURL("https://example.org/one"));
    EXPECT_FALSE(Device::OpenURL("file:///tmp/x"));
    EXPECT_TRUE(Device::OpenURL("mailto:a@example.org"));
    // The refused file address comes between two accepted ones, so exactly two entries in opening
    // order show that it left no trace.
    ASSERT_EQ(Device::OpenedURLs().size(), 2u);
    EXPECT_EQ(Device::OpenedURLs()[0], "https://example.org/one");
    EXPECT_EQ(Device::OpenedURLs()[1], "mailto:a@example.org");
    Device::ClearOpenedURLs();
    EXPECT_TRUE(Device::OpenedURLs().empty());
}

TEST_F(DeviceTest, ClipboardKeepsTheLastText) {
    Device::ClipboardText("first");
    // The text mixes a carriage return and a line feed, so any newline conversion on the way would
    // show.
    Device::ClipboardText("line one\r\nline two");
    EXPECT_EQ(Device::ClipboardText(), "line one\r\nline two");
}

TEST_F(DeviceTest, NoAndroidLevelOnTheDesktop) {
    EXPECT_EQ(Device::AndroidSdkLevel(), -1);
}

}  // namespace
