#pragma once
// What only the engine's own objects call (GameObject, Component, Scene, routines): the object
// registry, the awake queue, routine states and timers. Game code uses the public Engine.h and
// the objects' own operations; the build's include check keeps this header inside
// platform/core and platform/time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class EngineInternal {
  public:
    static GameObject* CreateObject(Engine& engine, const std::string& name, Transform* parent) {
        return engine.CreateObject(name, parent);
    }
    static void RegisterComponent(Engine& engine, Component* component) {
        engine.RegisterComponent(component);
    }
    static void QueueAwake(Engine& engine, Component* component) { engine.QueueAwake(component); }
    static void SendAwakeAndEnable(Engine& engine, Component* component) {
        engine.SendAwakeAndEnable(component);
    }
    static void DestroyLater(Engine& engine, Object* object, float delay) {
        engine.DestroyLater(object, delay);
    }
    static void DestroyNow(Engine& engine, Object* object) { engine.DestroyNow(object); }
    // creation order, dead ones left out
    static const std::vector<Component*>& LiveComponents(Engine& engine) {
        return engine.LiveComponents();
    }
    static void MoveToPersistent(Engine& engine, GameObject* root) {
        engine.MoveToPersistent(root);
    }

    static RoutineHandle StartRoutineState(Engine& engine, Component* owner,
                                           Routine::Handle handle) {
        return engine.StartRoutineState(owner, handle);
    }
    static void StopRoutine(Engine& engine, const std::shared_ptr<RoutineState>& state) {
        engine.StopRoutine(state);
    }
    static void StopRoutinesOf(Engine& engine, const Component* owner) {
        engine.StopRoutinesOf(owner);
    }
    static void AddTimer(Engine& engine, Component* owner, std::function<void()> action,
                         float delay, float interval) {
        engine.AddTimer(owner, std::move(action), delay, interval);
    }
    static void CancelTimersOf(Engine& engine, const Component* owner) {
        engine.CancelTimersOf(owner);
    }
    static bool HasTimers(const Engine& engine, const Component* owner) {
        return engine.HasTimers(owner);
    }
};

}  // namespace platform
