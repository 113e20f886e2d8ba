// The browser: the data folder is IndexedDB mounted by the page (IDBFS); each commit asks the
// page to copy it to IndexedDB. rubblexSyncStore (web/pre.js) runs one sync at a
// time and one more after it when commits came meanwhile, so none is lost and none waits long.
#include <emscripten.h>

#include "platform/prefs/backends/PrefsDevice.h"

namespace platform::prefs_device {
namespace {

EM_JS(void, SyncStoreToPage, (), {
    rubblexSyncStore();
});

}  // namespace

void Committed() {
    SyncStoreToPage();
}

}  // namespace platform::prefs_device
