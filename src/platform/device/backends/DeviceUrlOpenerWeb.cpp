// URL opener backend for the browser: a new tab through window.open (a page cannot start
// programs). The address reaches the browser as one string, whatever characters it holds.
#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/backends/DeviceBackend.h"

namespace platform::device_backend {
namespace {

// 1 when the browser opened a tab (a pop-up blocker may refuse outside a tap's handler).
EM_JS(int, OpenInNewTab, (const char* url), {
    try {
        var tab = window.open(UTF8ToString(url), '_blank', 'noopener');
        return tab == null ? 0 : 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool LaunchUrlOpener(const std::string& url) {
    if (OpenInNewTab(url.c_str()))
        return true;
    Log::Warning("OpenURL: the browser did not open a tab for the address");
    return false;
}

}  // namespace platform::device_backend
