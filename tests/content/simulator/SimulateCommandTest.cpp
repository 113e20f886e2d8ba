/*
 * Tests the simulate command from its argument list to the files it writes. The parser, help text,
 * tap position and contact sheet are checked by direct calls, and the last two tests run the built
 * program and judge it by exit code, output and files. A parse fills a request passed by reference
 * and returns an error text, or nothing when the request is good, so a false result means success
 * here.
 */
#include "content/simulator/SimulateCommand.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/screen/Screen.h"

#include <filesystem>

#include "content/simulator/ContactSheet.h"
#include "content/simulator/RubblexSimulator.h"
#include "platform/image/Texture2D.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"
#include "support/TextColumns.h"

namespace {

namespace fs = std::filesystem;
using content::ParseResolution;
using content::ParseSimulateRequest;
using content::SimulateRequest;

TEST(SimulateCommand, ReadsTheRequest) {
    SimulateRequest r;
    ASSERT_FALSE(ParseSimulateRequest({"screenshots", "--languages", "en,pl", "--resolutions",
                                       "1080:1920,1242:2688", "--out", "o"},
                                      r));
    EXPECT_FALSE(r.video);
    EXPECT_EQ(r.languages, (std::vector<std::string>{"en", "pl"}));
    EXPECT_EQ(r.resolutions, (std::vector<std::string>{"1080:1920", "1242:2688"}));
    EXPECT_EQ(r.out, "o");

    SimulateRequest all;
    // With neither list given, the request is filled with five languages and three resolutions,
    // not left empty.
    ASSERT_FALSE(ParseSimulateRequest({"screenshots", "--out", "o"}, all));
    EXPECT_EQ(all.languages.size(), 5u);
    EXPECT_EQ(all.resolutions.size(), 3u);

    SimulateRequest video;
    ASSERT_FALSE(ParseSimulateRequest({"video", "--languages", "ru", "--out", "o"}, video));
    EXPECT_TRUE(video.video);

    // The options the GNU way: anywhere, with "=", an unambiguous beginning of a name.
    SimulateRequest gnu;
    ASSERT_FALSE(ParseSimulateRequest(
        {"--out=o", "--lang", "pl", "screenshots", "--resolutions=360:640", "--verbose"}, gnu));
    EXPECT_FALSE(gnu.video);
    EXPECT_EQ(gnu.out, "o");
    EXPECT_EQ(gnu.languages, (std::vector<std::string>{"pl"}));
    EXPECT_EQ(gnu.resolutions, (std::vector<std::string>{"360:640"}));
    EXPECT_TRUE(gnu.verbose);

    // Help wins over whatever else is wrong: "bogus" and a missing "--out" would be refused
    // without it. A new request for each row keeps the flag of one row from passing the next.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"screenshots", "--help"}, {"bogus", "--help"}}) {
        SimulateRequest help;
        EXPECT_FALSE(ParseSimulateRequest(args, help)) << args[0];
        EXPECT_TRUE(help.help) << args[0];
    }
}

TEST(SimulateCommand, RefusesBadRequests) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    // Rows with a simulation name hold one mistake each, apart from the one where "--out" lacks
    // its value. The empty row also lacks "--out", so it shows that the missing simulation is
    // reported first. A lone comma counts as a list without names, and "--" ends the options,
    // which turns the "--verbose" after it into a plain argument.
    const Row rows[] = {
        {{}, "which simulation"},
        {{"pictures", "--out", "o"}, "unknown simulation 'pictures'"},
        {{"screenshots", "video", "--out", "o"}, "unexpected argument 'video'"},
        {{"screenshots"}, "option '--out' is needed"},
        {{"screenshots", "--out"}, "option '--out' needs DIR"},
        {{"screenshots", "--languages", "en,fr", "--out", "o"}, "'fr' is not a language"},
        {{"screenshots", "--languages", ",", "--out", "o"}, "no language to simulate"},
        {{"screenshots", "--resolutions", "1080x1920", "--out", "o"}, "'1080x1920' is no resol"},
        {{"screenshots", "--resolutions", "0:1920", "--out", "o"}, "'0:1920' is no resolution"},
        {{"screenshots", "--frames", "3", "--out", "o"}, "unknown option '--frames'"},
        {{"screenshots", "--verbose=yes", "--out", "o"}, "option '--verbose' takes no value"},
        {{"screenshots", "--out", "o", "--", "--verbose"}, "unexpected argument '--verbose'"},
    };
    for (const Row& row : rows) {
        SimulateRequest r;
        auto error = ParseSimulateRequest(row.args, r);
        ASSERT_TRUE(error) << row.error;
        // Searching backwards from position 0 can match only at the very start, so each row's text
        // is a required beginning of the message and may stop short, as "is no resol" does.
        EXPECT_EQ(error->rfind(row.error, 0), 0u) << *error;
    }
}

TEST(SimulateCommand, TheHelpFitsEightyColumns) {
    std::string help = content::SimulateHelp();
    // Comparing the list of wide lines with an empty one, and not just its size, makes a failure
    // print the lines at fault.
    EXPECT_EQ(testsupport::LinesWiderThan(help, 80), std::vector<std::string>()) << help;
    // Ties the help to the option table: an option added there but left out of the text fails
    // here.
    for (const content::SimulateOption& option : content::SimulateOptions())
        EXPECT_NE(help.find("--" + option.info.name), std::string::npos) << option.info.name;
}

TEST(SimulateCommand, ReadsResolutions) {
    EXPECT_EQ(ParseResolution("1242:2688"), std::make_pair(1242, 2688));
    // Besides malformed text, both ends of the range are refused: 12 is too small for a side and
    // 99999 too large. A third number is an error too, not ignored.
    for (const char* bad :
         {"", "1242", "1242:", ":2688", "12:2688", "1242:99999", "-5:10", "a:b", "1242:2688:1"})
        EXPECT_FALSE(ParseResolution(bad)) << bad;
}

TEST(RubblexSimulator, HammerTapsStayInTheirSquareOnEveryScreen) {
    platform::Engine engine;  // the screen sizes are this run's
    struct Row {
        int width, height;
    };
    for (Row row : {Row{1080, 1920}, Row{2048, 2732}, Row{540, 960}}) {
        platform::Screen::SetSize(row.width, row.height);
        // The square is given for a 1080 by 1920 screen and scales separately in each direction.
        // At 540 by 960 both factors are 0.5, so x must lie from 225 to 274.5 and y from 375 to
        // 424.5. At 2048 by 2732 the factors differ, about 1.90 and 1.42, which would expose a
        // mix-up of the axes.
        float sx = row.width / 1080.0f, sy = row.height / 1920.0f;
        // Many calls for each size, since a single point could fall inside by luck.
        for (int i = 0; i < 2000; ++i) {
            platform::Vector3 p = content::RubblexSimulator::HammerTapPoint();
            ASSERT_GE(p.x, 450 * sx) << row.width;
            ASSERT_LE(p.x, 549 * sx) << row.width;
            ASSERT_GE(p.y, 750 * sy) << row.height;
            ASSERT_LE(p.y, 849 * sy) << row.height;
        }
    }
    platform::Screen::SetSize(540, 960);
}

TEST(ContactSheet, PutsThePicturesSideBySide) {
    testsupport::ScratchDir dir;
    // Opposite shapes in pure red and pure blue, so that both the scaling and the order can be
    // read from the sheet.
    platform::Texture2D tall(100, 200, {255, 0, 0, 255});
    platform::Texture2D wide(200, 100, {0, 0, 255, 255});
    ASSERT_TRUE(tall.SavePng(dir.File("a.png")));
    ASSERT_TRUE(wide.SavePng(dir.File("b.png")));
    std::string error;
    // A missing picture in the middle doesn't fail the sheet; it is named in the error text, and
    // the others are still written.
    ASSERT_TRUE(
        content::WriteContactSheet({dir.File("a.png"), dir.File("missing.png"), dir.File("b.png")},
                                   dir.File("sheet.png"), &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    auto sheet = platform::Texture2D::LoadPng(dir.File("sheet.png"));
    ASSERT_TRUE(sheet);
    const int h = content::CONTACT_SHEET_HEIGHT, gap = content::CONTACT_SHEET_GAP;
    EXPECT_EQ(sheet->height(), h + 2 * gap);
    // Both pictures are scaled to height h: 100 by 200 becomes h / 2 wide and 200 by 100 becomes 2
    // * h wide. Three gaps surround two pictures, so the missing one leaves no empty place.
    EXPECT_EQ(sheet->width(), gap + h / 2 + gap + 2 * h + gap);
    EXPECT_EQ(sheet->GetPixel32(gap + 10, gap + 10).r, 255);
    // The second picture starts after two gaps and the first picture's h / 2, so this is 10 pixels
    // inside it.
    EXPECT_EQ(sheet->GetPixel32(2 * gap + h / 2 + 10, gap + 10).b, 255);
    // With no readable picture at all the call fails. The error pointer may be left out.
    EXPECT_FALSE(content::WriteContactSheet({dir.File("missing.png")}, dir.File("no.png")));
}

// The whole command on a small screen: the tree of one language and resolution, eight
// captioned screens, the contact sheet, the progress lines.
TEST(SimulateProgram, WritesTheScreenshotTree) {
    testsupport::ScratchDir dir;
    testsupport::ProgramRun run = testsupport::RunProgram(
        RUBBLEX_EXE,
        "simulate screenshots --languages ca --resolutions 360:640 --out " + dir.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("simulation 1 of 1: screenshots ca, 360:640"), std::string::npos)
        << run.out;
    fs::path folder;
    // The folders between "screenshots" and the language aren't spelled out here, so the tree is
    // searched for the resolution folder, whose name has "~" in place of the ":".
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "screenshots"))
        if (entry.is_directory() && entry.path().filename() == "360~640")
            folder = entry.path();
    ASSERT_FALSE(folder.empty()) << run.out;
    EXPECT_EQ(folder.parent_path().filename(), "ca");
    for (int i = 0; i < 8; ++i) {
        auto shot = platform::Texture2D::LoadPng((folder / (std::to_string(i) + ".png")).string());
        ASSERT_TRUE(shot) << i;
        EXPECT_EQ(shot->width(), 360);
        EXPECT_EQ(shot->height(), 640);
    }
    // Numbers run from 0 to 7, so a file 8 would be one shot too many.
    EXPECT_FALSE(fs::exists(folder / "8.png"));
    EXPECT_TRUE(fs::exists(dir.path() / "contact-sheets" / "ca_360~640.png"));
}

TEST(SimulateProgram, ExplainsABadRequest) {
    testsupport::ProgramRun run =
        testsupport::RunProgram(RUBBLEX_EXE, "simulate screenshots --languages xx --out /tmp/x");
    // A refused request ends with 2, apart from the 0 of a finished run, and its message is
    // followed by a pointer to the help.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("'xx' is not a language of the game"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Try 'rubblex simulate --help'."), std::string::npos) << run.out;
}

}  // namespace
