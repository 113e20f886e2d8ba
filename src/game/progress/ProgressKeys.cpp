/*
 * Builds the list of stored keys with the rule for each value, and checks values against those
 * rules. The list depends on the catalogue, because the worlds and their level counts decide which
 * keys exist and how far some numbers may go. RepairStoredProgress walks the list over the store
 * and mends what fails the check, and the progress import uses the same list and checks, so both
 * accept the same values. A new stored value has to be added to ProgressKeys to be covered by
 * either.
 */
#include "game/progress/ProgressKeys.h"

#include <algorithm>

#include "framework/app/MireloApp.h"
#include "framework/text/MireloLanguageTools.h"
#include "game/progress/ItemInventory.h"
#include "game/progress/PlayerPlacement.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/WallClock.h"

namespace game {
namespace {
using platform::Prefs;
using Text = ProgressKey::Text;

// Without explicit limits a number may be anything from 0 up, so a negative count does not fit.
ProgressKey Int(std::string key, int min = 0, int max = INT_MAX) {
    return {std::move(key), true, min, max, Text::None};
}
ProgressKey String(std::string key, Text text) {
    return {std::move(key), false, 0, 0, text};
}

// A placement on a world of the catalogue, on one of its nodes (gates, levels and steps).
bool IsPlacementOnTheMaps(const PlayerPlacement& placement, const WorldInfoList* worlds) {
    if (!worlds)
        return true;  // nothing to hold it against
    const WorldInfo* world = worlds->GetWorldInfo(placement.WorldIndex());
    if (!world)
        return false;
    // The 2 stands for the two gates. A world with 10 levels and 4 steps has 16 nodes, so indices
    // 0 to 15 fit.
    int nodes = world->numLevels + world->numSteps + 2;
    return placement.WorldNodeIndex() >= 0 && placement.WorldNodeIndex() < nodes;
}

}  // namespace

std::vector<ProgressKey> ProgressKeys(const WorldInfoList* worlds) {
    std::vector<ProgressKey> keys;
    if (worlds) {
        for (int w = 0; w < worlds->GetNumberOfWorlds(); ++w) {
            const WorldInfo* info = worlds->GetWorldInfo(w);
            // A world without info still gets its clear key and its key count, but the count may
            // then only be 0 and no level keys are listed.
            int levels = info ? info->numLevels : 0;
            keys.push_back(String(ProgressStore::GetWorldClearKey(w), Text::YesNo));
            // at most one key a level
            keys.push_back(Int(ProgressStore::GetWorldNumberOfKeysKey(w), 0, levels));
            for (int l = 0; l < levels; ++l)
                keys.push_back(String(ProgressStore::GetLevelClearKey(w, l), Text::YesNo));
        }
    }
    for (const char* s : {"hammerhits", "levelsclear", "levelsfailed", "coinsearned", "coinsspent",
                          "hammersbought", "hammersspent", "playedseconds", "smallestleveltimems"})
        keys.push_back(Int(std::string("statistics/") + s));
    for (const char* t : {"Move", "Break", "SelectSolution", "Sculptor"})
        keys.push_back(String(ProgressStore::GetTutorialMadeKey(t), Text::YesNo));
    keys.push_back(String(ProgressStore::ROUTE_MISC_INTROPLAYED, Text::YesNo));
    // The range must not turn upside down, since std::clamp needs min <= max: 4 worlds give 0 to
    // 3, and an empty catalogue gives 0 to 0 instead of 0 to -1. Without a catalogue there is no
    // upper limit to apply.
    int lastWorld = worlds ? std::max(0, worlds->GetNumberOfWorlds() - 1) : INT_MAX;
    keys.push_back(Int(ProgressStore::ROUTE_MISC_LASTVISITEDWORLDINDEX, 0, lastWorld));
    keys.push_back(String(ProgressStore::ROUTE_MISC_LASTPLAYERPLACEMENT, Text::Placement));
    keys.push_back(String(ProgressStore::ROUTE_MISC_ONUNIVERSEMAP, Text::YesNo));
    keys.push_back(Int(ItemInventory::ROUTE_INVENTORY_NUMHAMMERS));
    keys.push_back(Int(ItemInventory::ROUTE_INVENTORY_CURRENTHAMMERUSESLEFT, 0,
                       ItemInventory::HAMMER_NUMBER_OF_USES));
    keys.push_back(Int(ItemInventory::ROUTE_INVENTORY_NUMCOINS));
    keys.push_back(String("rewards/BallMachine", Text::Date));
    keys.push_back(Int(framework::MireloApp::ROUTE_MISC_NUMAPPSTARTS));
    keys.push_back(Int(framework::MireloApp::ROUTE_MISC_NUMEXTERNALADDEDSOUNDS));
    keys.push_back(String(framework::MireloApp::ROUTE_MISC_SHOWASKFEEDBACK, Text::YesNo));
    keys.push_back(String(framework::MireloApp::ROUTE_SETTINGS_SOUND, Text::YesNo));
    keys.push_back(String(framework::MireloApp::ROUTE_SETTINGS_LANGUAGE, Text::Language));
    keys.push_back(String(ProgressStore::ROUTE_SETTINGS_REDUCEDMOTION, Text::YesNo));
    return keys;
}

// Both ends of the range fit: with 0 to 20, the value 20 passes and 21 gives a message with the
// key, the value and the limits.
std::string CheckProgressValue(const ProgressKey& key, int value) {
    if (value >= key.min && value <= key.max)
        return "";
    return "'" + key.key + "' is " + std::to_string(value) + ", outside " +
           std::to_string(key.min) + " to " + std::to_string(key.max);
}

std::string CheckProgressValue(const ProgressKey& key, const std::string& value,
                               const WorldInfoList* worlds) {
    bool fits = true;
    switch (key.text) {
        case Text::None:
            break;
        case Text::YesNo:
            fits = value == "yes" || value == "no";
            break;
        case Text::Placement:
            // An empty text is a valid stored state meaning no placement, so it passes without a
            // parse. Anything else must parse and also lie on a node of a known world.
            if (!value.empty()) {
                std::optional<PlayerPlacement> placement = PlayerPlacement::Parse(value);
                fits = placement && IsPlacementOnTheMaps(*placement, worlds);
            }
            break;
        case Text::Date:
            fits = platform::WallClock::Parse(value).has_value();
            break;
        case Text::Language:
            // Passing Unknown as the fallback makes an unrecognised code come back as Unknown,
            // which is how it is told from a real language.
            fits = value == "en" || framework::MireloLanguageTools::StringToLanguage(
                                        value, framework::MireloLanguage::Unknown) !=
                                        framework::MireloLanguage::Unknown;
            break;
    }
    if (fits)
        return "";
    // Text::None fits every value and has returned by now, so the last branch is reached for
    // Language only.
    const char* expected = key.text == Text::YesNo       ? "yes or no"
                           : key.text == Text::Placement ? "a place on a map of the game"
                           : key.text == Text::Date      ? "a date and time"
                                                         : "a language code";
    return "'" + key.key + "' is " + platform::Log::Quote(value) + ", not " + expected;
}

int RepairStoredProgress(const WorldInfoList* worlds) {
    // Holds all the replacements together, so the store does not end up partly repaired.
    platform::PrefsBatch action;
    int replaced = 0;
    for (const ProgressKey& key : ProgressKeys(worlds)) {
        // A missing key already reads as its default where it is used. Skipping it keeps the
        // repair from writing values the player never had.
        if (!Prefs::HasKey(key.key))
            continue;
        std::string why;
        if (key.isInt) {
            // A value stored as text reads as the default already.
            int value = Prefs::GetInt(key.key, key.min);
            why = CheckProgressValue(key, value);
            if (!why.empty())
                Prefs::SetInt(key.key, std::clamp(value, key.min, key.max));
        } else {
            why = CheckProgressValue(key, Prefs::GetString(key.key, ""), worlds);
            // A text has no nearest value, so the key is removed and the next reader gets its own
            // default.
            if (!why.empty())
                Prefs::DeleteKey(key.key);
        }
        if (!why.empty()) {
            platform::Log::Warning("stored progress: " + why + "; the nearest valid value is used");
            ++replaced;
        }
    }
    return replaced;
}

}  // namespace game
