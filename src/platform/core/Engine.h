#pragma once
// The engine: owns the loaded scenes and their objects, the frame loop and its clock, the
// routine and timer schedules and the per-engine services of the other modules. One engine
// exists at a time (the program's, or a test's); the static entry points (Time, Input,
// GameObject::Find, Physics...) reach it through Engine::Current().
//
// One frame (Step):
//   clock -> time; Input phase hooks (input devices, journals); Start of new components;
//   Update; routines and timers; LateUpdate; Render hooks; end-of-frame routines;
//   EndOfFrame hooks; deferred destroys; a pending scene load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/Routine.h"

namespace platform {

class Component;
class GameObject;
class Object;
class Transform;

enum class FramePhase { Input, BeforeUpdate, AfterUpdate, AfterLateUpdate, Render, EndOfFrame };

// Base of the per-engine services (physics world, resource cache, UI event system...).
class EngineService {
  public:
    virtual ~EngineService() = default;
};

class Engine {
  public:
    // The clock defaults to a fixed step of 1/60 s.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // frame loop
    void Step();
    void RunFrames(int frames);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    using Hook = std::function<void()>;
    int AddFrameHook(FramePhase phase, Hook hook);
    void RemoveFrameHook(int id);

    // A service lives as long as this engine: made on first use, torn down with it (after the
    // scenes' objects, the last made first). Everything a run keeps beyond its objects (the
    // preference store, the screen, resources, the random generator, the singletons' places...)
    // is a service, so a new engine starts a new run.
    template <class T>
    T& Service() {
        const size_t slot = ServiceSlot<T>();
        if (slot < services_.size() && services_[slot])
            return static_cast<T&>(*services_[slot]);
        auto made = std::make_unique<T>();
        T& service = *made;
        if (slot >= services_.size())
            services_.resize(slot + 1);
        services_[slot] = std::move(made);
        serviceOrder_.push_back(slot);
        return service;
    }
    // The service if it was made, else null.
    template <class T>
    T* FindService() {
        const size_t slot = ServiceSlot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
    }

    // time
    struct TimeState {
        double time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
        float timeScale = 1.0f;
        int frameCount = 0;
    };
    TimeState& time() { return time_; }

    // Awake and OnEnable of components built inside a construction scope wait until the
    // outermost scope ends, so a builder can wire fields before the hooks read them.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // scenes
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return persistent_; }
    // `keepActive`: the active scene is kept, inactive, under the new one (see SceneManager).
    bool RequestSceneLoad(const std::string& name, bool keepActive = false);
    bool RequestReturnToKeptScene();
    void RequestDropKeptScene();
    const Scene* keptScene() const { return kept_.get(); }
    // The active scene and the scene of kept objects; a scene kept under another is not loaded.
    std::vector<Scene*> LoadedScenes();

    // routines
    RoutineHandle StartRoutine(Component* owner, Routine routine);

  private:
    // The object registry, the awake queue, routine states and timers are reached by the
    // engine's own objects through EngineInternal.h.
    friend class EngineInternal;

    GameObject* CreateObject(const std::string& name, Transform* parent);
    void RegisterComponent(Component* component);
    void DestroyLater(Object* object, float delay);
    void DestroyNow(Object* object);
    const std::vector<Component*>& LiveComponents();  // creation order, dead ones left out
    void QueueAwake(Component* component);
    void SendAwakeAndEnable(Component* component);
    void MoveToPersistent(GameObject* root);
    RoutineHandle StartRoutineState(Component* owner, Routine::Handle handle);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutinesOf(const Component* owner);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& state);
    void AddTimer(Component* owner, std::function<void()> action, float delay, float interval);
    void CancelTimersOf(const Component* owner);
    bool HasTimers(const Component* owner) const;

    static size_t NextServiceSlot();
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }

    struct Entry {
        Component* component;
        LifeRef life;
    };
    struct DelayedDestroy {
        Object* object;
        LifeRef life;
        double due;
    };
    struct Timer {
        LifeRef owner;
        const Component* ownerComponent;
        std::function<void()> action;
        double due;
        double interval;  // < 0: once
        bool cancelled = false;
    };

    void AdvanceTime();
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunRoutines(bool endOfFrame);
    void RunTimers();
    void ProcessDestroys();
    void LoadPendingScene();
    void DestroyRoots(Scene& scene);
    void DestroyTree(GameObject* object);
    void FreeGraveyard();
    void CompactRegistry();
    template <class Call>
    void CallEach(std::vector<Entry>& list, bool Component::*noCall, Call call);

    std::unique_ptr<Clock> clock_;
    double clockOrigin_ = 0.0;
    double lastClock_ = 0.0;
    TimeState time_;
    bool quitRequested_ = false;

    std::map<int, std::pair<FramePhase, Hook>> hooks_;
    int nextHookId_ = 1;
    std::vector<int> hookIds_;  // RunHooks' list, kept for its storage

    std::vector<Entry> components_;
    size_t deadComponents_ = 0;
    // The components whose Update / LateUpdate may be their own, in the order they came. One
    // that turns out to have the default one (most: voxels, transforms, colliders) leaves the
    // list, so the frame loops pass only the rest.
    std::vector<Entry> updaters_, lateUpdaters_;
    std::vector<Entry> pendingStart_;
    std::vector<Entry> pendingAwake_;
    int constructionDepth_ = 0;
    std::vector<Component*> liveScratch_;

    std::vector<std::pair<Object*, LifeRef>> destroyAtEnd_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> graveyard_;
    std::vector<Transform*> gapsInParents_;
    std::vector<Scene*> gapsInScenes_;
    std::vector<GameObject*> scratchTree_, scratchStack_;
    std::vector<Component*> scratchComponents_;

    Scene persistent_;
    std::unique_ptr<Scene> activeScene_;
    std::string pendingScene_;
    enum class PendingLoad { None, Replace, KeepActive, ReturnToKept };
    PendingLoad pendingLoad_ = PendingLoad::None;
    bool dropKept_ = false;
    // the scene kept under the active one, and which of its roots were active when it was kept
    std::unique_ptr<Scene> kept_;
    std::vector<std::pair<GameObject*, LifeRef>> keptActiveRoots_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Timer> timers_;

    std::vector<std::unique_ptr<EngineService>> services_;  // by service slot
    std::vector<size_t> serviceOrder_;                      // slots in the order they were made

    static Engine* current_;
};

// RAII form of BeginConstruction / EndConstruction.
class ConstructionScope {
  public:
    ConstructionScope() { Engine::Current().BeginConstruction(); }
    ~ConstructionScope() { Engine::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace platform
