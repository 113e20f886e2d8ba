#pragma once
// The stores behind Prefs: the SQLite file and the in-memory stand-in. Only the prefs module
// (and its tests) make them; everything else goes through Prefs.
#ifndef RUBBLEX_INSIDE_platform_prefs
#error "platform/prefs/backends is the prefs module's own; use platform/prefs/Prefs.h"
#endif
#include <memory>
#include <string>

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
};

std::unique_ptr<PrefsStore> MakeMemoryPrefsStore();
// Opens (or creates) the store file. A file that is corrupt or no database is moved aside next
// to itself with a timestamp, reported in one line on stderr, and a fresh store takes its place.
// nullptr only when no store can be made at that path at all (unwritable folder).
std::unique_ptr<PrefsStore> OpenSqlitePrefsStore(const std::string& path);

}  // namespace platform
