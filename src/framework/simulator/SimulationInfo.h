#pragma once
// One pending run of the simulator: what to play, at which screen size, in which language.
#include <string>

#include "framework/text/MireloLanguage.h"

namespace framework {

struct SimulationInfo {
    enum class _Type : int { Screenshots = 0, Videos = 1, Custom1 = 2, Custom2 = 3 };

    SimulationInfo(_Type type, std::string resolutionName, MireloLanguage language)
        : Type(type), ResolutionName(std::move(resolutionName)), Language(language) {}

    _Type Type;
    std::string ResolutionName;  // e.g. "1242:2688"
    MireloLanguage Language;

    bool IsTypeScreenshots() const { return Type == _Type::Screenshots; }
    bool IsTypeVideos() const { return Type == _Type::Videos; }
    bool IsCustom1() const { return Type == _Type::Custom1; }
    bool IsCustom2() const { return Type == _Type::Custom2; }
};

}  // namespace framework
