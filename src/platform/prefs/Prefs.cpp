/*
 * Forwards each static call to one store held by the engine's service, so callers share state
 * without holding an object. The store begins in memory; Open, UseMemoryStore and Close swap it,
 * and the assignment destroys the old one. Nothing is cached here: the store is looked up through
 * the current engine at each use.
 */
#include "platform/prefs/Prefs.h"

#include "platform/core/Engine.h"
#include "platform/prefs/backends/PrefsStore.h"

namespace platform {
namespace {
// The run's store: in memory until a file is opened.
struct PrefsService : EngineService {
    std::unique_ptr<PrefsStore> store = MakeMemoryPrefsStore();
    bool openFailed = false;  // the game wanted a file and runs on memory
};

PrefsService& Service() {
    return Engine::Current().Service<PrefsService>();
}

std::unique_ptr<PrefsStore>& Store() {
    return Engine::Current().Service<PrefsService>().store;
}
}  // namespace

bool Prefs::Open(const std::string& path) {
    auto store = OpenSqlitePrefsStore(path);
    // Read before the move below, which leaves `store` null even when opening worked. The old
    // store stays open until that assignment.
    Service().openFailed = !store;
    Store() = store ? std::move(store) : MakeMemoryPrefsStore();
    return !Service().openFailed;
}

void Prefs::UseMemoryStore() {
    Store() = MakeMemoryPrefsStore();
    Service().openFailed = false;
}
void Prefs::Close() {
    Store() = MakeMemoryPrefsStore();
    Service().openFailed = false;
}

std::optional<PrefsRepair> Prefs::Repaired() {
    return Store()->Repaired();
}

int64_t Prefs::LostChanges() {
    return Store()->LostCommits();
}

uint64_t Prefs::Fingerprint() {
    uint64_t hash = 14695981039346656037ull;
    // Each field with its length first, so "ab","c" is not "a","bc".
    auto add = [&](const std::string& field) {
        // Bytes go in unsigned, as a negative char would flip the hash's high bits too; the
        // product wraps at 64 bits.
        for (unsigned char c : std::to_string(field.size()) + ":" + field)
            hash = (hash ^ c) * 1099511628211ull;
    };
    for (const auto& [key, value] : Store()->Values().All()) {
        add(key);
        if (const int* i = std::get_if<int>(&value)) {
            // The kind keeps int 5 apart from string "5": under key "ab" they are hashed as
            // 2:ab1:i1:5 and 2:ab1:s1:5.
            add("i");
            add(std::to_string(*i));
        } else {
            add("s");
            add(std::get<std::string>(value));
        }
    }
    return hash;
}

PrefsHealth Prefs::Health() {
    return Service().openFailed ? PrefsHealth::NotWritable : Store()->Health();
}

bool Prefs::HasKey(const std::string& key) {
    return Store()->HasKey(key);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Store()->GetString(key, fallback);
}
int Prefs::GetInt(const std::string& key, int fallback) {
    return Store()->GetInt(key, fallback);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Store()->SetString(key, value);
}
void Prefs::SetInt(const std::string& key, int value) {
    Store()->SetInt(key, value);
}
void Prefs::DeleteKey(const std::string& key) {
    Store()->DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store()->DeleteAll();
}

// Both ends of a batch look the store up anew, so it must not be swapped while a batch lives.
PrefsBatch::PrefsBatch() {
    Store()->BeginBatch();
}
PrefsBatch::~PrefsBatch() {
    Store()->EndBatch();
}

}  // namespace platform
