#pragma once
// The preference store, the game's only persistent state: strings and ints by key. Every set is
// written through at once, so a killed process loses nothing it had set.
//
//   Prefs::Open(path)      use the SQLite store file at `path` (else an in-memory store)
//   Prefs::SetString / GetString / SetInt / GetInt / HasKey / DeleteKey / DeleteAll
//
// A key holds one kind of value: GetInt of a key set as a string answers the default.
#include <string>

namespace platform {

struct Prefs {
    // Replaces the store in use; false (and an in-memory store) when the file cannot be opened.
    static bool Open(const std::string& path);
    static void UseMemoryStore();
    static void Close();  // back to a fresh in-memory store

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace platform
