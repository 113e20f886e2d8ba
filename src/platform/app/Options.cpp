/*
 * Turns the words of the command line into a map from option name to arguments, guided by one
 * table that parsing and the help text both read. Rows can be added by static objects before main,
 * and they have to be in the table before Parse runs. Values stay strings until a caller asks for
 * a number.
 */
#include "platform/app/Options.h"

#include <charconv>

namespace platform {

// A function-local static is built on first use, so a static object in another source file can add
// its row whatever the order of initialisation.
std::vector<OptionInfo>& Options::Table() {
    static std::vector<OptionInfo> specs{
        {"help", {}, "show this help and exit"},
        {"version", {}, "show the version and exit"},
        {"headless", {}, "run without a window or sound (tests, scripted play)"},
        {"data-dir",
         {"DIR"},
         "where the game keeps prefs.db (default $XDG_DATA_HOME/rubblex or "
         "~/.local/share/rubblex)"},
        {"assets", {"DIR"}, "the resource root (default: the assets folder of the game)"},
        {"seed", {"N"}, "seed of the random generator (default: a random seed)"},
        {"frames", {"N"}, "run N frames, then exit"},
        {"input", {"FILE"}, "replay an input journal"},
        {"record", {"FILE"}, "record the session's input as a journal"},
        {"scene", {"NAME"}, "open the scene NAME instead of the start scene (developer option)"},
        {"window", {"WxH"}, "size of the window, or of the headless screen (default 540x960)"},
        {"screenshot", {"FILE"}, "after the run's frames, save the screen as a PNG picture"},
        {"offscreen", {}, "headless: draw every frame offscreen (for runs that take pictures)"},
        {"verbose", {}, "print informational log lines on stderr"},
    };
    return specs;
}

// A row with a known name is replaced where it stands and keeps its place in the help; a new name
// goes to the end.
void Options::AddOption(OptionInfo option) {
    for (OptionInfo& s : Table()) {
        if (s.name == option.name) {
            s = std::move(option);
            return;
        }
    }
    Table().push_back(std::move(option));
}

std::optional<std::string> Options::Parse(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0)
            return "unexpected argument '" + arg + "'";
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only: --data-dir=a=b gives the name data-dir and the value a=b.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.erase(eq);
        }
        const OptionInfo* option = nullptr;
        for (const OptionInfo& s : Table()) {
            if (s.name == name)
                option = &s;
        }
        if (!option)
            return "unknown option '--" + name + "'";
        std::vector<std::string> values;
        // The '=' form fits options with exactly one argument, so --verbose=1 is an error. --seed=
        // gets through with an empty string, which GetInt refuses.
        if (inlineValue) {
            if (option->argNames.size() != 1)
                return "option '--" + name + "' does not take '='";
            values.push_back(*inlineValue);
        } else {
            for (size_t k = 0; k < option->argNames.size(); ++k) {
                if (i + 1 >= args.size())
                    return "option '--" + name + "' needs " + option->argNames[k];
                // Moves i past the argument, so the outer loop does not read it as an option.
                values.push_back(args[++i]);
            }
        }
        // A repeated option replaces its earlier values: --seed 1 --seed 2 leaves 2.
        out.Set(name, std::move(values));
    }
    return std::nullopt;
}

std::string Options::Usage() {
    std::string text =
        "usage: rubblex [options]\n\nA 3D puzzle game: break the stone cube, find the hidden "
        "treasure.\n\noptions:\n";
    for (const OptionInfo& s : Table()) {
        std::string left = "  --" + s.name;
        for (const std::string& a : s.argNames)
            left += " " + a;
        // Lines the help up at column 24: "  --seed N" has 10 characters and gets 14 spaces.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + s.help + "\n";
    }
    return text;
}

std::string Options::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() || it->second.empty() ? fallback : it->second[0];
}

const std::vector<std::string>& Options::Args(const std::string& name) const {
    // Static, so the returned reference stays valid when the option is absent.
    static const std::vector<std::string> none;
    auto it = values_.find(name);
    return it == values_.end() ? none : it->second;
}

std::optional<std::string> Options::GetInt(const std::string& name, int64_t& out) const {
    std::string v = Get(name);
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // from_chars stops at the first character that does not fit, so p must reach the end: 12x is
    // refused, though out already holds 12. A number too large for int64_t fails through ec and
    // leaves out unchanged.
    if (v.empty() || ec != std::errc() || p != v.data() + v.size())
        return "option '--" + name + "' needs a whole number, not '" + v + "'";
    return std::nullopt;
}

}  // namespace platform
