#include "game/map/TestGraph.h"
