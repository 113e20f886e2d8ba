#pragma once
// Named operations of a scene object: components register the operations that tweens, animation
// events and timelines call by name ("MoveToNextNode", "OnRewardAnimationFinished"). One table
// per object, added on first use; an operation goes away with the component that registered it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Operations : public Component {
  public:
    using Action = std::function<void()>;

    // The object's table, added when it has none.
    static Operations& Of(GameObject& object);
    // Registers `action` under `name` on the owner's object; it is dropped once the owner is
    // destroyed. Several components may register the same name: a call runs them all in the
    // order they were registered.
    static void Register(Component& owner, const std::string& name, Action action);
    // Runs the operations named `name` on the object (exact, case-sensitive names). False, with
    // a warning in the log, when the object is absent or has no such operation.
    static bool Call(GameObject* object, const std::string& name);

    bool Has(const std::string& name) const;
    bool Invoke(const std::string& name);

  private:
    struct Entry {
        Ref<Component> owner;
        Action action;
    };
    std::map<std::string, std::vector<Entry>> table_;
};

}  // namespace platform
