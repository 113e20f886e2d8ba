#pragma once
// The speech bubble over the player on the world map: one icon (a question mark while the first
// tutorial is pending, a key at a closed final gate, a hammer when the hammers ran out).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
}

namespace game {

class DialogBubble : public platform::Component {
  public:
    platform::Ref<platform::Image> imageIcon;
    platform::Sprite iconQuestion;
    platform::Sprite iconHammer;
    platform::Sprite iconKey;

    void Show(bool show);
    void ShowIcon(const platform::Sprite& sprite);
    void ShowIconQuestion() { ShowIcon(iconQuestion); }
    void ShowIconHammer() { ShowIcon(iconHammer); }
    void ShowIconKey() { ShowIcon(iconKey); }
    void Hide() { Show(false); }
};

// On the player figure: keeps its bubble over the figure's place on the screen.
class DialogHolder : public platform::Component {
  public:
    void InitializeDialogHolder(DialogBubble* bubble) { dialogBubble = bubble; }
    DialogBubble* GetDialogBubble() const { return dialogBubble.Get(); }

  protected:
    void Update() override;

  private:
    platform::Ref<DialogBubble> dialogBubble;
};

}  // namespace game
