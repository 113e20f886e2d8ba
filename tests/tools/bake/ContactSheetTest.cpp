#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/image/Texture2D.h"
#include "platform/ui/SystemFonts.h"
#include "support/ScratchDir.h"
#include "tools/bake/ContactSheet.h"

using bake::ContactSheet;
using bake::ContactSheetOptions;
using platform::Color32;
using platform::Texture2D;

namespace {

constexpr Color32 RED = {220, 20, 30, 255}, GREEN = {20, 200, 40, 255}, BLUE = {30, 40, 210, 255};

// A square picture of one colour; `opaqueRows` of its rows from the bottom are opaque, the rest
// transparent.
void WritePicture(const std::string& file, Color32 colour, int size, int opaqueRows) {
    Texture2D picture(size, size);
    for (int y = 0; y < opaqueRows; ++y)
        for (int x = 0; x < size; ++x)
            picture.SetPixel(x, y, colour);
    ASSERT_TRUE(picture.SavePng(file));
}

int CountPixels(const Texture2D& sheet, Color32 colour) {
    int n = 0;
    for (const Color32& c : sheet.GetPixels32())
        n += c.r == colour.r && c.g == colour.g && c.b == colour.b && c.a == 255;
    return n;
}

int CountDark(const Texture2D& sheet) {
    int n = 0;
    for (const Color32& c : sheet.GetPixels32())
        n += c.r < 100 && c.g < 100 && c.b < 100;
    return n;
}

}  // namespace

// Each picture is scaled to its cell whole (a 64-pixel picture in a 32-pixel cell keeps its
// colour exactly), transparent parts show the sheet, and the pictures' names are written.
TEST(ContactSheetTest, ShowsEveryPictureOfTheFolderScaledToItsCellWithItsName) {
    testsupport::ScratchDir dir;
    WritePicture(dir.File("a_red.png"), RED, 64, 64);
    WritePicture(dir.File("b_green.png"), GREEN, 64, 64);
    WritePicture(dir.File("c_blue.png"), BLUE, 64, 32);  // top half transparent
    std::ofstream(dir.File("notes.txt")) << "not a picture";
    ContactSheetOptions options;
    options.cell = 32;
    options.columns = 2;
    std::string error;
    auto sheet = ContactSheet::Make(dir.path().string(), options, &error);
    ASSERT_NE(sheet, nullptr) << error;
    EXPECT_EQ(CountPixels(*sheet, RED), 32 * 32);
    EXPECT_EQ(CountPixels(*sheet, GREEN), 32 * 32);
    EXPECT_EQ(CountPixels(*sheet, BLUE), 32 * 16);
    // two columns: the sheet is wider than two cells but narrower than three
    EXPECT_GT(sheet->width(), 2 * 32);
    EXPECT_LT(sheet->width(), 3 * 32 + 40);
    // two rows of a cell and a name each
    EXPECT_GT(sheet->height(), 2 * 32 + 20);
    if (platform::SystemFonts::Find("Open Sans")) {
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_GT(CountDark(*sheet), 50) << "the names are written in dark ink";
    }
    EXPECT_EQ(ContactSheet::Pictures(dir.path().string()),
              (std::vector<std::string>{dir.File("a_red.png"), dir.File("b_green.png"),
                                        dir.File("c_blue.png")}));
}

TEST(ContactSheetTest, WritesTheSheetOrSaysWhyNot) {
    testsupport::ScratchDir dir;
    WritePicture(dir.File("one.png"), RED, 16, 16);
    std::vector<std::string> log;
    const std::string file = dir.File("out/sheet.png");
    // the sheet goes into a folder of its own, not among the pictures
    EXPECT_EQ(ContactSheet::Write(dir.path().string(), file, {}, log), 0);
    auto written = Texture2D::LoadPng(file);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(CountPixels(*written, RED), 160 * 160);

    testsupport::ScratchDir empty, broken;
    std::ofstream(broken.File("bad.png")) << "no png";
    struct Case {
        const char* name;
        std::string folder;
        ContactSheetOptions options;
        const char* says;
    };
    const Case cases[] = {
        {"missing folder", "/nonexistent/rubblex", {}, "does not exist"},
        {"no pictures", empty.path().string(), {}, "holds no PNG picture"},
        {"unreadable picture", broken.path().string(), {}, "bad.png"},
        {"no columns", dir.path().string(), {160, 0}, "one column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const std::string out = empty.File("sheet.png");
        EXPECT_EQ(ContactSheet::Write(c.folder, out, c.options, log), 1);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().rfind("error: ", 0), 0u) << log.back();
        EXPECT_NE(log.back().find(c.says), std::string::npos) << log.back();
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
