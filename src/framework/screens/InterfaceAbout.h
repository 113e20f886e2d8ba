#pragma once
// The about screen ("About"): a scrolling list of information blocks. A block shows its details
// in an overlay, opens a web address, or does one of two built-in actions (ask for the consent
// again, copy the debug log). Back closes the overlay first, then returns to the scene the
// application names.
#include <functional>
#include <string>

#include "framework/app/InterfaceScene.h"
#include "framework/text/AboutBlock.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

namespace framework {

class AboutBlockController : public platform::Component {
  public:
    AboutBlock aboutBlock;
    std::function<void(const std::string&)> onShowDetails;
    platform::Ref<platform::Text> text;

    void InitializeBlock(const AboutBlock& block, std::function<void(const std::string&)> onShow);
    void OnClick();
};

class AboutBlockManager : public platform::Component {
  public:
    platform::Ref<platform::Transform> content;
    platform::Template aboutBlockTemplate;  // carries an AboutBlockController
    platform::Ref<platform::GameObject> detailsOverlay;
    platform::Ref<platform::ScrollRect> scrollRectDetails;
    platform::Ref<platform::Text> textDetails;
    platform::Ref<platform::Button> buttonCloseDetails;

    void InitializeBlocks();
    void OnShowDetails(const std::string& detailsText);
    bool IsShowingDetailsOverlay() const;
    void CloseDetailsOverlay();
};

class InterfaceAbout : public InterfaceScene {
  public:
    platform::Ref<platform::RectTransform> viewport;
    platform::Ref<AboutBlockManager> aboutBlockManager;

    void OnClickBack();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool leaving = false;
};

}  // namespace framework
