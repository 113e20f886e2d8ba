/*
 * Keeps preferences in a map for as long as the store object lives, with no file behind it. Each
 * value carries its kind, and the getters answer the fallback both for a missing key and for a
 * value of the other kind. Batches change nothing, since the inherited begin and end are empty.
 */
#include <map>
#include <variant>

#include "platform/prefs/Prefs.h"

namespace platform {
namespace {
class MemoryPrefsStore : public PrefsStore {
  public:
    bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        auto it = values_.find(key);
        if (it == values_.end())
            return fallback;
        const std::string* s = std::get_if<std::string>(&it->second);
        return s ? *s : fallback;
    }
    int GetInt(const std::string& key, int fallback) override {
        auto it = values_.find(key);
        if (it == values_.end())
            return fallback;
        const int* i = std::get_if<int>(&it->second);
        return i ? *i : fallback;
    }
    bool SetString(const std::string& key, const std::string& value) override {
        // Replaces the kind along with the value: after SetInt("a", 1) and SetString("a", "x"),
        // GetInt("a", 5) answers 5.
        values_[key] = value;
        return true;
    }
    bool SetInt(const std::string& key, int value) override {
        values_[key] = value;
        return true;
    }
    bool DeleteKey(const std::string& key) override {
        values_.erase(key);
        return true;
    }
    bool DeleteAll() override {
        values_.clear();
        return true;
    }

  private:
    std::map<std::string, std::variant<int, std::string>> values_;
};
}  // namespace

std::unique_ptr<PrefsStore> MakeMemoryPrefsStore() {
    return std::make_unique<MemoryPrefsStore>();
}

}  // namespace platform
