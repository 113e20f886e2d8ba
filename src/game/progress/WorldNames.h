#pragma once
// The internal names of the worlds in catalogue order; they name the worlds' resource folders.
#include <array>
#include <string>

namespace game {

inline constexpr std::array<const char*, 6> WORLD_INTERNAL_NAMES = {"Medieval", "Western", "Jungle",
                                                                    "City",     "Pirate",  "Polar"};

// The internal name of world `index`; "" outside the catalogue.
inline std::string WorldInternalName(int index) {
    return index >= 0 && index < static_cast<int>(WORLD_INTERNAL_NAMES.size())
               ? WORLD_INTERNAL_NAMES[index]
               : "";
}

}  // namespace game
