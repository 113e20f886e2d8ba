/*
 * Ties a scene object to the engine: creation, activation, component hooks and the searches over
 * loaded scenes. Attach hands a new component to the engine and wakes it at once, queues it while
 * a construction scope is open, or leaves it asleep if the object is inactive.
 * RefreshActiveInHierarchy later wakes those sleepers, and carries each change of the cached
 * active flag down the tree. The name and tag searches rely on that flag to skip whole inactive
 * subtrees.
 */
#include "platform/core/GameObject.h"

#include <atomic>
#include <sstream>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternal.h"
#include "platform/core/Transform.h"

namespace platform {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return EngineInternal::CreateObject(Engine::Current(), name, parent);
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject()->scene_;
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}
GameObject* GameObject::ChildObject(int index) const {
    return transform_->GetChild(index)->gameObject();
}
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

// Counting starts at 1 because As reads slot 0 as "none assigned" and falls back to dynamic_cast.
// The counter is atomic, so two classes first made on different threads still get different slots.
uint32_t GameObject::NewTypeSlot() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

// AddComponent calls this before Attach, so the As<Transform> test there already finds the slot
// set.
void GameObject::SetTypeSlot(Component* c, uint32_t slot) {
    c->typeSlot_ = slot;
}

// Takes ownership. The component is in the list with its gameObject_ set before any hook can run,
// so an Awake may use its object and find itself through GetComponent.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (As<Transform>(c))
        return;  // transforms have no hooks
    Engine& engine = Engine::Current();
    EngineInternal::RegisterComponent(engine, c);
    if (!activeInHierarchy_)
        return;  // wakes when first activated
    if (engine.constructing())
        EngineInternal::QueueAwake(engine, c);
    else
        EngineInternal::SendAwakeAndEnable(engine, c);
}

// The flag is this object's own setting and its parent's cached flag together. With an inactive
// parent, SetActive(true) on a child gives true && false = false, which equals the cached value,
// so no hook runs. Stopping there is sound because the objects below depend on this one only
// through that flag.
void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_)
        return;
    // Stored before the hooks run, so they read the new state and the children below compute
    // theirs from it.
    activeInHierarchy_ = now;
    Engine& engine = Engine::Current();
    // Copy: a hook may add components.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (auto& c : components_)
        list.push_back(c.get());
    for (Component* c : list) {
        // A hook of an earlier component may have destroyed this one since the list was taken.
        if (!c->IsAlive() || As<Transform>(c))
            continue;
        if (now) {
            if (engine.constructing())
                EngineInternal::QueueAwake(engine, c);
            else
                EngineInternal::SendAwakeAndEnable(engine, c);
        } else {
            // A component whose enableSent_ is not set gets no OnDisable. Clearing the flag before
            // the call keeps a nested deactivation inside the hook from sending a second one.
            if (c->enableSent_) {
                c->enableSent_ = false;
                c->OnDisable();
            }
            // Routines end here and reactivation does not restart them; timers are left alone.
            EngineInternal::StopRoutinesOf(engine, c);
        }
    }
    // The loop below dereferences each entry, so the list is compacted first. It then walks a
    // copy, because a child's hooks may change the hierarchy.
    transform_->CompactChildren();
    std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        if (child->IsAlive())
            child->gameObject()->RefreshActiveInHierarchy();
    }
}

std::vector<Component*> GameObject::AllLiveComponents(bool includeInactive) {
    std::vector<Component*> out;
    Engine& engine = Engine::Current();
    // A scene kept under the active one is out of every search; its objects are all inactive.
    const Scene* kept = engine.keptScene();
    for (Component* c : EngineInternal::LiveComponents(engine)) {
        // The climb to the root in scene() is paid only for inactive objects, and only while a
        // scene is kept.
        if (c->gameObject()->activeInHierarchy() ||
            (includeInactive && (!kept || c->gameObject()->scene() != kept)))
            out.push_back(c);
    }
    return out;
}

namespace {
// Tests an object before its children, so an outer match wins over a nested one.
template <class Pred>
GameObject* FindDepthFirst(GameObject* go, const Pred& pred) {
    if (!go->activeInHierarchy())
        return nullptr;
    if (pred(go))
        return go;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (GameObject* hit = FindDepthFirst(t->GetChild(i)->gameObject(), pred))
            return hit;
    }
    return nullptr;
}

// Unlike FindDepthFirst, goes on below a match, so a Parent nested inside another Parent is
// collected too.
template <class Pred>
void CollectDepthFirst(GameObject* go, const Pred& pred, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy())
        return;
    if (pred(go))
        out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectDepthFirst(t->GetChild(i)->gameObject(), pred, out);
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    Engine& engine = Engine::Current();
    if (name.find('/') == std::string::npos) {
        for (Scene* s : engine.LoadedScenes()) {
            for (GameObject* root : s->GetRootGameObjects()) {
                if (GameObject* hit =
                        FindDepthFirst(root, [&](GameObject* g) { return g->name() == name; }))
                    return hit;
            }
        }
        return nullptr;
    }
    // A path: "/Root/Child" starts at a root, "Parent/Child" at any object named Parent.
    std::string path = name;
    bool fromRoot = !path.empty() && path[0] == '/';
    if (fromRoot)
        path.erase(0, 1);
    std::string first = path.substr(0, path.find('/'));
    // "/Root/Child" leaves "Root/Child": first is "Root" and rest starts at 5, "Child". For
    // "/Root", 5 is past the size of 4 and is clamped to 4, giving an empty rest; substr would
    // throw otherwise.
    std::string rest = path.substr(first.size() + 1 > path.size() ? path.size() : first.size() + 1);
    for (Scene* s : engine.LoadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            std::vector<GameObject*> starts;
            if (fromRoot) {
                if (root->name() == first && root->activeInHierarchy())
                    starts.push_back(root);
            } else {
                CollectDepthFirst(
                    root, [&](GameObject* g) { return g->name() == first; }, starts);
            }
            for (GameObject* start : starts) {
                Transform* hit = rest.empty() ? start->transform() : start->transform()->Find(rest);
                // An active start may still lead to an inactive descendant; that hit is passed
                // over and the next start tried.
                if (hit && hit->gameObject()->activeInHierarchy())
                    return hit->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (Scene* s : Engine::Current().LoadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            if (GameObject* hit =
                    FindDepthFirst(root, [&](GameObject* g) { return g->tag() == tag; }))
                return hit;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : Engine::Current().LoadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            CollectDepthFirst(
                root, [&](GameObject* g) { return g->tag() == tag; }, out);
        }
    }
    return out;
}

}  // namespace platform
