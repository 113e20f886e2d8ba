#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
  public:
    // Creates an active object under `parent` (or at the root of the active scene).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        SetTypeSlot(raw, TypeSlotOf<T>());
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get()); t && t->IsAlive())
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get()); t && t->IsAlive())
                out.push_back(t);
        }
        return out;
    }

    // The component as a T, or null: what dynamic_cast says, without its walk through the
    // class names on every call. The answer for each component class is worked out once (with
    // dynamic_cast) and kept by the class's slot.
    template <class T>
    static T* As(Component* c);
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // finds over the loaded scenes (active objects only, as a player would see them)
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;
    GameObject();
    ~GameObject() override;

    void Attach(std::unique_ptr<Component> component);
    // Every component class gets a small number, its slot, when it is first made.
    static uint32_t NewTypeSlot();
    template <class T>
    static uint32_t TypeSlotOf() {
        static const uint32_t slot = NewTypeSlot();
        return slot;
    }
    static void SetTypeSlot(Component* c, uint32_t slot);
    static uint32_t TypeSlot(const Component* c);
    void RefreshActiveInHierarchy();  // after SetActive or a parent change
    static std::vector<Component*> AllLiveComponents(bool includeInactive);
    int ChildCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // for roots; children take their root's scene
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

namespace platform {

template <class T>
T* GameObject::As(Component* c) {
    constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();
    uint32_t slot = TypeSlot(c);
    if (slot == 0)
        return dynamic_cast<T*>(c);
    // A class's T part sits at the same offset in every object of that class.
    thread_local std::vector<std::ptrdiff_t> offsets;
    if (slot >= offsets.size())
        offsets.resize(slot + 16, kUnknown);
    std::ptrdiff_t& offset = offsets[slot];
    if (offset == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        return t;
    }
    if (offset == kNotA)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        if (T* t = ChildObject(i)->template GetComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_)
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        auto more = ChildObject(i)->template GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject()) {
        if (T* c = g->template GetComponent<T>())
            return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (Component* c : AllLiveComponents(includeInactive)) {
        if (auto* t = As<T>(c))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : AllLiveComponents(includeInactive)) {
        if (auto* t = As<T>(c))
            out.push_back(t);
    }
    return out;
}

}  // namespace platform

// Most users of a scene object also move it.
#include "platform/core/Transform.h"
