#pragma once
// Keeps the common UI's top row (items bar, menu button, shop tip, gift box) below the banner:
// while the application wants a banner, every element anchored to the top edge moves down by
// the banner's height; when it no longer does, they move back. Full-screen layers are left
// alone: the banner is hidden while they show (menus, tutorials, the start panel).
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"

namespace game {

class BannerInset : public platform::Component, public ImportsUser {
  public:
    float Inset() const { return inset; }

  protected:
    void LateUpdate() override;

  private:
    float inset = 0.0f;  // canvas units the top row is moved down by now
};

}  // namespace game
