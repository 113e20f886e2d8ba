#include "platform/device/Device.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/device/backends/DeviceBackend.h"

namespace platform {
namespace {

struct DeviceState {
    bool launches = false;  // off until the window runner asks: tests and headless runs only log
    std::vector<std::string> opened;
    std::string clipboard;
};

DeviceState& State() {
    static DeviceState state;
    return state;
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
const std::vector<std::string>& Device::OpenedURLs() {
    return State().opened;
}
void Device::ClearOpenedURLs() {
    State().opened.clear();
}

std::string Device::ClipboardText() {
    return State().clipboard;
}
void Device::ClipboardText(const std::string& text) {
    State().clipboard = text;
}

int Device::AndroidSdkLevel() {
    return -1;
}

}  // namespace platform
