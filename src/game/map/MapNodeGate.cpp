/*
 * Builds a gate's model under its node and switches the model's effect at that moment, by the
 * world the flow holds as current; this class applies a later change of keys only on another
 * InitializeNode.
 */
#include "game/map/MapNodeGate.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/GameObject.h"

namespace game {

void MapNodeGate::InitializeNode(int world, const platform::Template&, const platform::Template&,
                                 bool createObjects) {
    worldIndex = world;
    if (!createObjects || !gateTemplate)
        return;
    if (platform::GameObject* old = gateItem.Get())
        platform::DestroyImmediate(old);
    platform::GameObject* gate = platform::Instantiate(gateTemplate, transform());
    platform::Transform* t = gate->transform();
    // The offset is turned by the model's rotation before the final gate's half turn below, so
    // that half turn does not change which way the gate shifts.
    t->localPosition(t->localPosition() + t->localRotation() * gateOffset);
    if (platform::Transform* effect = t->Find(EFFECT_NAME))
        effect->gameObject()->SetActive(ShowsEffect());
    if (!isStart)
        t->Rotate({0, 180, 0}, true);
    gateItem = gate;
}

bool MapNodeGate::IsFirstGateInGame() const {
    return isStart && Imports().flow.CurrentWorldIndex() == 0;
}

bool MapNodeGate::ShowsEffect() const {
    if (isStart && !IsFirstGateInGame())
        return true;
    return Imports().worlds.HasAllKeys(Imports().flow.CurrentWorldIndex());
}

}  // namespace game
