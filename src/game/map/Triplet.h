/*
 * Holds three values of independent types, with accessors to read, modify in place or replace each
 * one. Values are taken by copy and moved in, so a temporary can be handed over cheaply.
 */
#pragma once
// Three values together; a graph edge travels as (from, to, weight).
#include <utility>

namespace game {

template <class A, class B, class C>
class Triplet {
  public:
    Triplet() = default;
    Triplet(A first, B second, C third)
        : first(std::move(first)), second(std::move(second)), third(std::move(third)) {}

    const A& First() const { return first; }
    A& First() { return first; }
    void First(A value) { first = std::move(value); }
    const B& Second() const { return second; }
    B& Second() { return second; }
    void Second(B value) { second = std::move(value); }
    const C& Third() const { return third; }
    C& Third() { return third; }
    void Third(C value) { third = std::move(value); }

    bool operator==(const Triplet&) const = default;

  private:
    // The braces make a default triplet of numbers start at zeros instead of indeterminate values.
    A first{};
    B second{};
    C third{};
};

}  // namespace game
