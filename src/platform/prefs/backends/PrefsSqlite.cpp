// The preference store on SQLite: one table of (key, kind, value), WAL journal. Sets are written
// in one transaction per set, or per batch while a batch is open; reads come from an in-memory
// copy loaded at open, so a get costs nothing. A set that cannot be written stays pending and
// goes out with the next write that works, so a full disk or a passing lock loses nothing that
// the game still holds.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include "platform/core/Log.h"
#include "platform/prefs/backends/PrefsCommitCounter.h"
#include "platform/prefs/backends/PrefsDevice.h"
#include "platform/prefs/backends/PrefsSqliteFile.h"
#include "platform/prefs/backends/PrefsStore.h"
#include "platform/prefs/backends/PrefsValues.h"

namespace platform {
namespace {
using namespace prefsfile;
using Value = PrefsValues::Value;
using ValueMap = std::map<std::string, Value>;

// How long a write waits for another process's lock before it is left pending.
constexpr int BUSY_TIMEOUT_MS = 100;

sqlite3* OpenDb(const std::string& path, int flags, int& rc, std::string& error) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    return db;
}

class SqlitePrefsStore : public PrefsStore {
  public:
    static std::unique_ptr<PrefsStore> Open(const std::string& path, PrefsSync sync);

    ~SqlitePrefsStore() override {
        depth_ = 0;
        Commit();
        Detach();
    }

    bool HasKey(const std::string& key) override { return values_.Has(key); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return values_.GetString(key, fallback);
    }
    int GetInt(const std::string& key, int fallback) override {
        return values_.GetInt(key, fallback);
    }
    bool SetString(const std::string& key, const std::string& value) override {
        return Change(key, value);
    }
    bool SetInt(const std::string& key, int value) override { return Change(key, value); }
    bool DeleteKey(const std::string& key) override { return Change(key, std::nullopt); }
    bool DeleteAll() override {
        values_.Clear();
        pending_.clear();
        clearPending_ = true;
        return depth_ > 0 || Commit();
    }

    std::optional<PrefsRepair> Repaired() const override { return repaired_; }
    int64_t LostCommits() const override { return lostCommits_; }
    const PrefsValues& Values() const override { return values_; }
    PrefsHealth Health() const override {
        if (!failing_)
            return PrefsHealth::Saving;
        int code = failure_ & 0xff;  // a write the disk refused, or a file that cannot be written
        return code == SQLITE_FULL || code == SQLITE_IOERR ? PrefsHealth::NoRoom
                                                           : PrefsHealth::NotWritable;
    }

    void BeginBatch() override { ++depth_; }
    void EndBatch() override {
        if (depth_ > 0 && --depth_ == 0)
            Commit();
    }

  private:
    SqlitePrefsStore(std::string path, PrefsSync sync) : path_(std::move(path)), sync_(sync) {}

    // The file cannot be written now (`failure`, `writeError`): its rows are read (salvaged when
    // it is damaged) and every change is kept pending until it can be written. False when
    // there is a file and it cannot be read either.
    bool OpenForReading(const std::string& requested, int failure, const std::string& writeError);

    bool Change(const std::string& key, std::optional<Value> value) {
        if (value)
            values_.Set(key, *value);
        else
            values_.Erase(key);
        pending_[key] = std::move(value);
        return depth_ > 0 || Commit();
    }

    // Makes `db` the store's file: WAL journal, the table, the statements.
    bool Attach(sqlite3* db, std::string& error) {
        db_ = db;
        // With WAL, NORMAL keeps every commit through a killed process; FULL also through a
        // power cut (the journal is synced at each commit).
        std::string setup =
            std::string("PRAGMA journal_mode=WAL;") +
            (sync_ == PrefsSync::Full ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=NORMAL;") +
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, value);"
            "CREATE TABLE IF NOT EXISTS commits(n INTEGER NOT NULL);";
        char* msg = nullptr;
        if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
            error = msg ? msg : sqlite3_errmsg(db_);
            sqlite3_free(msg);
            Detach();
            return false;
        }
        set_ = std::make_unique<Statement>(
            db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        delete_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
        deleteAll_ = std::make_unique<Statement>(db_, "DELETE FROM prefs");
        begin_ = std::make_unique<Statement>(db_, "BEGIN IMMEDIATE");
        commit_ = std::make_unique<Statement>(db_, "COMMIT");
        rollback_ = std::make_unique<Statement>(db_, "ROLLBACK");
        count_ = std::make_unique<Statement>(
            db_, "INSERT OR REPLACE INTO commits(rowid, n) VALUES(1, ?1)");
        {
            Statement read(db_, "SELECT n FROM commits WHERE rowid = 1");
            commits_ = read.ok() && sqlite3_step(read.get()) == SQLITE_ROW
                           ? sqlite3_column_int64(read.get(), 0)
                           : 0;
        }
        for (auto* s : {&set_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_, &count_}) {
            if (!(*s)->ok()) {
                error = sqlite3_errmsg(db_);
                Detach();
                return false;
            }
        }
        return true;
    }

    void Detach() {
        set_.reset();
        delete_.reset();
        deleteAll_.reset();
        begin_.reset();
        commit_.reset();
        rollback_.reset();
        count_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
    }

    // Loads every row into the cache; a value of the wrong kind or out of range is left out (so
    // its key reads as the default) with one line. Answers the result code of the walk.
    int Load(sqlite3* db) {
        Statement load(db, "SELECT key, kind, value FROM prefs");
        if (!load.ok())
            return sqlite3_extended_errcode(db);
        int rc;
        while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
            auto* k = reinterpret_cast<const char*>(sqlite3_column_text(load.get(), 0));
            if (!k)
                continue;
            std::string why;
            if (auto value = ReadValue(load.get(), 1, 2, why))
                values_.Set(k, std::move(*value));
            else
                Log::Warning("preference store: '" + std::string(k) +
                             "' reads as its default: " + why);
        }
        return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
    }

    bool Step(Statement& s) {
        int rc = sqlite3_step(s.get());
        sqlite3_reset(s.get());
        sqlite3_clear_bindings(s.get());
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            return true;
        lastError_ = sqlite3_extended_errcode(db_);
        lastMessage_ = sqlite3_errmsg(db_);
        return false;
    }

    bool StepSet(const std::string& key, const Value& value) {
        sqlite3_stmt* s = set_->get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, KIND_INT);
            sqlite3_bind_int64(s, 3, *i);
        } else {
            const std::string& str = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, KIND_STRING);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
        }
        return Step(*set_);
    }

    bool StepDelete(const std::string& key) {
        sqlite3_bind_text(delete_->get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_TRANSIENT);
        return Step(*delete_);
    }

    // Writes what is pending in one transaction. On failure the changes stay pending; a damaged
    // file is replaced by a fresh one that gets everything the game holds.
    bool Commit() {
        if (pending_.empty() && !clearPending_)
            return true;
        if (!db_ && !Reattach())
            return false;
        if (pending_.empty() && !clearPending_)
            return true;  // a fresh store took everything the game holds
        bool ok = Step(*begin_);
        if (ok && clearPending_)
            ok = Step(*deleteAll_);
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it)
            ok = it->second ? StepSet(it->first, *it->second) : StepDelete(it->first);
        if (ok) {
            sqlite3_bind_int64(count_->get(), 1, commits_ + 1);
            ok = Step(*count_);
        }
        if (ok)
            ok = Step(*commit_);
        if (!ok) {
            int error = lastError_;
            std::string message = lastMessage_;
            if (!sqlite3_get_autocommit(db_))
                Step(*rollback_);
            if (IsDamage(error) && !replacing_)
                return Replace(message);
            failure_ = error;
            if (!failing_)
                Log::Error("preference store '" + path_ + "': progress cannot be saved now (" +
                           Why(message) + "); it is kept and saved when writing works again");
            failing_ = true;
            return false;
        }
        pending_.clear();
        clearPending_ = false;
        counter_.Write(++commits_);
        prefs_device::Committed();  // the web copies the folder to its lasting storage
        if (failing_)
            Log::Warning("preference store '" + path_ + "': progress is saved again");
        failing_ = false;
        return true;
    }

    // The store was opened for reading only (its folder or file could not be written, the disk
    // was full): tries to open it for writing again. A file found damaged now is replaced by a
    // fresh one with everything the game holds.
    bool Reattach() {
        if (replacing_)
            return false;
        int rc;
        std::string error, why;
        // Journal files made while the file was read-only took its permissions.
        MatchJournalPermissions(path_);
        sqlite3* db = OpenDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, error);
        if (!db) {
            failure_ = rc;
            return false;
        }
        FileState state =
            sqlite3_db_readonly(db, "main") == 1 ? FileState::Unreadable : Check(db, why);
        if (state == FileState::Damaged || state == FileState::Foreign) {
            sqlite3_close(db);
            return Replace(why);
        }
        if (state == FileState::Unreadable) {
            failure_ = sqlite3_extended_errcode(db);
            sqlite3_close(db);
            return false;
        }
        if (!Attach(db, error)) {
            failure_ = SQLITE_CANTOPEN;
            return false;
        }
        return true;
    }

    // Adds to what still read from a damaged file every key it lost that the last good copy has.
    PrefsRepair WithLastGood(ValueMap& values) const {
        PrefsRepair repair;
        if (std::optional<LastGood> lastGood = ReadLastGood(path_)) {
            for (auto& [key, value] : lastGood->values)
                repair.fromCopy += values.emplace(key, std::move(value)).second ? 1 : 0;
            if (repair.fromCopy > 0)
                repair.copyMadeAt = lastGood->madeAt;
        }
        return repair;
    }

    // The side file ahead of the file: the file lost its latest commits.
    void CheckCommitCount(const std::string& requested) {
        int64_t side = counter_.Read();
        lostCommits_ = side > commits_ ? side - commits_ : 0;
        if (lostCommits_ > 0)
            Log::Warning("preference store '" + requested + "': its last " +
                         std::to_string(side - commits_) +
                         " saved changes are missing (its journal '" + requested +
                         "-wal' was lost or cut); the progress saved before them is used");
        counter_.Write(commits_);
    }

    // SQLite's message for a write that failed (failure_), with what it means when that is not
    // in it: "disk I/O error" from a write the disk refused is most often a full disk.
    std::string Why(const std::string& message) const {
        int code = failure_ & 0xff;
        if (code == SQLITE_IOERR)
            return "the disk is full or refuses the write: " + message;
        return message;
    }

    // Every value into what the game reads and into what waits to be written.
    void HoldPending(const ValueMap& values) {
        for (const auto& [key, value] : values) {
            values_.Set(key, value);
            pending_[key] = value;
        }
    }

    // Opens a fresh file at the store's path and writes `values` into it in one transaction.
    bool Fresh(const ValueMap& values, std::string& error) {
        int rc;
        sqlite3* db = OpenDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, error);
        if (!db || !Attach(db, error))
            return false;
        HoldPending(values);
        clearPending_ = false;
        if (!Commit()) {
            error = lastMessage_;
            return false;
        }
        return true;
    }

    // The file went bad while the game ran: move it aside and start a fresh one with every
    // value the game holds.
    bool Replace(const std::string& why) {
        replacing_ = true;  // a fresh file that is damaged at once is not replaced again
        ValueMap held = values_.All();
        Detach();
        std::string aside = MoveAside(path_);
        pending_.clear();
        std::string error;
        bool fresh = Fresh(held, error);
        replacing_ = false;
        if (!fresh) {
            Detach();
            failing_ = true;  // what the game holds stays pending; each commit tries again
            if (!replaceSaid_)
                Log::Error("preference store '" + path_ + "' was damaged (" + why +
                           ") and no fresh store can be made (" + error +
                           "); progress cannot be saved");
            replaceSaid_ = true;
            return false;
        }
        replaceSaid_ = false;
        std::fprintf(stderr,
                     "rubblex: the preference store '%s' was damaged (%s); it was moved to '%s' "
                     "and a fresh store begins with all %zu values the game held\n",
                     path_.c_str(), why.c_str(), aside.c_str(), held.size());
        return true;
    }

    std::string path_;
    PrefsSync sync_;
    sqlite3* db_ = nullptr;  // nullptr: nothing is written (read-only, or no file can be made)
    std::unique_ptr<Statement> set_, delete_, deleteAll_, begin_, commit_, rollback_, count_;
    int64_t commits_ = 0;      // commits the file holds
    int64_t lostCommits_ = 0;  // commits the side file counted that the file lost
    PrefsCommitCounter counter_{path_};
    PrefsValues values_;
    std::map<std::string, std::optional<Value>> pending_;  // nullopt: delete the key
    bool clearPending_ = false;
    int depth_ = 0;
    bool failing_ = false;
    int failure_ = SQLITE_OK;              // why writing fails while failing_
    std::optional<PrefsRepair> repaired_;  // what opening it mended
    bool replacing_ = false;
    bool replaceSaid_ = false;  // a failed replacement is said once
    int lastError_ = SQLITE_OK;
    std::string lastMessage_;
};

std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(const std::string& requested, PrefsSync sync) {
    const std::string path = PlainPath(requested);
    auto store = std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(path, sync));
    int rc;
    std::string error = WhatIsThereInstead(path);
    if (!error.empty()) {
        Log::Error("preference store: " + error + "; remove it so that progress can be saved");
        return nullptr;
    }
    std::string why;
    FileState state;
    sqlite3* db = nullptr;
    // SQLite will not read (or will not write) a file whose format bytes it does not know: a
    // copy with them mended reads, and everything in it is salvaged.
    std::string mended = MendedFormatCopy(path, why);
    if (!mended.empty()) {
        db = OpenDb(mended, SQLITE_OPEN_READONLY, rc, error);
        state = FileState::Damaged;
    } else {
        db = OpenDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, error);
        state = db ? Check(db, why) : FileState::Unreadable;
        // An empty file where a store was before (a zero-length prefs.db) is a damaged one: the
        // last good copy brings the progress back.
        if (state == FileState::Empty && ReadLastGood(path)) {
            state = FileState::Damaged;
            why = "it is empty";
        }
        if ((state == FileState::Good || state == FileState::Empty) &&
            sqlite3_db_readonly(db, "main") == 0) {
            if (store->Attach(db, error)) {
                rc = store->Load(store->db_);
                if (rc == SQLITE_OK) {
                    store->CheckCommitCount(requested);
                    SaveLastGood(store->db_, path);  // it passed its check
                    return store;
                }
                if (IsDamage(rc)) {
                    // Damage the check did not see: the walk tripped over it.
                    why = sqlite3_errmsg(store->db_);
                    db = store->db_;
                    store->db_ = nullptr;
                    store->Detach();
                    store->values_.Clear();
                    state = FileState::Damaged;
                } else {
                    error = sqlite3_errmsg(store->db_);
                    rc = sqlite3_extended_errcode(store->db_);
                    store->Detach();
                    db = nullptr;
                    state = FileState::Unreadable;
                }
            } else {
                db = nullptr;  // closed by Attach
                rc = SQLITE_CANTOPEN;
                state = FileState::Unreadable;
            }
        } else if (state != FileState::Damaged && state != FileState::Foreign) {
            if (db) {
                error = why.empty() ? "it is read-only" : why;
                rc = sqlite3_db_readonly(db, "main") == 1 ? SQLITE_READONLY
                                                          : sqlite3_extended_errcode(db);
            }
            sqlite3_close(db);
            db = nullptr;
            state = FileState::Unreadable;
        }
    }
    if (state == FileState::Unreadable) {
        if (!store->OpenForReading(requested, rc, error))
            return nullptr;
        return store;
    }
    // Damaged, or a database of something else: keep what still reads, and what it lost from
    // the last good copy; move the file aside.
    ValueMap salvaged = Salvage(db);
    sqlite3_close(db);
    if (!mended.empty())
        RemoveWithJournals(mended);
    ValueMap values = salvaged;
    PrefsRepair repair = store->WithLastGood(values);
    std::string aside = MoveAside(path);
    if (!store->Fresh(values, error)) {
        // No fresh file can be made now (a read-only folder): the game goes on with what was
        // saved, all of it pending until one can.
        store->Detach();
        store->HoldPending(values);
        store->failing_ = true;
        store->failure_ = SQLITE_CANTOPEN;
        store->repaired_ = repair;
        Log::Error("preference store '" + requested + "' was damaged (" + why +
                   ") and no fresh store can be made now (" + error + "); the " +
                   std::to_string(values.size()) +
                   " values that could be saved from it are kept, but progress cannot be saved "
                   "until one can");
        return store;
    }
    store->repaired_ = repair;
    std::string copyNote;
    if (repair.fromCopy > 0)
        copyNote = " and " + std::to_string(repair.fromCopy) + " more from its last good copy of " +
                   repair.copyMadeAt;
    std::fprintf(stderr,
                 "rubblex: the preference store '%s' was %s (%s); it was moved to '%s' and a "
                 "fresh store begins with the %zu values that could be saved from it%s\n",
                 requested.c_str(), state == FileState::Foreign ? "not ours" : "damaged",
                 why.c_str(), aside.c_str(), salvaged.size(), copyNote.c_str());
    return store;
}

bool SqlitePrefsStore::OpenForReading(const std::string& requested, int failure,
                                      const std::string& writeError) {
    const std::string& path = path_;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Error("preference store '" + requested + "' cannot be made: " + writeError);
        return false;
    }
    int rc;
    std::string error, why;
    sqlite3* db = OpenDb(path, SQLITE_OPEN_READONLY, rc, error);
    FileState state = db ? Check(db, why) : FileState::Unreadable;
    if (state == FileState::Unreadable) {
        // A folder where its journal files cannot be made: read the file as it is.
        sqlite3_close(db);
        db = OpenDb(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc, error);
        state = db ? Check(db, why) : FileState::Unreadable;
    }
    if (state == FileState::Unreadable) {
        sqlite3_close(db);
        Log::Error("preference store '" + requested +
                   "' cannot be read: " + (why.empty() ? error : why));
        return false;
    }
    if (state == FileState::Empty && ReadLastGood(path))
        state = FileState::Damaged;  // emptied: as at a normal open
    if (state == FileState::Damaged || state == FileState::Foreign) {
        // Kept in memory, all of it pending, until the file can be replaced.
        ValueMap values = Salvage(db);
        repaired_ = WithLastGood(values);
        HoldPending(values);
    } else {
        Load(db);
    }
    sqlite3_close(db);
    failing_ = true;
    failure_ = failure;
    std::string said = Why(writeError);
    std::fprintf(stderr,
                 "rubblex: the preference store '%s' cannot be written (%s): the saved progress "
                 "is there, but progress cannot be saved until it can; changes are kept until "
                 "then\n",
                 requested.c_str(), said.c_str());
    return true;
}

}  // namespace

std::unique_ptr<PrefsStore> OpenSqlitePrefsStore(const std::string& path, PrefsSync sync) {
    return SqlitePrefsStore::Open(path, sync);
}

}  // namespace platform
