// The browser: the data folder is IndexedDB mounted by the page (IDBFS); each commit asks the
// page to copy it to IndexedDB. rubblexSyncStore (web/pre.js) runs one sync at a
// time and one more after it when commits came meanwhile, so none is lost and none waits long.
#include <emscripten.h>

#include "platform/prefs/backends/PrefsDevice.h"

namespace platform::prefs_device {
namespace {

// Outside the game's page (the unit tests under node) there is nothing to sync.
EM_JS(void, SyncStoreToPage, (), {
    if (typeof rubblexSyncStore == 'function')
        rubblexSyncStore();
});

}  // namespace

void Committed() {
    SyncStoreToPage();
}

}  // namespace platform::prefs_device
