#pragma once
// The maker's catalogue of apps: one entry per app id, with its name and one-line description
// (text ids "AppName<Id>" and "AppDesc<Id>"), its icon and its store pages.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace framework {

class InterfaceApps;

class AppInfo {
  public:
    enum class AppId : int {
        Tanglewood = 0,
        Marbleway = 1,
        Lanternfish = 2,
        Moonmoth = 3,
        Ferngarden = 4,
        Tidepool = 5,
        Quillbook = 6,
        Kiteroad = 7,
        Pebbleclock = 8,
        Rubblex = 9,
    };
    static constexpr int NUM_APPS = 10;

    AppInfo(std::string androidUrl, std::string iosUrl, std::string name, std::string description,
            platform::Sprite image);

    const std::string& IosUrl() const { return iosUrl; }
    const std::string& AndroidUrl() const { return androidUrl; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const platform::Sprite& Image() const { return image; }
    bool IsInIos() const { return !iosUrl.empty(); }
    bool IsInAndroid() const { return !androidUrl.empty(); }

    // The catalogue row of `id` with the icon the screen holds for it; none outside the list.
    static std::optional<AppInfo> Create(int id, const InterfaceApps* interfaceApps);
    // The key of an id in its text ids and icon name ("Rubblex"); "" outside the list.
    static std::string Key(int id);
    // The resource path of an id's icon picture.
    static std::string IconPath(int id);
    static std::string AndroidStoreUrl(int id);
    static std::string IosStoreUrl(int id);

  private:
    std::string iosUrl, androidUrl, name, description;
    platform::Sprite image;
};

}  // namespace framework
