#pragma once
// Where the store's files live beyond the process: a desktop's disk keeps what SQLite wrote; a
// browser's file system is memory that reaches the page's storage (IndexedDB) only when it is
// synced, so the SQLite store tells it after each commit. One source file per platform.
#ifndef RUBBLEX_INSIDE_platform_prefs
#error "platform/prefs/backends is the prefs module's own; use platform/prefs/Prefs.h"
#endif

namespace platform::prefs_device {

// After a transaction has been committed to the store's files.
void Committed();

}  // namespace platform::prefs_device
