/*
 * Offers two ways of sharing that meet in InternalShareFile, which logs the share, remembers the
 * path and asks the desktop to open it. A given file goes there directly. A screenshot first runs
 * through a routine that requests the capture and waits for the picture to appear on disk.
 */
#include "framework/device/ui/MireloShare.h"

#include <filesystem>

#include "framework/app/MireloApp.h"
#include "framework/text/TextProvider.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/ScreenCapture.h"
#include "platform/time/Time.h"

namespace framework {
namespace fs = std::filesystem;

std::string MireloShare::ScreenshotPath() {
    std::string pictures = platform::Device::UserFolder("PICTURES");
    if (pictures.empty())
        return "";
    fs::path folder = fs::path(pictures) / SHARE_FOLDER;
    std::error_code ec;
    // With the error code this call reports failure through ec instead of throwing, and a folder
    // that already exists is no error.
    fs::create_directories(folder, ec);
    if (ec) {
        platform::Log::Warning("share: cannot make '" + folder.string() + "': " + ec.message());
        return "";
    }
    return (folder / ScreenshotName).string();
}

void MireloShare::ShareScreenshot(const std::string& text) {
    std::string shareText, appName;
    // Without an app both strings stay empty and the share still goes ahead, since they are used
    // only in the log line.
    if (MireloApp* app = MireloApp::Instance())
        app->GetShareInfo(!text.empty(), shareText, appName);
    std::string path = ScreenshotPath();
    if (path.empty())
        return;
    StartRoutine(DelayedScreenshotShare(path, shareText, appName));
}

void MireloShare::ShareFile(const std::string& text, const std::string& filePath) {
    InternalShareFile(filePath, text, TextProvider::GetText("AppName"), false);
}

platform::Routine MireloShare::DelayedScreenshotShare(std::string screenshotPath,
                                                      std::string shareText, std::string appName) {
    double time0 = platform::Time::unscaledTime();
    std::error_code ec;
    // Each screenshot uses the same file name, so the old picture must go first. Otherwise the
    // loop below would find it at once and share the previous screen.
    fs::remove(screenshotPath, ec);
    platform::ScreenCapture::CaptureScreenshot(screenshotPath);
    while (!fs::exists(screenshotPath, ec)) {
        if (platform::Time::unscaledTime() - time0 < SCREENSHOT_TIMEOUT_SECONDS)
            co_await platform::WaitForSecondsRealtime(0.1f);
        else
            co_await platform::NextFrame();
    }
    InternalShareFile(screenshotPath, shareText, appName, false);
}

void MireloShare::InternalShareFile(const std::string& filePath, const std::string& shareText,
                                    const std::string& appName, bool) {
    platform::Log::Info("share: " + appName + " '" + shareText + "' " + filePath);
    lastShared = filePath;
    platform::Device::OpenFile(fs::absolute(filePath).string());
}

}  // namespace framework
