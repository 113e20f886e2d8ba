#pragma once
// An empty component that test scenes put next to a map while its graph is being authored.
#include "platform/core/Component.h"

namespace game {

class TestGraph : public platform::Component {};

}  // namespace game
