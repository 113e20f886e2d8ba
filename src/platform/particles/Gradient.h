#pragma once
// Colour keys over 0..1 (alpha included), blended linearly between keys and held beyond the
// first and last.
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

class Gradient {
  public:
    Gradient() = default;
    // Keys are (time, colour); sorted here.
    explicit Gradient(std::vector<std::pair<float, Color>> keys);
    static Gradient Constant(Color c) { return Gradient({{0.0f, c}}); }

    Color Evaluate(float t) const;
    const std::vector<std::pair<float, Color>>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<std::pair<float, Color>> keys_;
};

}  // namespace platform
