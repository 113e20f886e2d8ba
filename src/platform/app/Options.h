#pragma once
// The program's command line. Options are declared in one table (name, argument names, help),
// so modules that add options (the window, scripted play, developer shortcuts) add a row.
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
};

class Options {
  public:
    // The options the engine knows, in the order --help lists them.
    static std::vector<OptionInfo>& Table();
    static void AddOption(OptionInfo option);

    // Fills `out`; answers an error message for an unknown option or a missing value.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, Options& out);
    static std::string Usage();

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    // First argument of an option, or the fallback.
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    const std::vector<std::string>& Args(const std::string& name) const;
    // Parses an integer argument; an error message when it is not one.
    std::optional<std::string> GetInt(const std::string& name, int64_t& out) const;

    void Set(const std::string& name, std::vector<std::string> args) {
        values_[name] = std::move(args);
    }

  private:
    std::map<std::string, std::vector<std::string>> values_;
};

// Adds an option from a static object in the module that reads it.
struct OptionRegistration {
    explicit OptionRegistration(OptionInfo option) { Options::AddOption(std::move(option)); }
};

}  // namespace platform
