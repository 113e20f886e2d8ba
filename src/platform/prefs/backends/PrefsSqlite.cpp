// The preference store on SQLite: one table of (key, kind, value), WAL journal, one committed
// transaction per set. Reads come from an in-memory copy loaded at open, so a get costs nothing.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <variant>

#include "platform/core/Log.h"
#include "platform/prefs/backends/PrefsStore.h"
#include "platform/prefs/backends/PrefsValues.h"

namespace platform {
namespace {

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

class SqlitePrefsStore : public PrefsStore {
  public:
    using Value = PrefsValues::Value;

    static std::unique_ptr<SqlitePrefsStore> TryOpen(const std::string& path, std::string& error,
                                                     bool& corrupt) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            error = db ? sqlite3_errmsg(db) : "out of memory";
            corrupt = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
            sqlite3_close(db);
            return nullptr;
        }
        auto store = std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db));
        rc = store->Prepare(error);
        if (rc != SQLITE_OK) {
            corrupt = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
            return nullptr;
        }
        return store;
    }

    ~SqlitePrefsStore() override {
        set_.reset();
        delete_.reset();
        deleteAll_.reset();
        sqlite3_close(db_);
    }

    bool HasKey(const std::string& key) override { return values_.Has(key); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return values_.GetString(key, fallback);
    }
    int GetInt(const std::string& key, int fallback) override {
        return values_.GetInt(key, fallback);
    }
    bool SetString(const std::string& key, const std::string& value) override {
        return Write(key, value);
    }
    bool SetInt(const std::string& key, int value) override { return Write(key, value); }

    bool DeleteKey(const std::string& key) override {
        sqlite3_stmt* s = delete_->get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (!Step(s, "delete '" + key + "'"))
            return false;
        values_.Erase(key);
        return true;
    }

    bool DeleteAll() override {
        sqlite3_stmt* s = deleteAll_->get();
        sqlite3_reset(s);
        if (!Step(s, "delete all"))
            return false;
        values_.Clear();
        return true;
    }

  private:
    explicit SqlitePrefsStore(sqlite3* db) : db_(db) {}

    int Prepare(std::string& error) {
        sqlite3_busy_timeout(db_, 2000);
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"  // with WAL: a committed set survives a killed process
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, value);";
        char* msg = nullptr;
        int rc = sqlite3_exec(db_, setup, nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) {
            error = msg ? msg : sqlite3_errstr(rc);
            sqlite3_free(msg);
            return rc;
        }
        Statement load(db_, "SELECT key, kind, value FROM prefs");
        if (!load.ok()) {
            error = sqlite3_errmsg(db_);
            return sqlite3_errcode(db_);
        }
        while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
            auto* k = reinterpret_cast<const char*>(sqlite3_column_text(load.get(), 0));
            int kind = sqlite3_column_int(load.get(), 1);
            if (!k)
                continue;
            if (kind == KIND_INT) {
                values_.Set(k, sqlite3_column_int(load.get(), 2));
            } else {
                auto* v = reinterpret_cast<const char*>(sqlite3_column_text(load.get(), 2));
                int n = sqlite3_column_bytes(load.get(), 2);
                values_.Set(k, v ? std::string(v, n) : std::string());
            }
        }
        if (rc != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            return sqlite3_extended_errcode(db_) & 0xff;
        }
        set_ = std::make_unique<Statement>(
            db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        delete_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
        deleteAll_ = std::make_unique<Statement>(db_, "DELETE FROM prefs");
        if (!set_->ok() || !delete_->ok() || !deleteAll_->ok()) {
            error = sqlite3_errmsg(db_);
            return sqlite3_errcode(db_);
        }
        return SQLITE_OK;
    }

    bool Write(const std::string& key, const Value& value) {
        sqlite3_stmt* s = set_->get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, KIND_INT);
            sqlite3_bind_int(s, 3, *i);
        } else {
            const std::string& str = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, KIND_STRING);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
        }
        if (!Step(s, "write '" + key + "'"))
            return false;
        values_.Set(key, value);
        return true;
    }

    bool Step(sqlite3_stmt* s, const std::string& what) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE)
            return true;
        Log::Error("preference store: cannot " + what + ": " + sqlite3_errmsg(db_));
        return false;
    }

    sqlite3* db_;
    std::unique_ptr<Statement> set_, delete_, deleteAll_;
    PrefsValues values_;
};

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves the bad file and its journal files aside; answers the new name.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string base = path + ".corrupt-" + Timestamp();
    std::string target = base;
    std::error_code ec;
    for (int i = 1; fs::exists(target, ec); ++i)
        target = base + "-" + std::to_string(i);
    fs::rename(path, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec))
            fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

}  // namespace

std::unique_ptr<PrefsStore> OpenSqlitePrefsStore(const std::string& path) {
    std::string error;
    bool corrupt = false;
    if (auto store = SqlitePrefsStore::TryOpen(path, error, corrupt))
        return store;
    if (!corrupt) {
        Log::Error("preference store '" + path + "' cannot be opened: " + error);
        return nullptr;
    }
    std::string aside = MoveAside(path);
    std::fprintf(stderr,
                 "rubblex: the preference store '%s' was unreadable (%s); it was moved to '%s' and "
                 "a fresh store begins\n",
                 path.c_str(), error.c_str(), aside.c_str());
    corrupt = false;
    if (auto store = SqlitePrefsStore::TryOpen(path, error, corrupt))
        return store;
    Log::Error("preference store '" + path + "' cannot be created: " + error);
    return nullptr;
}

}  // namespace platform
