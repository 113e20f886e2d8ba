#pragma once
// The stores behind Prefs: the SQLite file and the in-memory stand-in. Only the prefs module
// (and its tests) make them; everything else goes through Prefs.
#ifndef RUBBLEX_INSIDE_platform_prefs
#error "platform/prefs/backends is the prefs module's own; use platform/prefs/Prefs.h"
#endif
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/backends/PrefsValues.h"

namespace platform {

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    virtual int GetInt(const std::string& key, int fallback) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual bool DeleteAll() = 0;
    // Batches nest; the changes are written when the outermost one ends. Reads see them at once.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    // Whether changes reach the file now.
    virtual PrefsHealth Health() const { return PrefsHealth::Saving; }
    virtual std::optional<PrefsRepair> Repaired() const { return std::nullopt; }
    // Commits the file had made that were gone at open (its journal was lost or cut).
    virtual int64_t LostCommits() const { return 0; }
    // Every value the game reads, pending ones included.
    virtual const PrefsValues& Values() const = 0;
};

std::unique_ptr<PrefsStore> MakeMemoryPrefsStore();

// How a commit reaches the disk: Normal survives a killed process, Full a power cut too. Normal
// is the game's: on the development machine a blow's commit with Full takes 0.1 ms at the
// median and 0.3 ms at the 99th percentile while the disk is quiet, but 4.5 to 12 ms at the 99th
// percentile while other programs write (bench_platform_prefs), over a frame's quarter.
enum class PrefsSync { Normal, Full };
// Opens (or creates) the store file; `path` is a plain file name, never a URI. The file is
// checked whole at open: one that is damaged, no database or a database of something else is
// moved aside next to itself with a timestamp, every value that still reads back is carried into
// a fresh store, and one line on stderr says so with the count. Damage found by a later write is
// handled the same way, carrying over everything the game holds. A whole store is copied to its
// last good copy at open; a damaged one gets back from that copy every key it lost. A file that
// cannot be written (read-only, in a read-only folder, on a full disk) is read, and changes are
// kept pending until it can be written (one line says so). nullptr when what is at the path is no
// plain file, or a file that cannot be read.
std::unique_ptr<PrefsStore> OpenSqlitePrefsStore(const std::string& path,
                                                 PrefsSync sync = PrefsSync::Normal);

}  // namespace platform
