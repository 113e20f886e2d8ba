#pragma once
// The internal name of a world: the folder of its resources, as the world catalogue lists it.
#include <string>

namespace game {

// "" outside the catalogue (or before it exists).
std::string WorldInternalName(int index);

}  // namespace game
