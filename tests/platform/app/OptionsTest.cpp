// The command-line parser the program and its commands share, and the help it prints.
#include "platform/app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Runner.h"
#include "support/TextColumns.h"

using platform::OptionInfo;
using platform::Options;

namespace {

// The order of the rows matters: Given prints in it, so the expected strings below depend on it,
// not on the order of the command line. The number of argument names is the number of values an
// option takes: none for a flag, two for play-level.
const std::vector<OptionInfo>& Table() {
    static const std::vector<OptionInfo> table{
        {"help", {}, "show this help", 'h'},
        {"version", {}, "show the version", 'V'},
        {"headless", {}, "no window"},
        {"frames", {"N"}, "run N frames"},
        {"seed", {"N"}, "the seed"},
        {"scene", {"NAME"}, "open a scene"},
        {"play-level", {"W", "L"}, "play a level"},
    };
    return table;
}

// What a parse gave, as one line: "name=value,value ..." for the options given, in the table's
// order, then "| " and the operands.
std::string Given(const Options& o) {
    std::string text;
    for (const OptionInfo& row : Table()) {
        if (!o.Has(row.name))
            continue;
        // A flag has no values and prints as "headless=", which is also the form of an option
        // given one empty value. Two values are joined by a comma, as in "play-level=0,4".
        text += row.name + "=";
        for (size_t i = 0; i < o.Args(row.name).size(); ++i)
            text += (i ? "," : "") + o.Args(row.name)[i];
        text += " ";
    }
    // The bar is added even when nothing was given, so an empty command line reads "|". Options
    // end with a space and operands begin with one, which gives "headless= | word other".
    text += "|";
    for (const std::string& word : o.Operands())
        text += " " + word;
    return text;
}

}  // namespace

TEST(Options, ReadsTheCommandLineTheGnuWay) {
    struct Row {
        std::vector<std::string> args;
        const char* given;
    };
    // An option that still needs values takes the next words whatever they look like:
    // "--play-level=0 4" has its first value after the equals sign and its second in the next
    // word, and "--seed -3" keeps its minus. Options may follow an operand, and a lone "-" is an
    // operand.
    const Row rows[] = {
        {{}, "|"},
        {{"--headless", "--seed=9", "--frames", "3"}, "headless= frames=3 seed=9 |"},
        {{"-h"}, "help= |"},
        {{"-hV"}, "help= version= |"},
        {{"-V", "--help"}, "help= version= |"},
        {{"--frames=7", "--frames", "8"}, "frames=8 |"},  // the later one counts
        {{"--frames="}, "frames= |"},                     // an empty value is a value
        {{"--play-level", "0", "4"}, "play-level=0,4 |"},
        {{"--play-level=0", "4", "--headless"}, "headless= play-level=0,4 |"},
        {{"--fra", "5", "--head"}, "headless= frames=5 |"},  // a beginning of one name
        {{"word", "--headless", "other"}, "headless= | word other"},
        {{"--headless", "--", "--frames", "3", "-h"}, "headless= | --frames 3 -h"},
        {{"--scene", "--", "--seed", "1"}, "seed=1 scene=-- |"},  // a value, not the end
        {{"--scene", "--headless"}, "scene=--headless |"},        // the next word is the value
        {{"-"}, "| -"},
        {{"--scene", "a b", "--seed", "-3"}, "seed=-3 scene=a b |"},
    };
    for (const Row& row : rows) {
        std::string args;
        for (const std::string& a : row.args)
            args += a + " ";
        Options o;
        // Parse returns a message only on failure; what it read goes into o, which is new for each
        // row so that no values carry over.
        auto error = Options::Parse(Table(), row.args, o);
        EXPECT_FALSE(error) << args << ": " << error.value_or("");
        EXPECT_EQ(Given(o), row.given) << args;
    }
}

TEST(Options, SaysWhatIsWrongWithTheCommandLine) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    // Each text is only the beginning of the expected message, so the last row can stop inside the
    // shortened word. With values missing, the first missing one is named: "--play-level 0" has
    // its W and lacks L. In "-hx" the valid h does not hide the unknown x, and the empty name in
    // "--=3" counts as unknown, not as a beginning of every name.
    const Row rows[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--bogus=3"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-hx"}, "unknown option '-x'"},
        {{"--frames"}, "option '--frames' needs N"},
        {{"--headless", "--scene"}, "option '--scene' needs NAME"},
        {{"--play-level", "0"}, "option '--play-level' needs L"},
        {{"--play-level"}, "option '--play-level' needs W"},
        {{"--headless=yes"}, "option '--headless' takes no value"},
        {{"--help=1"}, "option '--help' takes no value"},
        {{"--s", "3"}, "option '--s' is ambiguous (--seed, --scene)"},
        {{"--=3"}, "unknown option '--'"},
        {{"--" + std::string(100000, 'x')}, "unknown option '--xxxxxxxx"},
    };
    for (const Row& row : rows) {
        const std::string& first = row.args.front();
        Options o;
        auto error = Options::Parse(Table(), row.args, o);
        // The lines below dereference error, so the test has to stop here without one. The word is
        // cut to 40 characters because one row's is 100002 long.
        ASSERT_TRUE(error) << first.substr(0, 40);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error->rfind(row.error, 0), 0u) << *error;
        EXPECT_LT(error->size(), 200u) << "a word is quoted short";
    }
    // A good command line after a bad one is read afresh.
    Options o;
    EXPECT_FALSE(Options::Parse(Table(), {"--frames", "2"}, o));
    EXPECT_EQ(Given(o), "frames=2 |");
}

TEST(Options, TheHelpKeepsWithinEightyColumns) {
    std::vector<OptionInfo> table{
        {"help", {}, "show this help and exit", 'h'},
        {"window", {"WxH"}, "size of the window"},
        {"a-rather-long-option-name", {"VALUE"}, "its help starts on the next line"},
        {.name = "scene",
         .argNames = {"NAME"},
         .help = "open the scene NAME instead of the start scene, which a developer does "
                 "when working on one screen and not wanting to walk there every time",
         .developer = true},
    };
    // The flag picks one group or the other, not a longer list: false gives the rows for players,
    // true the developer rows alone.
    std::string player = Options::Help(table, false);
    std::string developer = Options::Help(table, true);
    EXPECT_EQ(player,
              "  -h, --help            show this help and exit\n"
              "      --window WxH      size of the window\n"
              "      --a-rather-long-option-name VALUE\n"
              "                        its help starts on the next line\n");
    // Help text starts at column 24. The first line ends at 24 + 55 = 79 columns, and " developer"
    // would take it to 89, so that word moves down.
    EXPECT_EQ(developer,
              "      --scene NAME      open the scene NAME instead of the start scene, which a\n"
              "                        developer does when working on one screen and not\n"
              "                        wanting to walk there every time\n");

    // The program's own help, with a command and an option a module adds.
    platform::CommandRegistration command(
        "simulate", "play the game by script for the store's screenshots and videos",
        [](const std::vector<std::string>&, const platform::GameInfo&) { return 0; });
    // Added before ProgramHelp is called, since the checks below look for it in that text.
    Options::AddOption({.name = "play-level",
                        .argNames = {"W", "L"},
                        .help = "play level L of world W, both from 0",
                        .developer = true});
    std::string help = platform::ProgramHelp(platform::GameInfo());
    EXPECT_EQ(testsupport::LinesWiderThan(help, Options::HELP_WIDTH), std::vector<std::string>());
    size_t developerOptions = help.find("Developer options");
    // Positions are compared with this one next, which means nothing if the heading was not found.
    ASSERT_NE(developerOptions, std::string::npos) << help;
    EXPECT_LT(help.find("--data-dir DIR"), developerOptions) << help;
    EXPECT_GT(help.find("--headless"), developerOptions) << help;
    EXPECT_GT(help.find("--play-level W L"), developerOptions) << help;
    // The leading newline ties the match to the start of a line, and the spaces put the command's
    // help at column 24, like that of the options.
    EXPECT_NE(help.find("\n  simulate              play the game by script"), std::string::npos)
        << help;
}

TEST(Options, WrapsTextAtSpaces) {
    struct Row {
        const char* text;
        // The indent applies to the lines after the first; firstColumn is how much of the first
        // line is already taken.
        size_t indent, width, firstColumn;
        const char* wrapped;
    };
    // With 4 columns taken, "one" just fills a width of 7, so "two" starts a new line. A word
    // wider than the line stands whole on its own, and runs of spaces shrink to one. Width counts
    // characters, not bytes: the accented text is 11 bytes but fits in 9 columns.
    for (Row row : {Row{"one two three", 2, 9, 0, "one two\n  three"},
                    Row{"one two three", 0, 7, 4, "one\ntwo\nthree"},
                    Row{"a unbreakableword b", 1, 6, 0, "a\n unbreakableword\n b"},
                    Row{"  spaced   out  ", 0, 80, 0, "spaced out"},
                    Row{"caf\xc3\xa9 caf\xc3\xa9", 0, 9, 0, "caf\xc3\xa9 caf\xc3\xa9"},
                    Row{"", 4, 80, 0, ""}}) {
        EXPECT_EQ(platform::WrapText(row.text, row.indent, row.width, row.firstColumn), row.wrapped)
            << row.text;
    }
}
