#pragma once
// The pictures of a picture sheet folder: the folder's first picture is the sheet itself and is
// skipped; each following one is a picture of the collection.
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace framework {

class SpriteCollection {
  public:
    explicit SpriteCollection(const std::string& resourceRoute);
    const std::vector<platform::Sprite>& Sprites() const { return sprites; }
    int GetCount() const { return static_cast<int>(sprites.size()); }
    // An empty picture outside 0 … count - 1.
    platform::Sprite GetAt(int index) const;

  private:
    std::vector<platform::Sprite> sprites;
};

}  // namespace framework
