/*
 * Keeps the settings as one key/value map in an engine service, filled by the first Get unless
 * Load or Set came earlier. Load and Set both replace the whole map and forget which missing keys
 * were already reported.
 */
#include "framework/text/FrameworkSettings.h"

#include <set>

#include "framework/text/TextFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace framework {
namespace {

constexpr const char* SETTINGS_PATH = "Settings/Framework";

struct SettingsState : platform::EngineService {
    bool loaded = false;
    std::map<std::string, std::string> values;
    std::set<std::string> reportedMissing;
};

SettingsState& S() {
    return platform::Engine::Current().Service<SettingsState>();
}

}  // namespace

bool FrameworkSettings::Load() {
    SettingsState& s = S();
    // Marked before the file is looked for, so a missing file is reported once and later Get calls
    // do not search again; an explicit Load does.
    s.loaded = true;
    s.values.clear();
    s.reportedMissing.clear();
    auto file = platform::Resources::FindFile(SETTINGS_PATH, {".txt"});
    auto content = file ? platform::Resources::LoadText(SETTINGS_PATH) : std::nullopt;
    if (!content) {
        platform::Log::Error("the framework settings '" + std::string(SETTINGS_PATH) +
                             ".txt' are missing under '" + platform::Resources::Root() + "'");
        return false;
    }
    TextFile::Result parsed = TextFile::Parse(*content, *file);
    for (auto& [key, value] : parsed.entries)
        s.values[key] = value;
    for (const std::string& e : parsed.errors)
        platform::Log::Error(e);
    // A file can be free of bad lines and still hold nothing, which the last return alone would
    // count as success.
    if (parsed.entries.empty()) {
        platform::Log::Error(*file + ": holds no settings (lines of Name = \"value\")");
        return false;
    }
    return parsed.errors.empty();
}

void FrameworkSettings::Set(const std::map<std::string, std::string>& values) {
    SettingsState& s = S();
    // Keeps a later Get from loading the file over the given values.
    s.loaded = true;
    s.values = values;
    s.reportedMissing.clear();
}

std::string FrameworkSettings::Get(const std::string& key) {
    SettingsState& s = S();
    if (!s.loaded)
        Load();
    auto it = s.values.find(key);
    if (it != s.values.end())
        return it->second;
    // insert reports true only for a key not yet in the set, so repeated reads of the same missing
    // key warn once until Load or Set clears it.
    if (s.reportedMissing.insert(key).second) {
        platform::Log::Warning("the framework setting '" + key + "' is not set");
    }
    return "";
}

}  // namespace framework
