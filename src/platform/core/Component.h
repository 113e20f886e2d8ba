#pragma once
// A behaviour attached to a scene object. The engine calls its hooks:
//   Awake      once, when the component first exists on an active object
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (a new scene's components all start before any update)
//   Update     every frame
//   LateUpdate every frame, after every Update
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it or its object is destroyed
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // routines: run on the engine's schedule and stop when this object is destroyed or
    // deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // timers on game time
    void Invoke(std::function<void()> action, float delay);
    void InvokeRepeating(std::function<void()> action, float delay, float interval);
    void CancelInvoke();
    bool IsInvoking() const;

  protected:
    friend class Engine;
    friend class GameObject;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that they did nothing, so the engine stops calling them: a scene of
    // thousands of voxels without updates then costs nothing per frame.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // OnEnable was called and OnDisable has not followed
    bool registered_ = false;  // in the engine's list of updated components
    bool noUpdate_ = false;    // Update is the default one (the engine notes it in its list)
    bool noLateUpdate_ = false;
    uint32_t typeSlot_ = 0;  // its class's slot (GameObject::As); 0 until it is attached
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

inline uint32_t GameObject::TypeSlot(const Component* c) {
    return c->typeSlot_;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->template GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->template GetComponentInParent<T>();
}

}  // namespace platform
