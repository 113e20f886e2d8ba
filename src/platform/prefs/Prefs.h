#pragma once
// The preference store, the game's only persistent state: strings and ints by key. Every set is
// written through at once, so a killed process loses nothing it had set; the sets of one game
// action go together in a `PrefsBatch`, so a killed process keeps all of them or none.
//
//   Prefs::Open(path)      use the SQLite store file at `path` (else an in-memory store)
//   Prefs::SetString / GetString / SetInt / GetInt / HasKey / DeleteKey / DeleteAll
//   PrefsBatch batch;      the sets until the outermost batch ends are written as one
//   Prefs::Health()        whether the changes reach the disk now
//   Prefs::Repaired()      what opening the store mended (a damaged file)
//   Prefs::LostChanges()   saved changes that were gone at open (the file's journal was lost)
//   Prefs::Fingerprint()   a hash of every key, kind and value the store holds
//
// A key holds one kind of value: GetInt of a key set as a string answers the default, and so
// does a stored number beyond 32 bits (with one log line when the store is opened).
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Whether the store's changes reach the disk now; while they do not, they are kept and written
// once they can be.
enum class PrefsHealth { Saving, NoRoom, NotWritable };

// What opening the store mended: the file was damaged (or not ours, or emptied), moved aside,
// and a fresh one holds what still read, and what the last good copy had that it lost.
struct PrefsRepair {
    int fromCopy = 0;        // keys the last good copy brought back
    std::string copyMadeAt;  // when that copy was made, local time "2027-01-04 22:46"
};

struct Prefs {
    // Replaces the store in use; false (and an in-memory store) when the file cannot be opened.
    static bool Open(const std::string& path);
    static void UseMemoryStore();
    static void Close();  // back to a fresh in-memory store
    // NotWritable after an Open that failed (the game runs on memory then).
    static PrefsHealth Health();
    static std::optional<PrefsRepair> Repaired();
    // How many of its saved changes the file had lost when it was opened (its journal,
    // prefs.db-wal, was lost or cut): the progress is the one saved before them.
    static int64_t LostChanges();
    // FNV-1a (64 bits) over every key in order with its kind and value: two stores that read
    // the same have the same fingerprint.
    static uint64_t Fingerprint();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

// One game action on the store in use: every change made while the outermost batch lives is
// written in one transaction when it ends.
class PrefsBatch {
  public:
    PrefsBatch();
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
};

}  // namespace platform
