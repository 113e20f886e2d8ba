#pragma once
// Where an installed font family lives: the desktop build asks fontconfig
// (FontLookupDesktop.cpp); the web build knows the files its page carries (FontLookupWeb.cpp).
#ifndef RUBBLEX_INSIDE_platform_ui
#error "platform/ui/backends/ is the UI module's own; include platform/ui/SystemFonts.h"
#endif
#include <optional>
#include <string>

#include "platform/ui/SystemFonts.h"

namespace platform {

// The upright face of `family` in the regular or the bold weight, or none when it is not
// installed.
std::optional<SystemFonts::File> LookUpInstalledFont(const std::string& family, bool bold);

}  // namespace platform
