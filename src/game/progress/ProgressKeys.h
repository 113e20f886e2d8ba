#pragma once
// Every stored key of the player's progress (cleared levels and worlds, keys, inventory,
// statistics, tutorials, placement, daily reward, the settings) with what its value may hold:
// a number in a range the catalogue and the rules of the game set, "yes"/"no", a placement on a
// world of the catalogue, a date, a language code. The progress file travels these keys and the
// import refuses a value outside them; the start-up brings a stored value back into them, so a
// damaged or edited store never sends the game to a world it does not have.
#include <climits>
#include <string>
#include <vector>

namespace game {

class WorldInfoList;

struct ProgressKey {
    enum class Text { None, YesNo, Placement, Date, Language };

    std::string key;
    bool isInt;
    int min = 0;  // ints: the range of the value
    int max = INT_MAX;
    Text text = Text::None;  // strings: what the text must be
};

// The keys of the game for the worlds of the catalogue (without one, no world's keys).
std::vector<ProgressKey> ProgressKeys(const WorldInfoList* worlds);

// "" when the value fits the key; otherwise why not, naming the key. A placement is held
// against the catalogue's maps (without one, any well-formed placement fits).
std::string CheckProgressValue(const ProgressKey& key, int value);
std::string CheckProgressValue(const ProgressKey& key, const std::string& value,
                               const WorldInfoList* worlds);

// Every stored value that does not fit its key (a number out of its range, an unreadable
// text, a placement on a world or node the catalogue does not have) is replaced by the nearest
// one that fits: a number by the nearest end of its range, a text by its default (the key is
// removed). One log line each; all in one store action. Answers how many were replaced.
int RepairStoredProgress(const WorldInfoList* worlds);

}  // namespace game
