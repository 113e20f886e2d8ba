#pragma once
// The named parameters of a tween, written like a table of name/value pairs:
//
//   Tween::MoveTo(player, Tween::Hash("position", dest, "time", 1.5f, "easetype", "linear",
//                                     "oncomplete", "MoveToNextNode", "looktarget", dest));
//
// Names are matched without regard to case. A value is a number, a flag, a text, a vector, a
// transform or object, or an action.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class GameObject;
class Transform;

using TweenValue = std::variant<float, int, double, bool, std::string, Vector3, Transform*,
                                GameObject*, std::function<void()>>;

class TweenArgs {
  public:
    TweenArgs() = default;

    TweenArgs& Set(std::string name, TweenValue value);
    bool Has(const std::string& name) const;
    const TweenValue* Find(const std::string& name) const;
    const std::vector<std::pair<std::string, TweenValue>>& entries() const { return entries_; }

    // Typed reads; none when the name is missing. `error` gets a message when the value has the
    // wrong type (a number is accepted in any of its three forms).
    std::optional<float> Number(const std::string& name, std::string* error) const;
    std::optional<bool> Flag(const std::string& name, std::string* error) const;
    std::optional<std::string> Text(const std::string& name, std::string* error) const;

  private:
    std::vector<std::pair<std::string, TweenValue>> entries_;
};

namespace detail {
inline void FillTweenArgs(TweenArgs&) {}
template <class V, class... Rest>
void FillTweenArgs(TweenArgs& args, std::string name, V&& value, Rest&&... rest) {
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
        args.Set(std::move(name), std::string(value));
    else if constexpr (std::is_convertible_v<D, std::function<void()>> && !std::is_pointer_v<D> &&
                       !std::is_arithmetic_v<D>)
        args.Set(std::move(name), std::function<void()>(std::forward<V>(value)));
    else
        args.Set(std::move(name), TweenValue(std::forward<V>(value)));
    FillTweenArgs(args, std::forward<Rest>(rest)...);
}
}  // namespace detail

}  // namespace platform
