/*
 * Turns the textures of one resource folder into a list of sprites, read by index.
 */
#include "framework/app/SpriteCollection.h"

#include "platform/resources/Resources.h"

namespace framework {

SpriteCollection::SpriteCollection(const std::string& resourceRoute) {
    auto textures = platform::Resources::LoadAllTextures(resourceRoute);
    // Five textures give four sprites, with textures[1] at index 0; an empty folder gives none.
    for (size_t i = 1; i < textures.size(); ++i) {
        platform::Sprite sprite;
        sprite.texture = textures[i];
        sprites.push_back(sprite);
    }
}

platform::Sprite SpriteCollection::GetAt(int index) const {
    if (index < 0 || index >= GetCount())
        return {};
    return sprites[static_cast<size_t>(index)];
}

}  // namespace framework
