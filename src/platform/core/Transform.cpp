/*
 * Stores each object's placement relative to its parent and derives the world placement on demand.
 * Setters write local values and call MarkChanged, which gives the transform and its descendants
 * new stamps; reads of world position, rotation or matrices go through Refresh, which rebuilds
 * only when the cached stamp is behind, parents first. Code that writes a local value or parent_
 * must therefore end with MarkChanged, or readers keep the old world values. The hierarchy is held
 * on both sides, in parent_ and in the parent's children_ or the scene's root list, and SetParent
 * changes them together.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
uint64_t g_stamp = 1;
}

uint64_t Transform::GlobalStamp() {
    return g_stamp;
}

// Gaps are closed first so the recursion does not step into destroyed children. Every descendant
// gets a stamp, which is what lets Refresh look at its own stamp alone.
void Transform::MarkChanged() {
    CompactChildren();
    worldStamp_ = ++g_stamp;
    for (Transform* child : children_)
        child->MarkChanged();
}

void Transform::Refresh() const {
    // A new transform starts with worldStamp_ 1 and cachedStamp_ 0, so its first read computes the
    // values.
    if (cachedStamp_ == worldStamp_)
        return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->Refresh();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    inverseValid_ = false;
    cachedStamp_ = worldStamp_;
}

// hierarchy

Transform* Transform::GetChild(int index) const {
    // childCount() closes gaps before the bounds check, so the index counts live children only.
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform::GetChild: index " + std::to_string(index) + " out of range on '" +
                   gameObject()->name() + "'");
        return nullptr;
    }
    return children_[index];
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

void Transform::CompactChildren() const {
    if (!childrenHaveGaps_)
        return;
    std::erase_if(children_, [](const Transform* t) { return !t->IsAlive(); });
    childrenHaveGaps_ = false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // IsChildOf is true for the transform itself, so this also refuses to make it its own parent.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform::SetParent: '" + gameObject()->name() +
                   "' cannot become a child of its own descendant");
        return;
    }
    // World values and the scene have to be read before the links change; afterwards they would be
    // worked out against the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    GameObject* go = gameObject();
    Scene* scene = go->scene();
    if (parent_) {
        parent_->RemoveChild(this);
    } else if (go->scene_) {
        go->scene_->RemoveRoot(go);
        go->scene_ = nullptr;
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
    } else {
        if (!scene)
            scene = &Engine::Current().activeScene();
        scene->roots_.push_back(go);
        go->scene_ = scene;
    }
    if (worldPositionStays) {
        if (parent_) {
            localRotation_ = Quaternion::Inverse(parent_->rotation()) * wr;
            localPosition_ = parent_->InverseTransformPoint(wp);
            Vector3 ps = parent_->lossyScale();
            // World scale 2 under a new parent of scale 4 gives local scale 0.5. A parent axis of
            // scale 0 has no quotient, so the world value is kept as it is.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localRotation_ = wr;
            localPosition_ = wp;
            localScale_ = ws;
        }
    }
    MarkChanged();
    go->RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    if (parent_)
        parent_->CompactChildren();
    CompactChildren();
    const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    const GameObject* go = gameObject();
    if (!go->scene_)
        return 0;
    auto& roots = go->scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), go);
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_)
        parent_->CompactChildren();
    CompactChildren();
    // The item is taken out before clamping, so the index counts positions among the others: A
    // moved to 2 in A B C D gives B C A D, and a negative index means first.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        list.erase(it);
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (parent_) {
        move(parent_->children_, this);
    } else if (gameObject()->scene_) {
        move(gameObject()->scene_->roots(), gameObject());
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// Goes down one level per name and takes the first child that matches, without turning back: with
// two children A of which only the second holds B, "A/B" yields null. An empty name, as in "" or
// after a trailing '/', is looked up like any other.
Transform* Transform::Find(const std::string& path) const {
    CompactChildren();
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        current->CompactChildren();
        for (Transform* child : current->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other)
            return true;
    }
    return false;
}

void Transform::DetachChildren() {
    CompactChildren();
    // SetParent removes each child from children_, so the loop walks a copy.
    std::vector<Transform*> children = children_;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

// placement

void Transform::localPosition(Vector3 v) {
    localPosition_ = v;
    MarkChanged();
}

void Transform::localRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::localScale(Vector3 v) {
    localScale_ = v;
    MarkChanged();
}

Vector3 Transform::position() const {
    Refresh();
    return localToWorld_.GetColumn3(3);
}

void Transform::position(Vector3 v) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::rotation(Quaternion q) {
    q = q.normalized();
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
    MarkChanged();
}

// Multiplies the scales axis by axis up the chain, so (2,1,1) above (3,1,1) gives (6,1,1).
// Rotation between levels is ignored, which makes the result an approximation for a child turned
// inside an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    rotation(q);
    position(p);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    Refresh();
    return localToWorld_.MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Refresh();
    return localToWorld_.MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

// Returns a reference to the cache, whose contents change on a later read after a move; copy it to
// keep a value.
const Matrix4x4& Transform::worldToLocalMatrix() const {
    Refresh();
    if (!inverseValid_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseValid_ = true;
    }
    return worldToLocal_;
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    position(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDeg, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf)
        localRotation(localRotation_ * q);
    else
        rotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDeg) {
    Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    // Swings the offset from the point, then turns the object by the same angle: a half turn about
    // y through (1,0,0) takes (3,0,0) to (-1,0,0).
    position(point + q * (position() - point));
    rotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f)
        return;
    rotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace platform
