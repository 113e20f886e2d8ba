// Where the game keeps its store when no --data-dir is given: the XDG data folder, whose variable
// counts only when it holds an absolute path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/Runner.h"

namespace {
// Sets an environment variable (or unsets it, for none) until the end of the scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        Put(value);
    }
    ~ScopedVariable() { Put(old_); }

  private:
    void Put(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(DefaultDataDir, FollowsTheXdgRules) {
    struct Row {
        std::optional<std::string> xdgDataHome;
        const char* dataDir;
    };
    for (const Row& row :
         {Row{"/var/games/data", "/var/games/data/rubblex"}, Row{"/", "/rubblex"},
          Row{std::nullopt, "/home/ann/.local/share/rubblex"},
          Row{"", "/home/ann/.local/share/rubblex"}, Row{"data", "/home/ann/.local/share/rubblex"},
          Row{"./data", "/home/ann/.local/share/rubblex"},
          Row{"~/data", "/home/ann/.local/share/rubblex"}}) {
        ScopedVariable home("HOME", "/home/ann");
        ScopedVariable xdg("XDG_DATA_HOME", row.xdgDataHome);
        EXPECT_EQ(platform::DefaultDataDir("rubblex"), row.dataDir)
            << row.xdgDataHome.value_or("(unset)");
    }
}
