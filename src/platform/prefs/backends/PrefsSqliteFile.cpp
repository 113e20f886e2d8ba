#include "platform/prefs/backends/PrefsSqliteFile.h"

#include <cctype>
#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <vector>

namespace platform::prefsfile {

std::string PlainPath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.rfind("./", 0) == 0)
        return path;
    return "./" + path;
}

std::string ImmutableUri(const std::string& path) {
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

FileState Check(sqlite3* db, std::string& why) {
    auto failed = [&](int rc) {
        why = sqlite3_errmsg(db);
        return IsDamage(rc) ? FileState::Damaged : FileState::Unreadable;
    };
    {
        // The store is a few pages, so the full check (which also compares the key index with
        // the table) costs next to nothing.
        Statement check(db, "PRAGMA integrity_check");
        if (!check.ok())
            return failed(sqlite3_extended_errcode(db));
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW)
            return failed(rc);
        auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string verdict = first ? first : "";
        for (char& c : verdict)
            c = c == '\n' ? ' ' : c;  // the message is one line
        if (verdict != "ok") {
            why = "integrity check: " + verdict;
            return FileState::Damaged;
        }
    }
    Statement objects(db, "SELECT count(*) FROM sqlite_master");
    if (!objects.ok() || sqlite3_step(objects.get()) != SQLITE_ROW)
        return failed(sqlite3_extended_errcode(db));
    if (sqlite3_column_int64(objects.get(), 0) == 0)
        return FileState::Empty;
    Statement columns(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns.ok())
        return failed(sqlite3_extended_errcode(db));
    std::vector<std::string> names;
    bool keyIsPrimary = false;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        auto* n = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        names.emplace_back(n ? n : "");
        if (names.back() == "key" && sqlite3_column_int(columns.get(), 1) == 1)
            keyIsPrimary = true;
    }
    if (names != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        why = names.empty() ? "it holds no preference table"
                            : "its preference table has other columns";
        return FileState::Foreign;
    }
    return FileState::Good;
}

std::optional<PrefsValues::Value> ReadValue(sqlite3_stmt* s, int kindColumn, int valueColumn,
                                            std::string& why) {
    if (sqlite3_column_type(s, kindColumn) != SQLITE_INTEGER) {
        why = "it has no kind";
        return std::nullopt;
    }
    sqlite3_int64 kind = sqlite3_column_int64(s, kindColumn);
    int type = sqlite3_column_type(s, valueColumn);
    if (kind == KIND_INT) {
        if (type != SQLITE_INTEGER) {
            why = "it holds no whole number";
            return std::nullopt;
        }
        sqlite3_int64 v = sqlite3_column_int64(s, valueColumn);
        if (v < INT_MIN || v > INT_MAX) {
            why = "its number " + std::to_string(v) + " is out of range";
            return std::nullopt;
        }
        // Made in place: a moved temporary variant trips GCC 12's maybe-uninitialized at -O2.
        return std::optional<PrefsValues::Value>(std::in_place, static_cast<int>(v));
    }
    if (kind == KIND_STRING) {
        if (type != SQLITE_TEXT) {
            why = "it holds no text";
            return std::nullopt;
        }
        auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s, valueColumn));
        int n = sqlite3_column_bytes(s, valueColumn);
        return PrefsValues::Value(v ? std::string(v, static_cast<size_t>(n)) : std::string());
    }
    why = "its kind " + std::to_string(kind) + " is unknown";
    return std::nullopt;
}

std::map<std::string, PrefsValues::Value> Salvage(sqlite3* db) {
    struct Found {
        sqlite3_int64 rowid;
        PrefsValues::Value value;
    };
    std::map<std::string, Found> found;
    // A damaged file may also loop; no walk reads more rows than a store could hold.
    constexpr int MAX_ROWS = 1 << 20;
    for (const char* sql :
         {"SELECT rowid, key, kind, value FROM prefs",
          "SELECT rowid, key, kind, value FROM prefs ORDER BY rowid DESC",
          "SELECT rowid, key, kind, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 "
          "ORDER BY key",
          "SELECT rowid, key, kind, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 "
          "ORDER BY key DESC"}) {
        Statement walk(db, sql);
        if (!walk.ok())
            continue;
        sqlite3_stmt* s = walk.get();
        for (int n = 0; n < MAX_ROWS && sqlite3_step(s) == SQLITE_ROW; ++n) {
            if (sqlite3_column_type(s, 1) != SQLITE_TEXT)
                continue;
            auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            std::string key(k, static_cast<size_t>(sqlite3_column_bytes(s, 1)));
            std::string why;
            auto value = ReadValue(s, 2, 3, why);
            if (!value || key.empty())
                continue;
            sqlite3_int64 rowid = sqlite3_column_int64(s, 0);
            auto it = found.find(key);
            if (it == found.end())
                found.emplace(key, Found{rowid, std::move(*value)});
            else if (rowid > it->second.rowid)
                it->second = Found{rowid, std::move(*value)};
        }
    }
    std::map<std::string, PrefsValues::Value> values;
    for (auto& [key, f] : found)
        values.emplace(key, std::move(f.value));
    return values;
}

namespace {
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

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

}  // namespace platform::prefsfile
