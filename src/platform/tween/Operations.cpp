/*
 * Keeps a table of callable actions by name on each object and runs them on request. Register adds
 * an action to the table of the owner's object, and Call finds that table and has Invoke run the
 * entries whose owner still exists.
 */
#include "platform/tween/Operations.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

Operations& Operations::Of(GameObject& object) {
    if (auto* table = object.GetComponent<Operations>())
        return *table;
    return *object.AddComponent<Operations>();
}

// An owner without an object or an empty action is ignored silently.
void Operations::Register(Component& owner, const std::string& name, Action action) {
    if (!owner.gameObject() || !action)
        return;
    Of(*owner.gameObject()).table_[name].push_back({Ref<Component>(&owner), std::move(action)});
}

bool Operations::Has(const std::string& name) const {
    auto it = table_.find(name);
    if (it == table_.end())
        return false;
    // A name can stay in the table after its owners are gone, so finding the key is not enough.
    for (const Entry& e : it->second) {
        if (e.owner)
            return true;
    }
    return false;
}

bool Operations::Invoke(const std::string& name) {
    auto it = table_.find(name);
    if (it == table_.end())
        return false;
    std::erase_if(it->second, [](const Entry& e) { return !e.owner; });
    // Copy: an operation may register more or destroy this object.
    std::vector<Entry> entries = it->second;
    bool any = false;
    // Actions registered during this loop wait for the next call. The owner is tested again
    // because an earlier action may have destroyed it.
    for (const Entry& e : entries) {
        if (!e.owner)
            continue;
        any = true;
        e.action();
    }
    return any;
}

bool Operations::Call(GameObject* object, const std::string& name) {
    if (!object || !object->IsAlive()) {
        Log::Warning("operation '" + name + "' called on an object that is gone");
        return false;
    }
    auto* table = object->GetComponent<Operations>();
    if (!table || !table->Invoke(name)) {
        Log::Warning("'" + object->name() + "' has no operation named '" + name + "'");
        return false;
    }
    return true;
}

}  // namespace platform
