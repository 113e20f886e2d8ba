// The desktop's device services: file-open descriptions, the extended language from the
// locale, the user's folders, the clipboard and the toast.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/device/FileOpenHelper.h"
#include "framework/device/MireloToolsPlugin.h"
#include "framework/device/ui/MireloToast.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

using framework::FileOpenHelperFileData;
using framework::MireloLanguage;
using framework::MireloToolsPlugin;

namespace {

TEST(FileOpenData, ParsesTheExtensionAndPath) {
    struct Case {
        const char* text;
        const char* path;
        const char* extension;
    };
    // One star parts an extension from a path. With nothing before the star the extension is taken
    // from the path, so Beach.JPG gives "jpg"; otherwise the given one is used in lower case, so
    // PNG gives "png". No star, a second star or a star alone leaves both fields empty.
    const Case cases[] = {
        {"*/home/ana/Pictures/Beach.JPG", "/home/ana/Pictures/Beach.JPG", "jpg"},
        {"PNG*/tmp/a.b/picture", "/tmp/a.b/picture", "png"},
        {"/tmp/no-star.png", "", ""},
        {"a*b*c", "", ""},
        {"*", "", ""},
    };
    for (const Case& c : cases) {
        FileOpenHelperFileData data = FileOpenHelperFileData::CreateFromString(c.text);
        EXPECT_EQ(data.Path, c.path) << c.text;
        EXPECT_EQ(data.OriginalExtension, c.extension) << c.text;
    }
    // Only the last dot counts, and only within the file name: the dot in the folder "a.b" gives
    // no extension.
    EXPECT_EQ(FileOpenHelperFileData::GetExtension("archive.tar.gz"), "gz");
    EXPECT_EQ(FileOpenHelperFileData::GetExtension("/a.b/noextension"), "");
}

TEST(ExtendedLanguage, KnowsHindiAndCroatianOnly) {
    EXPECT_EQ(MireloToolsPlugin::ExtendedLanguageFromCode("hin"), MireloLanguage::Hindi);
    EXPECT_EQ(MireloToolsPlugin::ExtendedLanguageFromCode("hrv"), MireloLanguage::Croatian);
    // A valid code without an extended language of its own gives Unknown, just as an empty one
    // does.
    EXPECT_EQ(MireloToolsPlugin::ExtendedLanguageFromCode("ben"), MireloLanguage::Unknown);
    EXPECT_EQ(MireloToolsPlugin::ExtendedLanguageFromCode(""), MireloLanguage::Unknown);
    // The two letters before the underscore decide; region and encoding are ignored. "C" names no
    // language and gives an empty code.
    EXPECT_EQ(MireloToolsPlugin::DeviceLanguageCode("hi_IN.UTF-8"), "hin");
    EXPECT_EQ(MireloToolsPlugin::DeviceLanguageCode("hr_HR"), "hrv");
    EXPECT_EQ(MireloToolsPlugin::DeviceLanguageCode("bn_BD"), "ben");
    EXPECT_EQ(MireloToolsPlugin::DeviceLanguageCode("C"), "");
}

TEST(UserFolders, FromTheEnvironmentThenTheUserDirsFileThenHome) {
    testsupport::ScratchDir dir;
    std::string config = dir.File("config");
    std::filesystem::create_directories(config);
    // Holds a comment to be skipped, a path relative to $HOME and an absolute one. DOCUMENTS is
    // left out so that it falls back to the home folder.
    std::ofstream(config + "/user-dirs.dirs")
        << "# written by the "
           "desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"/srv/music\"\n";
    // Copied into a string at once, because the setenv below may invalidate the pointer getenv
    // returned.
    const char* home = std::getenv("HOME");
    std::string savedHome = home ? home : "";
    setenv("HOME", "/home/tester", 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // A value from the desktop running the test would win over the file.
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(platform::Device::UserFolder("PICTURES"), "/home/tester/Bilder");
    EXPECT_EQ(platform::Device::UserFolder("MUSIC"), "/srv/music");
    EXPECT_EQ(platform::Device::UserFolder("DOCUMENTS"), "/home/tester");
    // Now the variable wins, although the file still says Bilder.
    setenv("XDG_PICTURES_DIR", "/data/pictures", 1);
    EXPECT_EQ(platform::Device::UserFolder("PICTURES"), "/data/pictures");
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

using Clipboard = testsupport::EngineTest;

TEST_F(Clipboard, TheDesktopsWhenInstalledElseInMemory) {
    // Empty functions mean there is no desktop clipboard, so the text is kept in memory.
    platform::Device::SetClipboard({});
    MireloToolsPlugin::CopyToClipboard("log line");
    EXPECT_EQ(platform::Device::ClipboardText(), "log line");
    std::string desktop;
    platform::Device::SetClipboard({[&] { return desktop; },
                                    [&](const std::string& text) {
                                        desktop = text;
                                        return true;
                                    }});
    MireloToolsPlugin::CopyToClipboard("copied");
    EXPECT_EQ(desktop, "copied");
    EXPECT_EQ(platform::Device::ClipboardText(), "copied");
    // The functions hold a reference to the local desktop string, so they must be taken out before
    // it goes out of scope.
    platform::Device::SetClipboard({});
}

class Toast : public testsupport::EngineTest {};

TEST_F(Toast, ShowsForAWhileAndALaterMessageReplacesTheFirst) {
    auto* toast = platform::GameObject::Create("Services")->AddComponent<framework::MireloToast>();
    Frames(1);
    EXPECT_FALSE(toast->IsShowing());
    framework::MireloToast::ShowToast("first", true);
    // Replaces the text at once instead of waiting for the first message to run out.
    framework::MireloToast::ShowToast("second", true);
    EXPECT_EQ(toast->toastString(), "second");
    Frames(60);
    EXPECT_TRUE(toast->IsShowing());
    // At 60 frames a second this is the whole showing time on top of the second already run, so
    // the toast has ended with a second to spare.
    Frames(static_cast<int>(framework::MireloToast::SHORT_SECONDS * 60));
    EXPECT_FALSE(toast->IsShowing());
}

}  // namespace
