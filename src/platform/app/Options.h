#pragma once
// Command lines, the program's and its commands': each has a table of its options (one row an
// option: name, argument names, help), so a module that adds an option adds a row. One parser
// reads them all the GNU way, with getopt_long: "--name VALUE" and "--name=VALUE" anywhere among
// the other words, "-h" and "-V" where a row gives a letter, an unambiguous beginning of a name
// for the name, and "--" ending the options.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct OptionInfo {
    std::string name;                   // without the leading "--"
    std::vector<std::string> argNames;  // e.g. {"N"} or {"W", "L"}; empty for a flag
    std::string help;
    char letter = 0;         // the short form ('h' for -h); 0 for none
    bool developer = false;  // listed apart in the help, under the developer options
};

class Options {
  public:
    // The program's own options, in the order --help lists them.
    static std::vector<OptionInfo>& ProgramTable();
    static void AddOption(OptionInfo option);

    // Reads `args` (the words after the program's or the command's name) by `table` into `out`;
    // an error message for an unknown or ambiguous option, a missing value, or a value given to
    // an option that takes none. A later option given again replaces the earlier.
    static std::optional<std::string> Parse(const std::vector<OptionInfo>& table,
                                            const std::vector<std::string>& args, Options& out);
    // The help's lines for the table's options (the developer ones, or the others), each within
    // HELP_WIDTH columns, the help texts starting at HELP_COLUMN.
    static std::string Help(const std::vector<OptionInfo>& table, bool developer);
    // One entry of a help: `left` ("  --frames N"), then `help` from HELP_COLUMN on, wrapped.
    static std::string HelpLine(std::string left, const std::string& help);
    static constexpr size_t HELP_WIDTH = 80;
    static constexpr size_t HELP_COLUMN = 24;

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    // First argument of an option, or the fallback.
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    const std::vector<std::string>& Args(const std::string& name) const;
    // Parses an integer argument; an error message when it is not one.
    std::optional<std::string> GetInt(const std::string& name, int64_t& out) const;
    // The words that are no option, in their order (every word after "--" is one).
    const std::vector<std::string>& Operands() const { return operands_; }

    void Set(const std::string& name, std::vector<std::string> args) {
        values_[name] = std::move(args);
    }

  private:
    std::map<std::string, std::vector<std::string>> values_;
    std::vector<std::string> operands_;
};

// Adds an option to the program's table from a static object in the module that reads it.
struct OptionRegistration {
    explicit OptionRegistration(OptionInfo option) { Options::AddOption(std::move(option)); }
};

// `text` broken at spaces into lines of at most `width` columns; every line but the first starts
// with `indent` spaces, and the first has `firstColumn` columns before it.
std::string WrapText(const std::string& text, size_t indent, size_t width = Options::HELP_WIDTH,
                     size_t firstColumn = 0);

}  // namespace platform
