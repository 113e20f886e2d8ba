/*
 * Holds preferences in one PrefsValues object and nowhere else, so they are gone when the store is
 * destroyed. Reads and changes go straight to it; batches, health and repair answers are left to
 * the base class.
 */
#include "platform/prefs/backends/PrefsStore.h"
#include "platform/prefs/backends/PrefsValues.h"

namespace platform {
namespace {
class MemoryPrefsStore : public PrefsStore {
  public:
    bool HasKey(const std::string& key) override { return values_.Has(key); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return values_.GetString(key, fallback);
    }
    int GetInt(const std::string& key, int fallback) override {
        return values_.GetInt(key, fallback);
    }
    // Changes answer true as no write can be refused here; the SQLite store answers false when one
    // stays pending.
    bool SetString(const std::string& key, const std::string& value) override {
        values_.Set(key, value);
        return true;
    }
    bool SetInt(const std::string& key, int value) override {
        values_.Set(key, value);
        return true;
    }
    bool DeleteKey(const std::string& key) override {
        values_.Erase(key);
        return true;
    }
    bool DeleteAll() override {
        values_.Clear();
        return true;
    }

    const PrefsValues& Values() const override { return values_; }

  private:
    PrefsValues values_;
};
}  // namespace

std::unique_ptr<PrefsStore> MakeMemoryPrefsStore() {
    return std::make_unique<MemoryPrefsStore>();
}

}  // namespace platform
