// Everything one run of the program keeps belongs to its engine: a new engine starts where a
// fresh program would, whatever the last one left behind.
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/WallClock.h"
#include "support/ScratchDir.h"

using namespace platform;

TEST(RunState, ANewEngineIsAFreshRun) {
    testsupport::ScratchDir dir;
    {
        Engine engine;
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Prefs::SetInt("misc/numappstarts", 4);
        Screen::SetSize(2048, 2732);
        Resources::SetRoot(dir.path().string());
        WallClock::Set(LocalDateTime{1798200000, 3600});
        WallClock::Follow({{0.0, LocalDateTime{1798200000, 3600}}});  // a replayed journal's
        Device::OpenURL("https://example.org/");
        AudioSystem::UseSilentOutput(true);
        EXPECT_TRUE(AudioSystem::Current().silent());
    }
    Engine engine;
    EXPECT_FALSE(Prefs::HasKey("misc/numappstarts"));  // an in-memory store again
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(Resources::Root(), "assets");
    EXPECT_NE(WallClock::Now().unixSeconds, 1798200000);
    EXPECT_TRUE(Device::OpenedURLs().empty());
    // The first run's store was closed with it, its value on disk.
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    EXPECT_EQ(Prefs::GetInt("misc/numappstarts"), 4);
}
