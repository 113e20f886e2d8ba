// A restart resumes on the map where the player was: after the ending, the universe map (where
// the ending leads) rather than the last world's; once a world map has opened again, that world.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/progress/PlayerPlacement.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using platform::Prefs;

namespace {
// The first scene a run loaded from the start scene.
std::string FirstLoaded(const std::string& out) {
    const std::string mark = "scene: loading \"";
    size_t at = out.find(mark);
    if (at == std::string::npos)
        return "";
    at += mark.size();
    return out.substr(at, out.find('"', at) - at);
}
}  // namespace

TEST(Restart, AfterTheEndingItResumesOnTheUniverseMap) {
    testsupport::ScratchDir dir;
    std::string data = dir.File("data");
    {
        platform::Engine engine;  // a run of its own for the store
        std::filesystem::create_directories(data);
        ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
        Prefs::SetString("gdpr/consent", "personalized");
        Prefs::SetInt("gdpr/privacyversion", 2);
        Prefs::SetString("misc/introplayed", "yes");
        Prefs::SetString("tutorials/Move", "yes");
        // the last world's map, where the player walked to its final gate
        game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(5, 57);
        placement.Position({280, 0, 4});
        Prefs::SetString("misc/lastplayerplacement", placement.GetAsString());
        Prefs::SetInt("misc/lastvisitedworldindex", 5);
        Prefs::Close();
    }
    auto run = [&](const std::string& args) {
        return testsupport::RunProgram(RUBBLEX_EXE,
                                       "--headless --verbose --data-dir " + data + " " + args);
    };
    auto ending = run("--scene End --frames 1440");  // the ending plays about 23 s
    ASSERT_EQ(ending.exitCode, 0) << ending.out;
    ASSERT_NE(ending.out.find("scene: \"Universe\" started"), std::string::npos) << ending.out;

    auto restart = run("--frames 60");
    ASSERT_EQ(restart.exitCode, 0) << restart.out;
    EXPECT_EQ(FirstLoaded(restart.out), "Universe") << restart.out;

    // A world map opened from there: the next restart opens that world again.
    auto world = run("--scene World_05 --frames 40");
    ASSERT_EQ(world.exitCode, 0) << world.out;
    auto again = run("--frames 60");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(FirstLoaded(again.out), "World_05") << again.out;
}
