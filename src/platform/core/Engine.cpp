#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/EngineInternal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace platform {

Engine* Engine::current_ = nullptr;

namespace {

// Walks `list` in place, keeping the entries for which `visit(index)` answers true in their
// order. A visit may append entries (so it indexes the list afresh); those are not visited and
// stay after the kept ones, in their order.
template <class T, class Visit>
void SweepInPlace(std::vector<T>& list, Visit visit) {
    size_t kept = 0;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (!visit(i))
            continue;
        if (kept != i)
            list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(n));
}

// Game-time comparisons forgive the rounding of summed frame times.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<FixedStepClock>(1.0 / 60.0)) {
    if (current_) {
        std::fprintf(stderr, "rubblex: two engines at once\n");
        std::abort();
    }
    current_ = this;
    persistent_.name_ = "DontDestroyOnLoad";
    persistent_.loaded_ = true;
    activeScene_ = std::make_unique<Scene>();
    activeScene_->loaded_ = true;
    // Engine time counts from this reading, so a clock that already stands at 500 s still starts
    // the run near 0.
    clockOrigin_ = clock_->Now();
}

Engine::~Engine() {
    if (kept_)
        DestroyRoots(*kept_);
    for (Scene* scene : LoadedScenes()) {
        std::vector<GameObject*> roots = scene->roots();
        for (GameObject* root : roots)
            DestroyNow(root);
    }
    FreeGraveyard();
    for (auto& st : routines_)
        StopRoutine(st);
    routines_.clear();
    timers_.clear();
    // The last made goes first; a service's teardown may still reach another one (or make one
    // again, which then goes too).
    while (!serviceOrder_.empty()) {
        const size_t slot = serviceOrder_.back();
        serviceOrder_.pop_back();
        std::unique_ptr<EngineService> gone = std::move(services_[slot]);
        gone.reset();
    }
    current_ = nullptr;
}

size_t Engine::NextServiceSlot() {
    // The counter is shared by the whole process, so a service type keeps its slot number across
    // engines and a later engine may have empty slots in services_.
    static size_t next = 0;
    return next++;
}

Engine& Engine::Current() {
    if (!current_) {
        std::fprintf(stderr, "rubblex: the engine is used before it exists\n");
        std::abort();
    }
    return *current_;
}

Engine* Engine::CurrentOrNull() {
    return current_;
}

// frame loop

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i)
        Step();
}

void Engine::Step() {
    AdvanceTime();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::BeforeUpdate);
    RunStarts();
    CallEach(updaters_, &Component::noUpdate_, [](Component* c) { c->Update(); });
    RunHooks(FramePhase::AfterUpdate);
    RunRoutines(false);
    RunTimers();
    CallEach(lateUpdaters_, &Component::noLateUpdate_, [](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Render);
    RunRoutines(true);
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    LoadPendingScene();
    CompactRegistry();
}

void Engine::AdvanceTime() {
    double now = clock_->Now() - clockOrigin_;
    // A clock that steps back gives a delta of 0, not a negative one.
    double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.unscaledTime = now;
    time_.unscaledDeltaTime = real;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 0.5, a 2 s stall
    // advances game time by 0.05 s. Unscaled time still gets the full 2 s.
    time_.deltaTime = std::min(real, static_cast<double>(Time::maximumDeltaTime)) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

int Engine::AddFrameHook(FramePhase phase, Hook hook) {
    // Ids only grow and the map iterates by id, so the hooks of a phase run in the order they were
    // added.
    hooks_[nextHookId_] = {phase, std::move(hook)};
    return nextHookId_++;
}

void Engine::RemoveFrameHook(int id) {
    hooks_.erase(id);
}

void Engine::RunHooks(FramePhase phase) {
    // The list of ids is kept between frames (a hook that runs a frame itself gets a new one).
    std::vector<int> ids;
    ids.swap(hookIds_);
    ids.clear();
    for (auto& [id, entry] : hooks_) {
        if (entry.first == phase)
            ids.push_back(id);
    }
    for (int id : ids) {
        // Each id is looked up again because an earlier hook may have removed it. Hooks added
        // during the phase are not in the list and wait for its next run.
        auto it = hooks_.find(id);
        if (it != hooks_.end()) {
            Hook hook = it->second.second;  // the hook may remove itself
            hook();
        }
    }
    ids.swap(hookIds_);
}

void Engine::RunStarts() {
    // What waits (inactive, mostly) stays where it is without being copied. A Start may add
    // components; they wait for the next pass, after the others.
    SweepInPlace(pendingStart_, [this](size_t i) {
        Component* c = pendingStart_[i].component;
        if (!pendingStart_[i].life->alive || c->started_)
            return false;
        if (!c->awoken_ || !c->isActiveAndEnabled())
            return true;
        c->started_ = true;
        c->Start();
        return false;
    });
}

// objects

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    auto* go = new GameObject();
    go->name_ = name;
    go->components_.reserve(4);
    auto transform = std::make_unique<Transform>();
    transform->typeSlot_ = GameObject::TypeSlotOf<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    go->components_.push_back(std::move(transform));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // A child takes over its parent's active state at creation, so hooks are held back under
        // an inactive parent.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        activeScene_->roots_.push_back(go);
        go->scene_ = activeScene_.get();
    }
    go->transform_->MarkChanged();
    return go;
}

// Calls each started, enabled and active component of `list`; those gone, and those whose call
// turned out to be the default one (`noCall`), leave the list. Components added by the calls
// are not called in this pass and stay after the others, in their order.
template <class Call>
void Engine::CallEach(std::vector<Entry>& list, bool Component::*noCall, Call call) {
    SweepInPlace(list, [&](size_t i) {
        // The token outlives the component; the entry keeps it.
        Component* c = list[i].component;
        if (!list[i].life->alive)
            return false;
        if (!c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy())
            return true;
        call(c);
        return list[i].life->alive && !(c->*noCall);
    });
}

void Engine::RegisterComponent(Component* component) {
    components_.push_back({component, component->Life()});
    updaters_.push_back({component, component->Life()});
    lateUpdaters_.push_back({component, component->Life()});
    pendingStart_.push_back({component, component->Life()});
    component->registered_ = true;
}

const std::vector<Component*>& Engine::LiveComponents() {
    liveScratch_.clear();
    for (auto& e : components_) {
        if (e.life->alive)
            liveScratch_.push_back(e.component);
    }
    return liveScratch_;
}

void Engine::QueueAwake(Component* component) {
    pendingAwake_.push_back({component, component->Life()});
}

void Engine::SendAwakeAndEnable(Component* c) {
    if (!c->IsAlive() || !c->gameObject_->activeInHierarchy())
        return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is checked again because Awake may have destroyed, disabled or deactivated the
    // component.
    if (c->IsAlive() && c->enabled_ && !c->enableSent_ && c->gameObject_->activeInHierarchy()) {
        c->enableSent_ = true;
        c->OnEnable();
    }
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0)
        return;
    std::vector<Entry> pending;
    pending.swap(pendingAwake_);
    for (Entry& e : pending) {
        if (e.life->alive)
            SendAwakeAndEnable(e.component);
    }
    // The list gets its room back, so that building objects one after the other does not grow
    // it again each time (what an Awake built has been woken by now).
    if (pendingAwake_.empty()) {
        pending.clear();
        pendingAwake_.swap(pending);
    }
}

void Engine::DestroyLater(Object* object, float delay) {
    if (!object || !object->IsAlive())
        return;
    if (delay <= 0.0f)
        destroyAtEnd_.emplace_back(object, object->Life());
    else
        delayedDestroys_.push_back({object, object->Life(), time_.time + delay});
}

void Engine::ProcessDestroys() {
    for (auto& d : delayedDestroys_) {
        if (d.life->alive && time_.time + kTimeEpsilon >= d.due) {
            destroyAtEnd_.emplace_back(d.object, d.life);
            // Dropping the token marks this entry as handed over, and the erase below removes it.
            d.life = LifeRef();
        }
    }
    std::erase_if(delayedDestroys_,
                  [](const DelayedDestroy& d) { return !d.life || !d.life->alive; });
    // OnDestroy hooks may destroy more; those go in the same frame.
    for (int round = 0; round < 16 && !destroyAtEnd_.empty(); ++round) {
        auto list = std::move(destroyAtEnd_);
        destroyAtEnd_.clear();
        for (auto& [object, life] : list) {
            if (life->alive)
                DestroyNow(object);
        }
    }
    FreeGraveyard();
}

void Engine::DestroyTree(GameObject* go) {
    // OnDisable over the whole tree first, then OnDestroy, then the objects go away.
    // Scratch lists kept between calls: destroying many objects a frame allocates nothing here.
    std::vector<GameObject*> tree = std::move(scratchTree_);
    // Moving the scratch lists out lets a hook that destroys another tree enter this function
    // again with lists of its own.
    std::vector<GameObject*> stack = std::move(scratchStack_);
    std::vector<Component*> all = std::move(scratchComponents_);
    tree.clear();
    stack.clear();
    all.clear();
    stack.push_back(go);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        g->transform_->CompactChildren();
        // Children are pushed in reverse so they pop in order: a root with children A and B gives
        // root, A, A's descendants, then B.
        for (auto it = g->transform_->children_.rbegin(); it != g->transform_->children_.rend();
             ++it)
            stack.push_back((*it)->gameObject());
    }
    for (GameObject* g : tree) {
        for (auto& c : g->components_)
            all.push_back(c.get());
    }
    for (Component* c : all) {
        if (c->IsAlive() && c->enableSent_) {
            c->enableSent_ = false;
            c->OnDisable();
        }
    }
    for (Component* c : all) {
        if (c->IsAlive() && c->awoken_)
            c->OnDestroy();
    }
    for (Component* c : all) {
        if (!c->IsAlive())
            continue;
        c->MarkDestroyed();
        if (c->registered_)
            ++deadComponents_;
        StopRoutinesOf(c);
    }
    for (GameObject* g : tree)
        g->MarkDestroyed();
    // The dead tree stays in memory until its parent's (or scene's) list has dropped it.
    Transform* t = go->transform_;
    if (t->parent_) {
        t->parent_->MarkChildGone();
        gapsInParents_.push_back(t->parent_);
    } else if (go->scene_) {
        go->scene_->MarkRootGone();
        gapsInScenes_.push_back(go->scene_);
    }
    // Children first, so no object outlives its parent.
    graveyard_.insert(graveyard_.end(), tree.rbegin(), tree.rend());
    scratchTree_ = std::move(tree);
    scratchStack_ = std::move(stack);
    scratchComponents_ = std::move(all);
    // The memory goes at the end of the frame: the object already reads as absent, and many
    // objects destroyed at once cost one pass over their parent's children instead of one each.
}

void Engine::FreeGraveyard() {
    // The lists are compacted before anything is deleted, because a recorded parent may itself be
    // in the graveyard and child lists must not keep freed pointers.
    for (Transform* parent : gapsInParents_)
        parent->CompactChildren();
    for (Scene* scene : gapsInScenes_)
        scene->Compact();
    gapsInParents_.clear();
    gapsInScenes_.clear();
    std::vector<GameObject*> dead;
    dead.swap(graveyard_);
    for (GameObject* g : dead)
        delete g;
}

void Engine::DestroyNow(Object* object) {
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c)
        return;
    if (GameObject::As<Transform>(c)) {
        Log::Error("Destroy: a transform goes with its object; destroying '" + c->name() + "'");
        DestroyTree(c->gameObject());
        return;
    }
    if (c->enableSent_) {
        c->enableSent_ = false;
        c->OnDisable();
    }
    if (c->IsAlive() && c->awoken_)
        c->OnDestroy();
    // Either hook may have destroyed this component or its whole object, and then the bookkeeping
    // below has already been done.
    if (!c->IsAlive())
        return;
    c->MarkDestroyed();
    if (c->registered_)
        ++deadComponents_;
    StopRoutinesOf(c);
    CancelTimersOf(c);
    auto& list = c->gameObject_->components_;
    // Erasing the owning pointer frees the component right away, unlike a tree, which waits in the
    // graveyard. Its registry entry stays until CompactRegistry and is recognised as dead by its
    // token.
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::CompactRegistry() {
    std::erase_if(routines_,
                  [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner->alive; });
    // The count of dead components spares a full pass over the registry on frames where none died.
    if (deadComponents_ == 0)
        return;
    std::erase_if(components_, [](const Entry& e) { return !e.life->alive; });
    deadComponents_ = 0;
}

// timers

void Engine::AddTimer(Component* owner, std::function<void()> action, float delay, float interval) {
    // A negative delay counts as 0, so a timer added during Update fires later in the same frame.
    timers_.push_back({owner->Life(), owner, std::move(action), time_.time + std::max(0.0f, delay),
                       static_cast<double>(interval)});
}

void Engine::CancelTimersOf(const Component* owner) {
    for (auto& t : timers_) {
        if (t.ownerComponent == owner)
            t.cancelled = true;
    }
}

bool Engine::HasTimers(const Component* owner) const {
    return std::any_of(timers_.begin(), timers_.end(), [owner](const Timer& t) {
        return t.ownerComponent == owner && !t.cancelled && t.owner->alive;
    });
}

// A timer fires at most once a frame, so an interval of 0 means every frame.
void Engine::RunTimers() {
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        if (timers_[i].cancelled || !timers_[i].owner->alive)
            continue;
        // Sixty steps of 1/60 s may add up to slightly less than 1; the tolerance lets a timer due
        // at 1.0 fire on that frame, not one later.
        if (time_.time + kTimeEpsilon < timers_[i].due)
            continue;
        std::function<void()> action = timers_[i].action;
        // The timer is settled before its action runs, so IsInvoking does not count a one-shot
        // from inside its own action. A repeating timer moves on from its due time, not from now:
        // due at 1.0 with interval 0.2 and run at 1.5, it is next due at 1.2 and catches up by one
        // firing a frame.
        if (timers_[i].interval < 0.0)
            timers_[i].cancelled = true;
        else
            timers_[i].due =
                timers_[i].interval > 0.0 ? timers_[i].due + timers_[i].interval : time_.time;
        action();  // may add timers: timers_ can move, so nothing is held across this call
    }
}

}  // namespace platform

namespace platform {

void Destroy(Object* object, float delay) {
    // Null is ignored before the engine is looked up, so destroying nothing works even when no
    // engine exists.
    if (object)
        EngineInternal::DestroyLater(Engine::Current(), object, delay);
}

void DestroyImmediate(Object* object) {
    if (object)
        EngineInternal::DestroyNow(Engine::Current(), object);
}

}  // namespace platform
