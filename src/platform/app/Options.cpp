/*
 * Reads command lines against a table of options and writes the help from the same table. Parse
 * translates the rows into getopt_long's long and short forms, then walks the words, storing
 * values by option name and the other words as operands; the first error ends it with a message.
 * CodeOf and RowOf link getopt_long's numeric answers to the rows. Help, HelpLine and WrapText lay
 * the rows out in two columns, measured in characters rather than bytes.
 */
#include "platform/app/Options.h"

#include <getopt.h>

#include <charconv>

#include "platform/core/Log.h"

namespace platform {

std::vector<OptionInfo>& Options::ProgramTable() {
    // Built on the first call, so static OptionRegistration objects can add rows before main,
    // whatever order they are constructed in.
    static std::vector<OptionInfo> specs{
        {"help", {}, "show this help and exit", 'h'},
        {"version", {}, "show the version and exit", 'V'},
        {"window", {"WxH"}, "size of the window, or of the headless screen (default 540x960)"},
        {"data-dir",
         {"DIR"},
         "where the game keeps prefs.db (default $XDG_DATA_HOME/rubblex, else "
         "~/.local/share/rubblex)"},
        {"assets", {"DIR"}, "the resource root (default: the assets folder of the game)"},
        {"verbose", {}, "print informational log lines on stderr"},
        {.name = "headless",
         .help = "run without a window or sound, at a fixed frame time",
         .developer = true},
        {.name = "frames", .argNames = {"N"}, .help = "run N frames, then exit", .developer = true},
        {.name = "seed",
         .argNames = {"N"},
         .help = "seed of the random generator (default: a random seed)",
         .developer = true},
        {.name = "input",
         .argNames = {"FILE"},
         .help = "replay an input journal",
         .developer = true},
        {.name = "record",
         .argNames = {"FILE"},
         .help = "record the session's input as a journal",
         .developer = true},
        {.name = "screenshot",
         .argNames = {"FILE"},
         .help = "after the run's frames, save the screen as a PNG picture",
         .developer = true},
        {.name = "offscreen",
         .help = "headless: draw every frame offscreen (for runs that take pictures)",
         .developer = true},
        {.name = "scene",
         .argNames = {"NAME"},
         .help = "open the scene NAME instead of the start scene",
         .developer = true},
    };
    return specs;
}

// A row of the same name is replaced where it stands and keeps its place in the help. A new row
// may move the table's storage, so references to rows must not be kept across this call.
void Options::AddOption(OptionInfo option) {
    for (OptionInfo& s : ProgramTable()) {
        if (s.name == option.name) {
            s = std::move(option);
            return;
        }
    }
    ProgramTable().push_back(std::move(option));
}

namespace {
// getopt_long answers a row's letter, or a code of its own above every character.
constexpr int FIRST_ROW_CODE = 256;

// In the program's table 'h' gives 104, and "window", row 2 without a letter, gives 258. The cast
// keeps a letter above 127 from turning negative, where -1 means the end of the options.
int CodeOf(const std::vector<OptionInfo>& table, size_t row) {
    return table[row].letter ? static_cast<unsigned char>(table[row].letter)
                             : FIRST_ROW_CODE + static_cast<int>(row);
}

const OptionInfo* RowOf(const std::vector<OptionInfo>& table, int code) {
    for (size_t i = 0; i < table.size(); ++i)
        if (CodeOf(table, i) == code)
            return &table[i];
    return nullptr;
}

// "'--name'", for the messages.
std::string Named(const OptionInfo& row) {
    return "'--" + row.name + "'";
}

// The message for a long option getopt_long did not take: `word` is the whole word given.
std::string UnknownLongOption(const std::vector<OptionInfo>& table, const std::string& word) {
    // Cuts the dashes and any value: in "--fra=3" the '=' is at 5, so three characters from 2 on
    // give "fra".
    std::string name = word.substr(
        2, word.find('=') == std::string::npos ? std::string::npos : word.find('=') - 2);
    // Collects the names that begin with the word given. Two or more are joined by a comma, which
    // is what the test below looks for: "--s" finds seed, screenshot and scene.
    std::string matches;
    for (const OptionInfo& row : table)
        if (!name.empty() && row.name.rfind(name, 0) == 0)
            matches += (matches.empty() ? "" : ", ") + ("--" + row.name);
    if (matches.find(',') != std::string::npos)
        return "option " + Log::Quote("--" + name) + " is ambiguous (" + matches + ")";
    return "unknown option " + Log::Quote("--" + name);
}
}  // namespace

std::optional<std::string> Options::Parse(const std::vector<OptionInfo>& table,
                                          const std::vector<std::string>& args, Options& out) {
    // getopt_long reads a C argument vector; a program name first, as it expects.
    std::vector<std::string> words{"rubblex"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here on.
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    std::vector<option> longOptions;
    // "+": the words that are no option are not moved, so an option of two or more values takes
    // the words that follow it; ":": a missing value is told apart from an unknown option.
    std::string letters = "+:";
    for (size_t i = 0; i < table.size(); ++i) {
        const OptionInfo& row = table[i];
        // getopt_long fetches one value at most; the further values of a row are taken by the loop
        // after the call.
        longOptions.push_back({row.name.c_str(),
                               row.argNames.empty() ? no_argument : required_argument, nullptr,
                               CodeOf(table, i)});
        if (row.letter) {
            letters += row.letter;
            if (!row.argNames.empty())
                letters += ':';
        }
    }
    // getopt_long finds the end of the array by this zero row.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    opterr = 0;  // the messages are ours
    optind = 0;  // a fresh scan: the parser runs more than once in a process
    while (true) {
        // The index of the word about to be read; an optind of 0 means the scan has not begun, and
        // word 0 is the program name.
        const int before = optind == 0 ? 1 : optind;
        // Cleared because the error branches read a nonzero optopt as set by this call.
        optopt = 0;
        const int code =
            getopt_long(argc, argv.data(), letters.c_str(), longOptions.data(), nullptr);
        if (code == -1) {
            // With "+", -1 also comes at a plain word or at "--", so the scan is over only when no
            // word is left.
            if (optind >= argc)
                break;
            // getopt_long steps over "--" but leaves optind on a plain word, which tells the two
            // apart.
            if (optind == before + 1 && words[before] == "--") {
                out.operands_.insert(out.operands_.end(), words.begin() + optind, words.end());
                break;
            }
            // A word that is no option; options may follow it.
            out.operands_.push_back(words[optind++]);
            continue;
        }
        if (code == ':') {
            if (const OptionInfo* row = RowOf(table, optopt); row && !row->argNames.empty())
                return "option " + Named(*row) + " needs " + row->argNames.front();
        }
        // Three cases: optopt is a row's code when a flag was given a value ("--verbose=1"),
        // another character for an unknown letter, and 0 for an unknown or ambiguous long name.
        if (code == '?') {
            if (const OptionInfo* row = optopt ? RowOf(table, optopt) : nullptr)
                return "option " + Named(*row) + " takes no value";
            if (optopt)
                return "unknown option " + Log::Quote(std::string("-") + static_cast<char>(optopt));
            // optind has already moved past the refused word.
            return UnknownLongOption(table, words[optind - 1]);
        }
        const OptionInfo* row = RowOf(table, code);
        if (!row)
            return "unexpected answer of getopt_long: " + std::to_string(code);
        std::vector<std::string> values;
        if (!row->argNames.empty())
            values.push_back(optarg ? optarg : "");
        // Value 0 came through optarg. The rest are taken as they stand, even with a leading dash,
        // and moving optind keeps them from being read again as options or operands.
        for (size_t k = 1; k < row->argNames.size(); ++k) {
            if (optind >= argc)
                return "option " + Named(*row) + " needs " + row->argNames[k];
            values.push_back(words[optind++]);
        }
        // A flag is stored with an empty list: Has finds it, while Get still gives the fallback.
        out.Set(row->name, std::move(values));
    }
    return std::nullopt;
}

namespace {
// Counts the bytes that do not continue a UTF-8 character, so a two-byte letter is one column.
size_t Columns(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
}  // namespace

std::string WrapText(const std::string& text, size_t indent, size_t width, size_t firstColumn) {
    std::string wrapped;
    size_t column = firstColumn;
    bool lineEmpty = true;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        // The 1 is the space before the word: at column 75 of 80, a word of 4 still fits and one
        // of 5 wraps. A word longer than the width is never split.
        if (!lineEmpty && column + 1 + Columns(word) > width) {
            wrapped += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += Columns(word);
        lineEmpty = false;
    }
    return wrapped;
}

std::string Options::Help(const std::vector<OptionInfo>& table, bool developer) {
    std::string text;
    for (const OptionInfo& row : table) {
        if (row.developer != developer)
            continue;
        // Both forms take 8 columns before the name, so names line up with or without a letter.
        std::string left = row.letter ? std::string("  -") + row.letter + ", --" : "      --";
        left += row.name;
        for (const std::string& a : row.argNames)
            left += " " + a;
        text += HelpLine(left, row.help);
    }
    return text;
}

std::string Options::HelpLine(std::string left, const std::string& help) {
    // At least two spaces part the columns: "      --screenshot FILE" has 23 columns, and 25 is
    // more than 24, so its help goes below.
    if (Columns(left) + 2 > HELP_COLUMN)
        left += "\n" + std::string(HELP_COLUMN, ' ');  // a long name has its help below
    else
        left += std::string(HELP_COLUMN - Columns(left), ' ');
    // Either branch ends at HELP_COLUMN, hence the same value for the indent and the first column.
    return left + WrapText(help, HELP_COLUMN, HELP_WIDTH, HELP_COLUMN) + "\n";
}

std::string Options::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() || it->second.empty() ? fallback : it->second[0];
}

const std::vector<std::string>& Options::Args(const std::string& name) const {
    // Static, so the reference returned for an absent option stays valid.
    static const std::vector<std::string> none;
    auto it = values_.find(name);
    return it == values_.end() ? none : it->second;
}

std::optional<std::string> Options::GetInt(const std::string& name, int64_t& out) const {
    std::string v = Get(name);
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The end check refuses "12x", though out already holds 12 by then; a number too large leaves
    // out unchanged. An absent option reads as empty and is an error too.
    if (v.empty() || ec != std::errc() || p != v.data() + v.size())
        return "option '--" + name + "' needs a whole number, not " + Log::Quote(v);
    return std::nullopt;
}

}  // namespace platform
