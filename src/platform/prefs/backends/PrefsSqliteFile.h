#pragma once
// The SQLite file under the preference store: opening a plain path (and only a plain file),
// checking the file (is it whole, is it ours), reading its rows with every value checked,
// salvaging what still reads from a damaged file (through a mended copy when its format bytes
// are unknown), keeping and reading its last good copy, and moving a bad file aside. Used by
// PrefsSqlite.cpp only.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/backends/PrefsValues.h"

namespace platform::prefsfile {

constexpr int KIND_INT = 0;
constexpr int KIND_STRING = 1;

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

// True for the result codes that mean the file itself is bad.
inline bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// SQLite reads a name that starts with "file:" as a URI; a plain path never goes that way.
std::string PlainPath(const std::string& path);
// The file as a read-only URI that needs no journal files (for a store in a read-only folder),
// every byte of the path but letters, digits and "/-_.~" escaped.
std::string ImmutableUri(const std::string& path);

// "" when `path` and its journal files are plain files or absent; otherwise what is there
// instead ("a named pipe", "a device", "a folder"...), which SQLite must never open: a read of
// a pipe waits forever.
std::string WhatIsThereInstead(const std::string& path);

// When `path` is an SQLite file whose file-format bytes (the write and read versions) are ones
// SQLite does not know, so that it would not read or not write it: a copy next to it (with its
// journal) with those bytes mended, and `why` says so. "" otherwise.
std::string MendedFormatCopy(const std::string& path, std::string& why);
// Gives the journal files of `path` the file's own permissions (SQLite makes them so, and a
// journal made while the file was read-only stays read-only when the file no longer is).
void MatchJournalPermissions(const std::string& path);
// Removes a file and its journal files.
void RemoveWithJournals(const std::string& path);

// What Check() found about an open file.
enum class FileState { Good, Empty, Damaged, Foreign, Unreadable };
// Runs the full integrity check and looks at the schema: Good (our table), Empty (no tables
// yet), Damaged (fails the check), Foreign (a database of something else), Unreadable (it could
// not be read for another reason, such as a lock). `why` says what was found.
FileState Check(sqlite3* db, std::string& why);

// Reads one row's value (columns kind and value of `s`); nullopt with the reason when the value
// does not fit its kind: not an integer, beyond 32 bits, an unknown kind.
std::optional<PrefsValues::Value> ReadValue(sqlite3_stmt* s, int kindColumn, int valueColumn,
                                            std::string& why);

// Every (key, value) that reads back well from the prefs table of a damaged file, found by
// walking the table and its key index in both directions (each walk stops at the first bad
// page, so together they reach both sides of it). Where two rows claim one key the newer row
// (higher rowid) wins.
std::map<std::string, PrefsValues::Value> Salvage(sqlite3* db);

// The last good copy of the store at `path`: made after each open that found the store whole,
// read when the store is found damaged.
std::string LastGoodPath(const std::string& path);
// Copies the open store `db` (at `path`) to its last good copy with SQLite's online backup,
// through a file next to it that takes the copy's place once whole. False when it cannot.
bool SaveLastGood(sqlite3* db, const std::string& path);
struct LastGood {
    std::map<std::string, PrefsValues::Value> values;
    std::string madeAt;  // local time, "2027-01-04 22:46"
};
// Every row of the last good copy of `path` when there is one and it is whole.
std::optional<LastGood> ReadLastGood(const std::string& path);

// Moves the file and its journal files aside as "<path>.corrupt-<timestamp>"; answers the name.
std::string MoveAside(const std::string& path);

}  // namespace platform::prefsfile
