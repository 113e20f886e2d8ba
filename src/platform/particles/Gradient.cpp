/*
 * Sorts colour keys once at construction, then finds the neighbouring pair around a time and
 * blends it.
 */
#include "platform/particles/Gradient.h"

#include <algorithm>

namespace platform {

Gradient::Gradient(std::vector<std::pair<float, Color>> keys) : keys_(std::move(keys)) {
    // Stability keeps keys with equal times in their given order, which allows a hard step: at
    // that time the first colour shows, just after it the blend starts from the last.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty())
        return Color::white();
    if (t <= keys_.front().first)
        return keys_.front().second;
    if (t >= keys_.back().first)
        return keys_.back().second;
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (t <= keys_[i].first) {
            float span = keys_[i].first - keys_[i - 1].first;
            float f = span > 0.0f ? (t - keys_[i - 1].first) / span : 1.0f;
            return Color::Lerp(keys_[i - 1].second, keys_[i].second, f);
        }
    }
    return keys_.back().second;
}

}  // namespace platform
