/*
 * Hands addresses and files to the desktop's opener, reads and writes the clipboard, and finds the
 * user's folders. An open request is checked, added to the opened list and then, only if launches
 * is on, passed to the backend. The switch, the list and the clipboard functions live in one
 * DeviceState service of the current engine.
 */
#include "platform/device/Device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/backends/DeviceBackend.h"

namespace platform {
namespace {

struct DeviceState : EngineService {
    bool launches = false;  // off until the window runner asks: tests and headless runs only log
    std::vector<std::string> opened;
    std::string clipboard;
    Device::Clipboard system;
};

DeviceState& State() {
    return Engine::Current().Service<DeviceState>();
}

// Schemes the game opens: web pages, mail, and the store pages that rating links point to.
constexpr const char* ALLOWED_SCHEMES[] = {"http", "https", "mailto", "market", "itms-apps"};

std::string SchemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return "";
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return "";
        scheme += static_cast<char>(std::tolower(c));
    }
    return std::isalpha(static_cast<unsigned char>(url[0])) ? scheme : "";
}

}  // namespace

bool Device::IsAllowedURL(const std::string& url) {
    if (url.empty() || url.size() > 8192)
        return false;
    // Control characters and spaces never belong in an escaped address; refusing them keeps the
    // opener from ever seeing a second argument or a line break.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    std::string scheme = SchemeOf(url);
    if (scheme.empty() || url.size() == scheme.size() + 1)
        return false;  // nothing after ':'
    for (const char* allowed : ALLOWED_SCHEMES) {
        if (scheme == allowed)
            return true;
    }
    return false;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsAllowedURL(url)) {
        Log::Warning("OpenURL: refused address '" + url.substr(0, 200) + "'");
        return false;
    }
    DeviceState& s = State();
    // Recorded before the launch, so the address stays in the list even when the opener fails to
    // start and the result is false.
    s.opened.push_back(url);
    if (!s.launches) {
        Log::Info("OpenURL: " + url);
        return true;
    }
    return device_backend::LaunchUrlOpener(url);
}

void Device::SetLaunchesExternalApps(bool launches) {
    State().launches = launches;
}
bool Device::LaunchesExternalApps() {
    return State().launches;
}
// The reference is to the live list: later opens and ClearOpenedURLs change what the caller sees.
const std::vector<std::string>& Device::OpenedURLs() {
    return State().opened;
}
void Device::ClearOpenedURLs() {
    State().opened.clear();
}

std::string Device::ClipboardText() {
    DeviceState& s = State();
    return s.system.get ? s.system.get() : s.clipboard;
}
void Device::ClipboardText(const std::string& text) {
    DeviceState& s = State();
    // The copy in memory is kept either way, but while a getter is installed ClipboardText() reads
    // that instead.
    s.clipboard = text;
    if (s.system.set && !s.system.set(text))
        Log::Warning("clipboard: the desktop's clipboard refused the text");
}
void Device::SetClipboard(Clipboard clipboard) {
    State().system = std::move(clipboard);
}

int Device::AndroidSdkLevel() {
    return -1;
}

bool Device::OpenFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    // The error_code overload makes a missing or unreadable path count as not a regular file
    // instead of throwing.
    if (path.empty() || !p.is_absolute() || !fs::is_regular_file(p, ec)) {
        Log::Warning("OpenFile: not a file to open: '" + path.substr(0, 200) + "'");
        return false;
    }
    State().opened.push_back("file://" + path);
    if (!State().launches) {
        Log::Info("OpenFile: " + path);
        return true;
    }
    return device_backend::LaunchUrlOpener(path);
}

std::string Device::UserFolder(const std::string& xdgName) {
    const char* home = std::getenv("HOME");
    std::string homeDir = home ? home : "";
    std::string variable = "XDG_" + xdgName + "_DIR";
    // Relative values are passed over here and in the file below, so a folder found by name is an
    // absolute path; the last resort is the home folder as HOME gives it.
    if (const char* value = std::getenv(variable.c_str()); value && value[0] == '/')
        return value;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string dirs = config && config[0] == '/' ? std::string(config) + "/user-dirs.dirs"
                       : homeDir.empty()          ? ""
                                                  : homeDir + "/.config/user-dirs.dirs";
    std::ifstream file(dirs);
    std::string line;
    while (!dirs.empty() && std::getline(file, line)) {
        // XDG_PICTURES_DIR="$HOME/Pictures"
        if (line.rfind(variable + "=\"", 0) != 0 || line.back() != '"')
            continue;
        std::string value = line.substr(variable.size() + 2, line.size() - variable.size() - 3);
        if (value.rfind("$HOME", 0) == 0)
            value = homeDir + value.substr(5);
        if (!value.empty() && value[0] == '/')
            return value;
    }
    return homeDir;
}

}  // namespace platform
