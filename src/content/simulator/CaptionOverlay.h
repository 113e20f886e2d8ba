#pragma once
// The caption overlay of the store screenshots: a canvas over every scene with eight hidden
// panels, each a coloured band across the top with its caption ("ScreenshotBand1" … 8) and, on
// all but the fifth, a treasure picture.
#include "platform/core/Template.h"

namespace content {

platform::Template SimulatorCaptionsTemplate();

}  // namespace content
