#pragma once
// Base of everything that lives in a scene, and the weak reference that reads as absent once
// its object has been destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

// Whether an object still exists; outlives the object for as long as references hold it.
// Tokens come from a pool and count their holders without atomics: everything that touches
// scene objects runs on the main thread.
struct LifeToken {
    bool alive = true;
    uint32_t holders = 1;
    LifeToken* nextFree = nullptr;

    static LifeToken* Make();
    static void Drop(LifeToken* token);
};

// A counted hold on a LifeToken.
class LifeRef {
  public:
    LifeRef() = default;
    explicit LifeRef(LifeToken* adopted) : token_(adopted) {}
    LifeRef(const LifeRef& o) : token_(o.token_) {
        if (token_)
            ++token_->holders;
    }
    LifeRef(LifeRef&& o) noexcept : token_(o.token_) { o.token_ = nullptr; }
    LifeRef& operator=(LifeRef o) noexcept {
        std::swap(token_, o.token_);
        return *this;
    }
    LifeRef& operator=(std::nullptr_t) {
        LifeRef().swap(*this);
        return *this;
    }
    ~LifeRef() {
        if (token_)
            LifeToken::Drop(token_);
    }
    void swap(LifeRef& o) noexcept { std::swap(token_, o.token_); }
    LifeToken* operator->() const { return token_; }
    LifeToken* get() const { return token_; }
    explicit operator bool() const { return token_ != nullptr; }
    bool operator!() const { return token_ == nullptr; }
    // For holders that keep a std::shared_ptr: the pointer keeps this hold alive.
    operator std::shared_ptr<LifeToken>() const {  // NOLINT(google-explicit-constructor)
        if (!token_)
            return nullptr;
        return std::shared_ptr<LifeToken>(token_, [hold = *this](LifeToken*) {});
    }

  private:
    LifeToken* token_ = nullptr;
};

class Object {
  public:
    Object() : life_(LifeToken::Make()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const LifeRef& Life() const { return life_; }

  protected:
    friend class Engine;
    void MarkDestroyed() { life_->alive = false; }

  private:
    LifeRef life_;
};

// A reference to a scene object or component. It reads as nullptr once the object is destroyed,
// so "is it still there?" is a plain null check.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                    // NOLINT(google-explicit-constructor)
    Ref(T* p) : ptr_(p), life_(p ? p->Life() : LifeRef()) {}  // NOLINT(google-explicit-constructor)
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
    LifeRef life_;
};

// Destroys an object (a scene object with its children, or one component) at the end of the
// frame, or `delay` seconds of game time later.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once. The caller must not touch the object afterwards.
void DestroyImmediate(Object* object);

}  // namespace platform
