#pragma once
// Clips everything below its object to its rectangle, for drawing and for pointer events
// (a scroll list's viewport).
#include "platform/core/Component.h"

namespace platform {

class RectMask2D : public Component {};

}  // namespace platform
