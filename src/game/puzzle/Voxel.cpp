#include "game/puzzle/Voxel.h"

#include "game/progress/RubblexAudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleBursts.h"

namespace game {

void Voxel::ExplodeVoxel(const platform::RaycastHit& hit) {
    RubblexAudioManager::PlayVoxelCrash();
    if (hitEffect && *hitEffect) {
        // The bursts of every voxel share one particle system, so a blow makes no objects.
        platform::Vector3 normal =
            hit.normal.sqrMagnitude() > 0 ? hit.normal : platform::Vector3::back();
        platform::ParticleBursts::Current().Play(*hitEffect, transform()->position(), normal);
    }
    platform::DestroyImmediate(gameObject());
}

}  // namespace game
