#pragma once
// Short on-screen messages: one long-lived instance draws the message at the bottom of the
// screen over every scene for a while (real time) and lets it fade. A message shown while
// another is up replaces it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
class CanvasGroup;
}  // namespace platform

namespace framework {

class MireloToast : public platform::Component {
  public:
    static constexpr float SHORT_SECONDS = 2.0f;
    static constexpr float LONG_SECONDS = 3.5f;
    static constexpr float FADE_SECONDS = 0.3f;

    static MireloToast* Instance();
    // Nothing without an instance (tests, tools) but a log line.
    static void ShowToast(const std::string& message, bool shortToast);

    const std::string& toastString() const { return toast; }
    bool IsShowing() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    std::string toast;
    double hideAt = 0.0;
    double duration = 0.0;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::CanvasGroup> group;
};

}  // namespace framework
