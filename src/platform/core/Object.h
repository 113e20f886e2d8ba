#pragma once
// Base of everything that lives in a scene, and the weak reference that reads as absent once
// its object has been destroyed.
#include <cstddef>
#include <memory>

namespace platform {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    friend class Engine;
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

// A reference to a scene object or component. It reads as nullptr once the object is destroyed,
// so "is it still there?" is a plain null check.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

// Destroys an object (a scene object with its children, or one component) at the end of the
// frame, or `delay` seconds of game time later.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once. The caller must not touch the object afterwards.
void DestroyImmediate(Object* object);

}  // namespace platform
