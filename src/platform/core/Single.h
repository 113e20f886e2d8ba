#pragma once
// The one live object of a kind in the current run: what a class's `Instance()` answers.
// The place belongs to the run's engine (a service), so a new engine starts with it empty and
// nothing has to clear it by hand; it reads null again once its object is destroyed.
//
//   Instance()   return Single<T>::Get();
//   Awake()      if (!Single<T>::Claim(this)) { Destroy(this); return; }   // a later copy goes
//   OnDestroy()  Single<T>::Release(this);
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

template <class T>
class Single {
  public:
    // The live one; null when there is none (or no engine).
    static T* Get() {
        Engine* engine = Engine::CurrentOrNull();
        if (!engine)
            return nullptr;
        Place* place = engine->FindService<Place>();
        return place ? place->holder.Get() : nullptr;
    }
    // Takes the place for `self`; false when another live object holds it.
    static bool Claim(T* self) {
        Ref<T>& holder = Engine::Current().Service<Place>().holder;
        if (holder && holder.Get() != self)
            return false;
        holder = self;
        return true;
    }
    // Gives the place up if `self` holds it; true when it did.
    static bool Release(const T* self) {
        Engine* engine = Engine::CurrentOrNull();
        Place* place = engine ? engine->FindService<Place>() : nullptr;
        if (!place || place->holder.Get() != self)
            return false;
        place->holder = nullptr;
        return true;
    }

  private:
    struct Place : EngineService {
        Ref<T> holder;
    };
};

}  // namespace platform
