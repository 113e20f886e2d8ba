#pragma once
// A list of actions that a control calls in order (a button's onClick, a toggle's
// onValueChanged). Listeners added or removed during a call take effect on the next call.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class ActionList {
  public:
    using Action = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Action action) {
        listeners_.push_back({nextId_, std::move(action)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> copy = listeners_;
        for (const Entry& e : copy) {
            if (e.action)
                e.action(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Action action;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace platform
