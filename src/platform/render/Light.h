#pragma once
// The scene's directional light: it shines along its object's forward axis with a colour and an
// intensity. The first enabled light lights the scene; the ambient light adds to it.
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class Light : public Component {
  public:
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    float intensity() const { return intensity_; }
    void intensity(float value) { intensity_ = value; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

}  // namespace platform
