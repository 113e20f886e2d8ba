#pragma once
// The caption overlay of the store screenshots: a canvas over every scene with eight hidden
// panels, each a coloured background over the whole screen with its caption ("ScreenshotBand1"
// … 8) in the store shot's top band and, on all but the fifth, a treasure picture beside it.
#include "platform/core/Template.h"

namespace content {

platform::Template SimulatorCaptionsTemplate();

}  // namespace content
