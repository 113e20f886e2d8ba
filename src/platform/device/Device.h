#pragma once
// The device services the game reaches outside itself: the URL opener for mail, store and web
// pages, and the clipboard.
//   OpenURL(url)            checks the address, then hands it to the desktop's opener (never a
//   shell) IsAllowedURL(url)       whether OpenURL accepts the address (scheme and characters)
//   SetLaunchesExternalApps the window runner switches real opening on; headless runs only log
//   OpenedURLs()            every address OpenURL accepted, oldest first (tests, scripted play)
//   ClipboardText(text)     the clipboard stand-in: text kept in memory for this run
//   AndroidSdkLevel()       the platform's API level; -1 on builds without one (this desktop build)
#include <string>
#include <vector>

namespace platform {

struct Device {
    // Returns false (and logs) when the address is refused or the opener could not start.
    static bool OpenURL(const std::string& url);
    static bool IsAllowedURL(const std::string& url);
    static void SetLaunchesExternalApps(bool launches);
    static bool LaunchesExternalApps();
    static const std::vector<std::string>& OpenedURLs();
    static void ClearOpenedURLs();

    static std::string ClipboardText();
    static void ClipboardText(const std::string& text);

    static int AndroidSdkLevel();
};

}  // namespace platform
