/*
 * Walks the figure over a map as a chain of tweens, one for each leg. StartMovementToNode gets a
 * path from the graph and starts the first leg; each tween's completion calls MoveToNextNode,
 * which records the node reached and starts the next leg or ends the walk. The path holds the
 * nodes still ahead, and its mere presence, even when empty, means that a walk is on.
 * InitializePlayer has to set the graph and the current node first.
 */
#include "game/map/PlayerController.h"

#include "game/map/DialogBubble.h"
#include "game/map/MapGraph.h"
#include "game/map/MapNodeLevel.h"
#include "game/progress/PlayerPlacement.h"
#include "game/progress/RubblexAudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace game {

void PlayerController::Awake() {
    // The tween in MoveToNextNode names this operation as its "oncomplete"; without the same name
    // here a walk would stop after its first leg.
    platform::Operations::Register(*this, "MoveToNextNode", [this] { MoveToNextNode(); });
}

void PlayerController::Start() {
    if (!characterTemplate)
        return;
    platform::Transform* container = transformAnimationContainer.Get();
    platform::GameObject* character =
        platform::Instantiate(characterTemplate, container ? container : transform());
    if (!animator.Get())
        animator = character->GetComponentInChildren<platform::Animator>(true);
}

void PlayerController::InitializePlayer(MapGraph* graph, MapNode* node,
                                        const std::optional<PlayerPlacement>& placement) {
    mapGraph = graph;
    currentNode = node;
    if (placement)
        transform()->SetPositionAndRotation(placement->Position(), placement->Rotation());
    else if (node)
        transform()->position(node->transform()->position());
    GlowNode(false, nullptr);
    currentMovementPath.reset();
    currentDestNode = nullptr;
}

void PlayerController::StartMovementToNode(MapNode* dest, std::function<void(MapNode*)> onReached) {
    if (DialogHolder* holder = dialogHolder.Get()) {
        if (DialogBubble* bubble = holder->GetDialogBubble())
            bubble->Hide();
    }
    bool walking = IsMoving();
    if (dest == currentNode.Get()) {
        if (onReached)
            onReached(dest);
        return;
    }
    onNodeReached = std::move(onReached);
    // The walk already ends at this node, so only the callback is replaced.
    if (walking && !currentMovementPath->empty() && currentMovementPath->back() == dest)
        return;
    MapGraph* graph = mapGraph.Get();
    // A running leg is not broken off: the new path starts at the node that leg leads to, and its
    // completion takes up the new path.
    MapNode* start = walking && currentDestNode.Get() ? currentDestNode.Get() : currentNode.Get();
    std::optional<std::vector<MapNode*>> path =
        graph ? graph->GetPathToNode(start, dest) : std::nullopt;
    if (!path)
        return;
    currentMovementPath = std::move(path);
    GlowNode(true, currentMovementPath->back());
    RubblexAudioManager::PlayGoTo();
    if (!walking) {
        MoveToNextNode();
        SetWalking(true);
    }
}

void PlayerController::MoveToNextNode() {
    if (MapNode* dest = currentDestNode.Get()) {
        // The leg's end becomes the current node before anything else, so both the callback and
        // the next leg start from the node reached.
        currentNode = dest;
        currentDestNode = nullptr;
        if (currentMovementPath && !currentMovementPath->empty())
            RubblexAudioManager::PlayWalk();  // a node passed on the way
    }
    if (!currentMovementPath)
        return;
    if (currentMovementPath->empty()) {
        // Dropped before the callback runs, so IsMoving already answers false inside it.
        currentMovementPath.reset();
        SetWalking(false);
        GlowNode(false, nullptr);
        if (onNodeReached)
            onNodeReached(currentNode.Get());
        return;
    }
    MapNode* next = currentMovementPath->front();
    // On the last leg this leaves the path empty but present, so IsMoving stays true until that
    // leg completes.
    currentMovementPath->erase(currentMovementPath->begin());
    currentDestNode = next;
    platform::Vector3 destination = CalculateDestination(next);
    // The time follows from the length, which keeps the pace even: a leg of 26 at speed 20 takes
    // 1.3. The speed must not be 0.
    float distance = platform::Vector3::Distance(transform()->position(), destination);
    platform::Tween::MoveTo(
        gameObject(),
        platform::Tween::Hash("position", destination, "time", distance / static_cast<float>(speed),
                              "easetype", "linear", "oncomplete", "MoveToNextNode", "Looktarget",
                              destination, "looktime", 1.0f));
}

platform::Vector3 PlayerController::CalculateDestination(MapNode* destNode) const {
    platform::Vector3 node = destNode->transform()->position();
    auto* level = dynamic_cast<MapNodeLevel*>(destNode);
    // Steps, cleared levels and the game's first gate are walked onto. A world can be a target
    // even when clear, so the figure halts in front of it too.
    if ((level && level->IsClear()) || !destNode->CanBeTarget())
        return node;
    platform::Vector3 here = transform()->position();
    float d = platform::Vector3::Distance(here, node);
    if (d < DISTANCE_TO_DEST_VOXEL)
        return here;
    // From 35 away the figure goes 26/35 of the way and halts 9 short. The check above also keeps
    // d from being 0 here.
    return here + (node - here) * ((d - DISTANCE_TO_DEST_VOXEL) / d);
}

PlayerPlacement PlayerController::StandBeside(PlayerPlacement placement, platform::Vector3 node) {
    platform::Vector3 away = placement.Position() - node;
    away.y = 0;
    // Too close to tell a side, so the figure's facing decides; if that points straight up or
    // down, nothing is left once it is flattened, and a fixed direction is used.
    if (away.magnitude() < 0.01f) {
        away = -(placement.Rotation() * platform::Vector3::forward());
        away.y = 0;
        if (away.magnitude() < 0.01f)
            away = platform::Vector3::back();
    }
    away = away.normalized();
    // For a node at the origin and a figure at (3, 0, 4), away is (0.6, 0, 0.8) and the new place
    // (5.4, 0, 7.2). The height becomes the node's.
    placement.Position(node + away * DISTANCE_TO_DEST_VOXEL);
    placement.Rotation(platform::Quaternion::LookRotation(-away));
    return placement;
}

void PlayerController::GlowNode(bool glow, MapNode* node) {
    // The old glow goes out first, so this method keeps at most one node lit.
    if (MapNode* old = glowingNode.Get()) {
        old->EnableParticleEffectsGlow(false);
        glowingNode = nullptr;
    }
    if (glow && node) {
        glowingNode = node;
        node->EnableParticleEffectsGlow(true);
    }
}

void PlayerController::SetWalking(bool walking) {
    if (platform::Animator* a = animator.Get())
        a->SetBool(WALKING, walking);
}

}  // namespace game
