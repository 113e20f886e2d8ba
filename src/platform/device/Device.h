#pragma once
// The device services the game reaches outside itself: the URL opener for mail, store and web
// pages, and the clipboard.
//   OpenURL(url)            checks the address, then hands it to the desktop's opener (never a
//   shell) IsAllowedURL(url)       whether OpenURL accepts the address (scheme and characters)
//   SetLaunchesExternalApps the window runner switches real opening on; headless runs only log
//   OpenedURLs()            every address OpenURL accepted, oldest first (tests, scripted play)
//   ClipboardText(text)     the desktop's clipboard while a window has installed it, else text
//                           kept in memory for this run
//   AndroidSdkLevel()       the platform's API level; -1 on builds without one (this desktop build)
#include <functional>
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
    // The window installs the desktop's clipboard (empty functions uninstall it); a failing
    // set keeps the text in memory and logs.
    struct Clipboard {
        std::function<std::string()> get;
        std::function<bool(const std::string&)> set;
    };
    static void SetClipboard(Clipboard clipboard);

    static int AndroidSdkLevel();

    // Opens a file of ours with the desktop's opener (never a shell): the path must be absolute
    // and name an existing regular file. False (and a log line) otherwise.
    static bool OpenFile(const std::string& path);
    // A folder of the user's desktop by its XDG name ("PICTURES", "DOCUMENTS"):
    // $XDG_<NAME>_DIR, else the entry of user-dirs.dirs, else the home folder; "" without a home.
    static std::string UserFolder(const std::string& xdgName);
};

}  // namespace platform
