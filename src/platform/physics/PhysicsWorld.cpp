#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace platform {

bool PhysicsWorld::InLayerMask(const Collider* collider, int layerMask) {
    auto layer = static_cast<unsigned>(collider->gameObject()->layer());
    return layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->world_)
        return;
    collider->world_ = this;
    collider->slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(collider);
    // Its box is taken before the next query: a new object is usually placed right after its
    // colliders wake, so taking it now would be wasted.
    boxes_.emplace_back();
    seen_.push_back({collider->transform(), NOT_SEEN, NOT_SEEN});
    if (collider->HasShapeSource())
        watched_.push_back(collider);
    rebuild_ = true;
    added_ = true;
}

void PhysicsWorld::Remove(Collider* collider) {
    if (collider->world_ != this)
        return;
    auto slot = static_cast<size_t>(collider->slot_);
    // The tree drops the leaf and shrinks the boxes above it; the last collider then moves into
    // the hole under its new number. A tree that has lost too many is rebuilt before the next
    // query.
    if (!rebuild_) {
        auto lastSlot = static_cast<uint32_t>(colliders_.size() - 1);
        tree_.Remove(static_cast<uint32_t>(slot), boxes_);
        if (lastSlot != slot)
            tree_.Renumber(lastSlot, static_cast<uint32_t>(slot));
        rebuild_ = tree_.degraded();
    }
    Collider* last = colliders_.back();
    colliders_[slot] = last;
    boxes_[slot] = boxes_.back();
    seen_[slot] = seen_.back();
    last->slot_ = static_cast<int>(slot);
    colliders_.pop_back();
    boxes_.pop_back();
    seen_.pop_back();
    std::erase(watched_, collider);
    collider->world_ = nullptr;
    collider->slot_ = -1;
}

bool PhysicsWorld::Update(size_t slot) {
    const Collider* c = colliders_[slot];
    Seen& seen = seen_[slot];
    c->Sync();
    seen.stamp = seen.transform->worldStamp();
    if (c->refreshes_ == seen.refreshes)
        return false;
    seen.refreshes = c->refreshes_;
    boxes_[slot] = c->worldBounds_;
    ++movedSinceBuild_;
    return true;
}

bool PhysicsWorld::UpdateIfMoved(size_t slot) {
    const Seen& seen = seen_[slot];
    if (seen.transform->worldStamp() == seen.stamp &&
        seen.refreshes == colliders_[slot]->refreshes_)
        return false;
    return Update(slot);
}

void PhysicsWorld::Sync() {
    bool moved = false;
    uint64_t stamp = Transform::GlobalStamp();
    if (scanAll_) {
        // A shape was changed through a setter: ask every collider.
        for (size_t i = 0; i < colliders_.size(); ++i)
            moved |= Update(i);
        scanAll_ = false;
    } else if (stamp != seenGlobalStamp_ || added_) {
        // Something moved somewhere (often only the camera), or colliders came whose boxes are
        // still to be taken: compare each collider's stamp.
        for (size_t i = 0; i < colliders_.size(); ++i)
            moved |= UpdateIfMoved(i);
    }
    added_ = false;
    seenGlobalStamp_ = stamp;
    for (Collider* c : watched_)
        moved |= Update(static_cast<size_t>(c->slot_));
    // Refitting keeps the tree valid but loosens it as things wander; rebuild once as many
    // moves as colliders have piled up.
    if (rebuild_ || movedSinceBuild_ > colliders_.size()) {
        tree_.Build(boxes_);
        rebuild_ = false;
        movedSinceBuild_ = 0;
    } else if (moved) {
        tree_.Refit(boxes_);
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    Sync();
    const Collider* best = nullptr;
    Collider::ShapeHit bestShape;
    tree_.Ray(ray.origin, ray.direction, maxDistance, [&](uint32_t item, float& limit) {
        const Collider* c = colliders_[item];
        if (!InLayerMask(c, layerMask))
            return;
        Collider::ShapeHit shape;
        if (!c->RaycastShape(ray, limit, shape))
            return;
        // Equal distances (a ray along the seam of two boxes) go to the older collider.
        if (!best || shape.distance < bestShape.distance ||
            (shape.distance == bestShape.distance && c->creationOrder_ < best->creationOrder_)) {
            best = c;
            bestShape = shape;
            limit = shape.distance;
        }
    });
    if (!best)
        return false;
    best->FillHit(ray, bestShape, hit);
    return true;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                              std::vector<RaycastHit>& hits) {
    Sync();
    struct Found {
        const Collider* collider;
        Collider::ShapeHit shape;
    };
    std::vector<Found> found;
    tree_.Ray(ray.origin, ray.direction, maxDistance, [&](uint32_t item, float& limit) {
        const Collider* c = colliders_[item];
        if (!InLayerMask(c, layerMask))
            return;
        Collider::ShapeHit shape;
        if (c->RaycastShape(ray, limit, shape))
            found.push_back({c, shape});
    });
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.shape.distance != b.shape.distance)
            return a.shape.distance < b.shape.distance;
        return a.collider->creationOrder_ < b.collider->creationOrder_;
    });
    for (const Found& f : found) {
        RaycastHit h;
        f.collider->FillHit(ray, f.shape, h);
        hits.push_back(std::move(h));
    }
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                 std::vector<Collider*>& out) {
    Sync();
    size_t first = out.size();
    tree_.Sphere(center, Collider::TouchRadius(radius), [&](uint32_t item) {
        Collider* c = colliders_[item];
        if (InLayerMask(c, layerMask) && c->OverlapsSphere(center, radius))
            out.push_back(c);
    });
    std::sort(
        out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
        [](const Collider* a, const Collider* b) { return a->creationOrder_ < b->creationOrder_; });
}

}  // namespace platform
