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
    static std::unique_ptr<PrefsStore> Open(const std::string& path);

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

    void BeginBatch() override { ++depth_; }
    void EndBatch() override {
        if (depth_ > 0 && --depth_ == 0)
            Commit();
    }

  private:
    explicit SqlitePrefsStore(std::string path) : path_(std::move(path)) {}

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
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"  // with WAL: a committed set survives a killed process
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, value);";
        char* msg = nullptr;
        if (sqlite3_exec(db_, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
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
        for (auto* s : {&set_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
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
        if (!db_)
            return false;
        bool ok = Step(*begin_);
        if (ok && clearPending_)
            ok = Step(*deleteAll_);
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it)
            ok = it->second ? StepSet(it->first, *it->second) : StepDelete(it->first);
        if (ok)
            ok = Step(*commit_);
        if (!ok) {
            int error = lastError_;
            std::string message = lastMessage_;
            if (!sqlite3_get_autocommit(db_))
                Step(*rollback_);
            if (IsDamage(error) && !replacing_)
                return Replace(message);
            if (!failing_)
                Log::Error("preference store '" + path_ + "': progress cannot be saved now (" +
                           message + "); it is kept and saved when writing works again");
            failing_ = true;
            return false;
        }
        pending_.clear();
        clearPending_ = false;
        prefs_device::Committed();
        if (failing_)
            Log::Warning("preference store '" + path_ + "': progress is saved again");
        failing_ = false;
        return true;
    }

    // Opens a fresh file at the store's path and writes `values` into it in one transaction.
    bool Fresh(const ValueMap& values, std::string& error) {
        int rc;
        sqlite3* db = OpenDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, error);
        if (!db || !Attach(db, error))
            return false;
        for (const auto& [key, value] : values) {
            values_.Set(key, value);
            pending_[key] = value;
        }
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
            Log::Error("preference store '" + path_ + "' was damaged (" + why +
                       ") and no fresh store can be made (" + error +
                       "); progress cannot be saved");
            return false;
        }
        std::fprintf(stderr,
                     "rubblex: the preference store '%s' was damaged (%s); it was moved to '%s' "
                     "and a fresh store begins with all %zu values the game held\n",
                     path_.c_str(), why.c_str(), aside.c_str(), held.size());
        return true;
    }

    std::string path_;
    sqlite3* db_ = nullptr;  // nullptr: nothing is written (read-only, or no file can be made)
    std::unique_ptr<Statement> set_, delete_, deleteAll_, begin_, commit_, rollback_;
    PrefsValues values_;
    std::map<std::string, std::optional<Value>> pending_;  // nullopt: delete the key
    bool clearPending_ = false;
    int depth_ = 0;
    bool failing_ = false;
    bool replacing_ = false;
    int lastError_ = SQLITE_OK;
    std::string lastMessage_;
};

std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(const std::string& requested) {
    const std::string path = PlainPath(requested);
    auto store = std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(path));
    int rc;
    std::string error;
    sqlite3* db = OpenDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, error);
    std::error_code ec;
    if (!db && std::filesystem::exists(path, ec))
        db = OpenDb(path, SQLITE_OPEN_READONLY, rc, error);
    if (!db) {
        Log::Error("preference store '" + requested + "' cannot be opened: " + error);
        return nullptr;
    }
    std::string why;
    FileState state = Check(db, why);
    if (state == FileState::Unreadable && sqlite3_db_readonly(db, "main") == 1) {
        // A read-only file in a read-only folder: its journal files cannot be made.
        sqlite3_close(db);
        db = OpenDb(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc, error);
        if (!db) {
            Log::Error("preference store '" + requested + "' cannot be read: " + error);
            return nullptr;
        }
        state = Check(db, why);
    }
    if (state == FileState::Good || state == FileState::Empty) {
        if (sqlite3_db_readonly(db, "main") == 1) {
            rc = store->Load(db);
            sqlite3_close(db);
            if (rc != SQLITE_OK && !IsDamage(rc)) {
                Log::Error("preference store '" + requested + "' cannot be read: " + why);
                return nullptr;
            }
            std::fprintf(stderr,
                         "rubblex: the preference store '%s' is read-only: the saved progress is "
                         "there, but progress cannot be saved\n",
                         requested.c_str());
            return store;
        }
        if (!store->Attach(db, error)) {
            Log::Error("preference store '" + requested + "' cannot be opened: " + error);
            return nullptr;
        }
        rc = store->Load(store->db_);
        if (rc == SQLITE_OK)
            return store;
        if (!IsDamage(rc)) {
            Log::Error("preference store '" + requested +
                       "' cannot be read: " + sqlite3_errmsg(store->db_));
            return nullptr;
        }
        // Damage the check did not see: the walk tripped over it.
        why = sqlite3_errmsg(store->db_);
        db = store->db_;
        store->db_ = nullptr;
        store->Detach();
        store->values_.Clear();
        state = FileState::Damaged;
    }
    if (state == FileState::Unreadable) {
        Log::Error("preference store '" + requested + "' cannot be read: " + why);
        sqlite3_close(db);
        return nullptr;
    }
    // Damaged, or a database of something else: keep what still reads, move the file aside.
    ValueMap salvaged = Salvage(db);
    sqlite3_close(db);
    std::string aside = MoveAside(path);
    if (!store->Fresh(salvaged, error)) {
        Log::Error("preference store '" + requested + "' cannot be created: " + error);
        return nullptr;
    }
    std::fprintf(stderr,
                 "rubblex: the preference store '%s' was %s (%s); it was moved to '%s' and a "
                 "fresh store begins with the %zu values that could be saved from it\n",
                 requested.c_str(), state == FileState::Foreign ? "not ours" : "damaged",
                 why.c_str(), aside.c_str(), salvaged.size());
    return store;
}

}  // namespace

std::unique_ptr<PrefsStore> OpenSqlitePrefsStore(const std::string& path) {
    return SqlitePrefsStore::Open(path);
}

}  // namespace platform
