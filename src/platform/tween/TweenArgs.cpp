/*
 * Stores named values of mixed types and reads them back with a type check. Set and Find compare
 * names through SameName, so a name has one entry whatever its case. Number, Flag and Text build
 * on Find and tell a missing value from one of the wrong type by writing to `error` only for the
 * latter.
 */
#include "platform/tween/TweenArgs.h"

#include <cctype>

namespace platform {
namespace {
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
}  // namespace

TweenArgs& TweenArgs::Set(std::string name, TweenValue value) {
    // Setting a name again replaces its value but keeps the first spelling and position.
    for (auto& [n, v] : entries_) {
        if (SameName(n, name)) {
            v = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::move(name), std::move(value));
    return *this;
}

// The pointer leads into the entry list, so a later Set that adds a name can make it invalid.
const TweenValue* TweenArgs::Find(const std::string& name) const {
    for (auto& [n, v] : entries_) {
        if (SameName(n, name))
            return &v;
    }
    return nullptr;
}

bool TweenArgs::Has(const std::string& name) const {
    return Find(name) != nullptr;
}

// Success does not clear `error`, so one string can collect from several reads. A bool is not
// taken as a number.
std::optional<float> TweenArgs::Number(const std::string& name, std::string* error) const {
    const TweenValue* v = Find(name);
    if (!v)
        return std::nullopt;
    if (auto* f = std::get_if<float>(v))
        return *f;
    if (auto* i = std::get_if<int>(v))
        return static_cast<float>(*i);
    if (auto* d = std::get_if<double>(v))
        return static_cast<float>(*d);
    if (error)
        *error = "'" + name + "' must be a number";
    return std::nullopt;
}

std::optional<bool> TweenArgs::Flag(const std::string& name, std::string* error) const {
    const TweenValue* v = Find(name);
    if (!v)
        return std::nullopt;
    if (auto* b = std::get_if<bool>(v))
        return *b;
    if (error)
        *error = "'" + name + "' must be true or false";
    return std::nullopt;
}

std::optional<std::string> TweenArgs::Text(const std::string& name, std::string* error) const {
    const TweenValue* v = Find(name);
    if (!v)
        return std::nullopt;
    if (auto* s = std::get_if<std::string>(v))
        return *s;
    if (error)
        *error = "'" + name + "' must be a text";
    return std::nullopt;
}

}  // namespace platform
