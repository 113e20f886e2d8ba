#pragma once
// The colours of the game's UI.
#include "platform/math/Color.h"

namespace content::look {

inline const platform::Color PANEL{0.10f, 0.16f, 0.28f, 0.82f};
inline const platform::Color PANEL_SOLID{0.12f, 0.19f, 0.33f, 0.96f};
inline const platform::Color GOLD{1.0f, 0.80f, 0.18f};
// The plates of buttons are dark enough for white labels (4.5:1 and more); gold takes a dark
// label (LabelOn picks it).
inline const platform::Color GREEN{0.12f, 0.50f, 0.20f};
inline const platform::Color BLUE{0.10f, 0.40f, 0.75f};
inline const platform::Color RED{0.75f, 0.20f, 0.18f};
inline const platform::Color PURPLE{0.45f, 0.25f, 0.75f};
inline const platform::Color DARK_LABEL{0.16f, 0.10f, 0.0f};
inline const platform::Color CREAM{1.0f, 0.97f, 0.88f};
inline const platform::Color APP{0.012f, 0.604f, 0.784f};  // the app colour 039AC8

}  // namespace content::look
