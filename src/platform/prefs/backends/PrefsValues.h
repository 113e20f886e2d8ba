#pragma once
// The values of a preference store held in memory: one kind (int or string) per key. The
// in-memory store is just this; the SQLite store keeps it as its read cache.
#ifndef RUBBLEX_INSIDE_platform_prefs
#error "platform/prefs/backends is the prefs module's own; use platform/prefs/Prefs.h"
#endif
#include <map>
#include <string>
#include <variant>

namespace platform {

class PrefsValues {
  public:
    using Value = std::variant<int, std::string>;

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    std::string GetString(const std::string& key, const std::string& fallback) const {
        auto it = values_.find(key);
        const std::string* s =
            it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
        return s ? *s : fallback;
    }
    int GetInt(const std::string& key, int fallback) const {
        auto it = values_.find(key);
        const int* i = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
        return i ? *i : fallback;
    }
    void Set(const std::string& key, Value value) { values_[key] = std::move(value); }
    void Erase(const std::string& key) { values_.erase(key); }
    void Clear() { values_.clear(); }
    const std::map<std::string, Value>& All() const { return values_; }

  private:
    std::map<std::string, Value> values_;
};

}  // namespace platform
