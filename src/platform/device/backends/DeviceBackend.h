#pragma once
// Backend of Device: starts the desktop's URL opener. Only Device.cpp calls it.
#ifndef RUBBLEX_INSIDE_platform_device
#error "platform/device/backends is the device module's own; use platform/device/Device.h"
#endif
#include <string>

namespace platform::device_backend {

// Starts "xdg-open <url>" as a child process with an argument vector (no shell) and does not
// wait for it. False (and a log line) when the process could not start.
bool LaunchUrlOpener(const std::string& url);

}  // namespace platform::device_backend
