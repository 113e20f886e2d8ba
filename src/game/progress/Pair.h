#pragma once
// The game's two-value holder: a level's solution choices (treasure template and picture), for one.
#include <utility>

namespace game {

template <class A, class B>
class Pair {
  public:
    Pair() = default;
    Pair(A first, B second) : first(std::move(first)), second(std::move(second)) {}

    const A& First() const { return first; }
    A& First() { return first; }
    void First(A value) { first = std::move(value); }
    const B& Second() const { return second; }
    B& Second() { return second; }
    void Second(B value) { second = std::move(value); }

    bool operator==(const Pair&) const = default;

  private:
    A first{};
    B second{};
};

}  // namespace game
