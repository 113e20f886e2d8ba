#pragma once
// The store's commits counted twice: in the file itself and in a small side file next to it
// ("prefs.db.commits"), written after each commit. When the side file is ahead of the file at
// open, commits the file had made are gone: its journal (prefs.db-wal, where the latest commits
// live until they are copied into the file) was lost or cut. Used by PrefsSqlite.cpp only.
#ifndef RUBBLEX_INSIDE_platform_prefs
#error "platform/prefs/backends is the prefs module's own; use platform/prefs/Prefs.h"
#endif
#include <cstdint>
#include <string>

namespace platform {

class PrefsCommitCounter {
  public:
    explicit PrefsCommitCounter(const std::string& storePath);
    ~PrefsCommitCounter();
    PrefsCommitCounter(const PrefsCommitCounter&) = delete;
    PrefsCommitCounter& operator=(const PrefsCommitCounter&) = delete;

    // What the side file says; 0 without one (or with one that does not read).
    int64_t Read() const;
    // One write of a fixed width, so a killed process leaves the old count or the new one.
    void Write(int64_t count);

  private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
