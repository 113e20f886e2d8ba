#pragma once
// Sharing on the desktop: a picture of the screen is saved under the user's pictures folder
// ("<Pictures>/Rubblex/screenshot.png") and opened with the desktop's viewer; a file is opened
// the same way. Failures are logged and otherwise swallowed.
#include <string>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace framework {

class MireloShare : public platform::Component {
  public:
    static constexpr const char* ScreenshotName = "screenshot.png";
    static constexpr const char* SHARE_FOLDER = "Rubblex";
    static constexpr float SCREENSHOT_TIMEOUT_SECONDS = 5.0f;

    void ShareScreenshot(const std::string& text);
    void ShareFile(const std::string& text, const std::string& filePath);
    // Where the picture goes: the pictures folder's game folder (made when missing).
    static std::string ScreenshotPath();
    // The path of the last file shared ("" before any).
    const std::string& LastShared() const { return lastShared; }

  private:
    platform::Routine DelayedScreenshotShare(std::string screenshotPath, std::string shareText,
                                             std::string appName);
    void InternalShareFile(const std::string& filePath, const std::string& shareText,
                           const std::string& appName, bool deleteAtEnd);
    std::string lastShared;
};

}  // namespace framework
