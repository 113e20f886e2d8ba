#pragma once
// The UI uses the engine's rectangle (position = bottom-left corner), in canvas units or pixels.
#include "platform/math/Rect.h"
