/*
 * Judges the condition of an SQLite preference file, rescues the rows it can and manages the
 * sibling files named by adding suffixes to its path. Nothing is kept in memory between calls:
 * what one function leaves for another lies on disk, as when SaveLastGood writes the copy that
 * ReadLastGood later opens. Check, Salvage and ReadValue borrow an open connection or statement,
 * while SaveLastGood and ReadLastGood open and close one of their own for the copy. ReadLastGood
 * passes its copy through Check before Salvage walks the rows, and Salvage hands every row with a
 * text key to ReadValue.
 */
#include "platform/prefs/backends/PrefsSqliteFile.h"

#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform::prefsfile {

// Prefixing "./" changes the spelling but not the file: "file:x" becomes "./file:x", and
// ":memory:" becomes a real file name too. Absolute paths, those already starting with "./" and
// the empty path come back unchanged.
std::string PlainPath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.rfind("./", 0) == 0)
        return path;
    return "./" + path;
}

// The result works only when opened with SQLITE_OPEN_URI, as ReadLastGood does. With immutable=1
// SQLite takes no locks and ignores any "-wal" file, so nothing may write the file while it is
// open.
std::string ImmutableUri(const std::string& path) {
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    // The bytes are taken as unsigned because a negative char would index before the start of the
    // hex table. A space (0x20) becomes "%20", and an escaped '?' or '#' cannot end the path
    // early.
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

std::string WhatIsThereInstead(const std::string& path) {
    namespace fs = std::filesystem;
    // The journal names are checked as well, since SQLite opens them by itself alongside the main
    // file. The first odd one found decides the message.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        fs::file_status status = fs::status(path + suffix, ec);  // through links
        const char* kind = nullptr;
        switch (status.type()) {
            case fs::file_type::regular:
            case fs::file_type::not_found:
                continue;
            case fs::file_type::directory:
                kind = "a folder";
                break;
            case fs::file_type::fifo:
                kind = "a named pipe";
                break;
            case fs::file_type::character:
            case fs::file_type::block:
                kind = "a device";
                break;
            case fs::file_type::socket:
                kind = "a socket";
                break;
            case fs::file_type::none:  // it cannot be looked at: SQLite says why
                continue;
            default:
                kind = "not a plain file";
                break;
        }
        return "'" + path + suffix + "' is " + kind + ", not a file";
    }
    return "";
}

// The original is only read; the two bytes are changed in the copy. On success the copy stays on
// disk under the returned name, and on every failure after copying begins it is removed again.
std::string MendedFormatCopy(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    constexpr int WRITE_VERSION = 18, READ_VERSION = 19;  // 1: rollback journal, 2: WAL
    char header[20] = {};
    {
        std::ifstream in(path, std::ios::binary);
        if (!in.read(header, sizeof header))
            return "";
    }
    // Sixteen bytes are compared for a fifteen-letter text, because the literal's closing zero is
    // part of the SQLite header. A file under 20 bytes has already been turned away by the read.
    if (std::memcmp(header, "SQLite format 3", 16) != 0)
        return "";
    auto known = [](char version) { return version == 1 || version == 2; };
    if (known(header[WRITE_VERSION]) && known(header[READ_VERSION]))
        return "";
    std::string copy = path + ".mending";
    std::error_code ec;
    // copy_file refuses to overwrite, so a copy left by an interrupted run would make this one
    // fail.
    RemoveWithJournals(copy);
    fs::copy_file(path, copy, ec);
    // Commits not yet checkpointed live only in the "-wal" file, so it must travel under the
    // matching name. The "-shm" file can stay behind because SQLite rebuilds it from the log.
    if (!ec && fs::exists(path + "-wal", ec))
        fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (ec) {
        RemoveWithJournals(copy);
        return "";
    }
    {
        std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
        const char wal[2] = {2, 2};  // the store is always WAL
        // The write and read versions are adjacent, at offsets 18 and 19, so one two-byte write
        // sets both.
        f.seekp(WRITE_VERSION);
        if (!f.write(wal, 2)) {
            RemoveWithJournals(copy);
            return "";
        }
    }
    why = "unknown file-format bytes " + std::to_string(header[WRITE_VERSION]) + " and " +
          std::to_string(header[READ_VERSION]);
    return copy;
}

void MatchJournalPermissions(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::perms perms = fs::status(path, ec).permissions();
    if (ec)
        return;
    for (const char* suffix : {"-wal", "-shm"}) {
        // The link itself is examined here, not its target, so a journal name that is a symbolic
        // link is skipped and the permissions of some other file are left alone.
        fs::file_status journal = fs::symlink_status(path + suffix, ec);
        if (!ec && journal.type() == fs::file_type::regular && journal.permissions() != perms)
            fs::permissions(path + suffix, perms, ec);
    }
}

// Errors are dropped: a file that is already absent counts as removed, and a failure on one name
// does not stop the others.
void RemoveWithJournals(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ec);
}

// The order matters: integrity comes first, so the schema queries run only on a file that passed.
// `why` is left untouched for Good and Empty.
FileState Check(sqlite3* db, std::string& why) {
    // The message belongs to the latest call on the connection, so it has to be fetched before
    // anything else uses `db`. IsDamage then separates a bad file from a passing obstacle such as
    // a lock.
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
        // The pk column gives the 1-based place within the primary key, and 0 for columns outside
        // it.
        if (names.back() == "key" && sqlite3_column_int(columns.get(), 1) == 1)
            keyIsPrimary = true;
    }
    // Names, number and order must all match: a table with key, value, kind is Foreign, and so is
    // one with a fourth column. A missing table yields no rows, hence no names.
    if (names != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        why = names.empty() ? "it holds no preference table"
                            : "its preference table has other columns";
        return FileState::Foreign;
    }
    return FileState::Good;
}

// The stored types are tested before any value is fetched, because SQLite converts silently: text
// such as "abc" read as an integer would come back as 0.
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
        // SQLite integers have 64 bits, so 2147483648 can be stored but would not survive the cast
        // to int.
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
        // The length is asked for after the text, so it counts the bytes of that UTF-8 form, and
        // passing it on keeps any zero bytes inside the string.
        int n = sqlite3_column_bytes(s, valueColumn);
        return PrefsValues::Value(v ? std::string(v, static_cast<size_t>(n)) : std::string());
    }
    why = "its kind " + std::to_string(kind) + " is unknown";
    return std::nullopt;
}

// Rows that fail ReadValue or have an empty or non-text key are dropped without a report, so the
// caller sees only what was rescued.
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
        // A walk that cannot be prepared, for instance because the key index does not exist, is
        // skipped and the others still run.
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
            // Later walks meet the same rows again; an equal rowid changes nothing. If rows 3 and
            // 9 both claim one key, the value of row 9 stays, whichever was met first.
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

std::string LastGoodPath(const std::string& path) {
    return path + ".lastgood";
}

// `db` is only the source and stays open. Until the final rename the previous last good copy is
// untouched, so a failure at any step leaves it usable.
bool SaveLastGood(sqlite3* db, const std::string& path) {
    std::string target = LastGoodPath(path);
    std::string part = target + ".part";
    RemoveWithJournals(part);
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(PlainPath(part).c_str(), &copy,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    // the part is thrown away unless whole, so it needs no journal of its own
    ok = ok && sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr,
                            nullptr, nullptr) == SQLITE_OK;
    sqlite3_backup* backup = ok ? sqlite3_backup_init(copy, "main", db, "main") : nullptr;
    // A page count of -1 copies everything in a single step; any result but SQLITE_DONE means the
    // copy is incomplete.
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // Finish stands first in the condition so that it runs even after a failed step, as it
    // releases the backup object.
    if (backup)
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    // The handle is closed on failure too, since a failed open can still hand one back, and
    // closing null does nothing. It comes before the rename so that the file is complete when it
    // takes its final name.
    sqlite3_close(copy);
    std::error_code ec;
    if (ok)
        std::filesystem::rename(part, target, ec);
    if (!ok || ec)
        RemoveWithJournals(part);
    return ok && !ec;
}

std::optional<LastGood> ReadLastGood(const std::string& path) {
    std::string copy = LastGoodPath(path);
    struct stat st {};
    // SQLite would open a zero-length file as a valid empty database, so that case is settled
    // here.
    if (stat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
        return std::nullopt;
    sqlite3* db = nullptr;
    // Nothing writes the copy while it is read: it needs no journal files (its folder may be
    // read-only).
    if (sqlite3_open_v2(ImmutableUri(copy).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    std::string why;
    std::optional<LastGood> good;
    // Salvage returns whatever it can reach without saying what is missing, so only a Good verdict
    // makes its result complete.
    if (Check(db, why) == FileState::Good) {
        good.emplace();
        good->values = Salvage(db);  // on a whole file: every row
        std::tm tm{};
        localtime_r(&st.st_mtime, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
        good->madeAt = buf;
    }
    sqlite3_close(db);
    return good;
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
    // Timestamps are exact to the second, so a second move within it gets "-1", then "-2", instead
    // of replacing the earlier file.
    for (int i = 1; fs::exists(target, ec); ++i)
        target = base + "-" + std::to_string(i);
    fs::rename(path, target, ec);
    // The journals take the same new base name, because SQLite finds a log only by adding "-wal"
    // to the database name; commits in it would otherwise be lost to anyone opening the moved
    // file.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec))
            fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

}  // namespace platform::prefsfile
