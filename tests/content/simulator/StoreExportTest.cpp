/*
 * Builds small simulator trees on disk and checks what is made of them: the list of shot folders,
 * the copies laid out for the stores and an HTML overview. ReadShotTree comes first in each test,
 * and the export and the overview work from the folders it returns. The trees lie in scratch
 * folders, and the pictures are plain one-colour images, since only their names, sizes and
 * channels matter.
 */
#include "content/simulator/StoreExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/simulator/ShotOverview.h"
#include "content/simulator/ShotTree.h"
#include "platform/image/Texture2D.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using platform::Color32;
using platform::PngChannels;
using platform::Texture2D;

// A simulator tree under `out`: `count` shots of one language and size.
fs::path WriteShots(const fs::path& out, const std::string& language, int w, int h, int count,
                    PngChannels channels = PngChannels::Rgb) {
    // Same layout as the simulator's output: version with a leading "v", application id, language,
    // then the size with "~", for example "ca/36~64".
    fs::path folder = out / "screenshots" / "v1.2.3" / "com.example.game" / language /
                      (std::to_string(w) + "~" + std::to_string(h));
    fs::create_directories(folder);
    Texture2D shot(w, h, Color32(10, 90, 200, 255));
    // Shots are numbered from 0, without leading zeros, so 11 of them end with "10.png".
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(shot.SavePng((folder / (std::to_string(i) + ".png")).string(), channels));
    return folder;
}

// A file that can't be opened gives an empty string, which then fails the first search for
// expected text.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShotTree, FindsTheRequestedFoldersWithTheirShotsInNumberOrder) {
    testsupport::ScratchDir dir;
    // Eleven shots are the fewest that reach a two-digit number, where sorting by text and sorting
    // by number part ways.
    WriteShots(dir.path(), "ca", 36, 64, 11);
    WriteShots(dir.path(), "en", 36, 64, 2);
    WriteShots(dir.path(), "en", 64, 36, 1);  // not asked for
    std::ofstream(dir.path() / "screenshots/v1.2.3/com.example.game/ca/36~64/notes.txt") << "x";
    auto folders =
        content::ReadShotTree(dir.path(), "1.2.3", {"en", "ca", "ru"}, {"36:64", "99:99"});
    // Results follow the order of the requested languages, not the alphabet. "ru" and 99:99 have
    // no folder and are passed over without an error.
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].language, "en");
    EXPECT_EQ(folders[1].language, "ca");
    EXPECT_EQ(folders[1].width, 36);
    // The text file placed beside the shots isn't counted.
    ASSERT_EQ(folders[1].shots.size(), 11u);
    EXPECT_EQ(folders[1].shots[2].filename(), "2.png");
    EXPECT_EQ(folders[1].shots[10].filename(), "10.png");  // after 9.png, not after 1.png
    EXPECT_TRUE(content::ReadShotTree(dir.path(), "9.9.9", {"en"}, {"36:64"}).empty());
}

TEST(StoreExport, CopiesCheckedShotsIntoTheStoresLayout) {
    testsupport::ScratchDir dir;
    WriteShots(dir.path(), "pl", 1080, 1920, 2);
    WriteShots(dir.path(), "ru", 2048, 2732, 1);
    WriteShots(dir.path(), "es", 1242, 2688, 1, PngChannels::Rgba);
    WriteShots(dir.path(), "en", 360, 640, 1);
    fs::path bad = WriteShots(dir.path(), "ca", 1080, 1920, 2);
    // Replaces the second shot with one a row short of what its folder name promises. It is saved
    // without alpha, so the size is its only mistake.
    Texture2D(1080, 1919).SavePng((bad / "1.png").string(), PngChannels::Rgb);
    auto folders = content::ReadShotTree(dir.path(), "1.2.3", {"en", "es", "pl", "ca", "ru"},
                                         {"1080:1920", "1242:2688", "2048:2732", "360:640"});
    fs::path store = dir.path() / "store";
    content::StoreExportReport report = content::ExportForStores(folders, store);

    for (const char* copied :
         {"android/pl-PL/images/phoneScreenshots/1_pl-PL.png",
          "android/pl-PL/images/phoneScreenshots/2_pl-PL.png",
          "android/ru-RU/images/tenInchScreenshots/1_ru-RU.png", "ios/ru/01_tablet-12.9in.png",
          "android/ca/images/phoneScreenshots/1_ca.png"})
        EXPECT_TRUE(fs::exists(store / copied)) << copied;
    // Two shots from "pl", one from "ca", and the single "ru" shot twice, because 2048 by 2732 is
    // wanted by both stores.
    EXPECT_EQ(report.copied, 5);
    // refused: the shot with an alpha channel and the one a row short; the simulator's tree stays
    EXPECT_FALSE(fs::exists(store / "ios/es-ES"));
    // Store names count from 1, so the refused "1.png" would have become "2_ca.png".
    EXPECT_FALSE(fs::exists(store / "android/ca/images/phoneScreenshots/2_ca.png"));
    // Problems come in folder order, and "es" was requested before "ca".
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_NE(report.problems[0].find("alpha channel"), std::string::npos) << report.problems[0];
    EXPECT_NE(report.problems[1].find("1080 x 1919, not 1080 x 1920"), std::string::npos)
        << report.problems[1];
    EXPECT_TRUE(fs::exists(bad / "1.png"));
    // A size with no place in either store is a note, not a problem, and nothing of it is copied.
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("360 x 640"), std::string::npos);
}

TEST(ShotOverview, ListsEveryShotByLanguageAndSize) {
    testsupport::ScratchDir dir;
    // The folder name holds characters that mean something in HTML, so an unescaped path would
    // show up in the page.
    fs::path out = dir.path() / "a&b <out>";
    WriteShots(out, "ca", 36, 64, 3);
    WriteShots(out, "en", 64, 36, 2);
    auto folders = content::ReadShotTree(out, "1.2.3", {"ca", "en"}, {"36:64", "64:36"});
    // The folder has to exist beforehand; the overview isn't written into a missing one, as the
    // call near the end shows.
    fs::create_directories(out / "contact-sheets");
    std::string error;
    ASSERT_TRUE(content::WriteShotOverview(folders, out / "contact-sheets/index.html", &error))
        << error;
    std::string html = Read(out / "contact-sheets/index.html");
    // Links are relative to the page's own folder, so they climb out of "contact-sheets" first and
    // still work when the whole tree is moved.
    EXPECT_NE(html.find("href=\"../screenshots/v1.2.3/com.example.game/ca/36~64/2.png\""),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("en/64~36/1.png"), std::string::npos);
    EXPECT_NE(html.find("3 shots"), std::string::npos);
    EXPECT_EQ(html.find("<out>"), std::string::npos);  // nothing of a path reads as markup
    EXPECT_FALSE(content::WriteShotOverview(folders, dir.path() / "no/such/folder/index.html"));
    // Each character is replaced once: the ampersands that begin the new entities aren't escaped
    // again.
    EXPECT_EQ(content::EscapeHtml("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
}

}  // namespace
