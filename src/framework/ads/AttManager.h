#pragma once
// The bridge to the phone's tracking-permission prompt. Only one platform has that prompt; on
// this desktop build asking does nothing and no answer ever comes.
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace framework {

class AttManager : public platform::Component {
  public:
    enum class AppTransparencyTrackingModalResult : int {
        Authorized = 0,
        Denied = 1,
        Restricted = 2,
        NotDetermined = 3
    };
    std::function<void(const std::string&)> AppTransparencyTrackingModalCallback;

    void InitializeAttManager(std::function<void(const std::string&)> onCallback) {
        AppTransparencyTrackingModalCallback = std::move(onCallback);
    }
    void ShowAppTransparencyTrackingModal() {}
    void OnAppTransparencyTrackingModalCallback(const std::string& /*message*/) {}
};

}  // namespace framework
