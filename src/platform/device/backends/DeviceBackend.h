#pragma once
// Backend of Device: starts the platform's URL opener (DeviceUrlOpenerDesktop.cpp: xdg-open;
// DeviceUrlOpenerWeb.cpp: a new browser tab). Only Device.cpp calls it.
#ifndef RUBBLEX_INSIDE_platform_device
#error "platform/device/backends is the device module's own; use platform/device/Device.h"
#endif
#include <string>

namespace platform::device_backend {

// Desktop: starts "xdg-open <url>" as a child process with an argument vector (no shell) and
// does not wait for it. Browser: opens the address in a new tab. False (and a log line) when
// the opener could not start.
bool LaunchUrlOpener(const std::string& url);

}  // namespace platform::device_backend
