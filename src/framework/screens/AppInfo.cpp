/*
 * Turns an app id into its catalogue entry from a fixed table. The static lookups check the id
 * through Valid and give an empty string outside the range. Create combines them with the provided
 * texts and an optional icon, and gives no entry for a bad id.
 */
#include "framework/screens/AppInfo.h"

#include "framework/screens/InterfaceApps.h"
#include "framework/text/TextProvider.h"

namespace framework {
namespace {
// A row's position in the table is its app id, so the order must match AppId and the screen's icon
// list. Inserting a row in the middle would shift the ids after it.
struct Row {
    // Also the tail of the text ids: "Rubblex" leads to "AppNameRubblex" and "AppDescRubblex", so
    // a renamed key needs its texts renamed too.
    const char* key;
    const char* icon;     // a treasure picture stands for the app's icon
    const char* package;  // the Android package
    const char* iosId;    // "" when the app is not offered there
};
// Store settings of the maker's apps.
constexpr Row ROWS[AppInfo::NUM_APPS] = {
    {"Tanglewood", "Thumbnails/Medieval/treasures/bow", "com.mirelo.tanglewood", "6446611010"},
    {"Marbleway", "Thumbnails/Medieval/treasures/bell", "com.mirelo.marbleway", ""},
    {"Lanternfish", "Thumbnails/Medieval/treasures/lantern", "com.mirelo.lanternfish",
     "6446611012"},
    {"Moonmoth", "Thumbnails/Medieval/treasures/candle", "com.mirelo.moonmoth", ""},
    {"Ferngarden", "Thumbnails/Medieval/treasures/potion", "com.mirelo.ferngarden", ""},
    {"Tidepool", "Thumbnails/Medieval/treasures/goblet", "com.mirelo.tidepool", ""},
    {"Quillbook", "Thumbnails/Medieval/treasures/shield", "com.mirelo.quillbook", ""},
    {"Kiteroad", "Thumbnails/Medieval/treasures/helmet", "com.mirelo.kiteroad", ""},
    {"Pebbleclock", "Thumbnails/Medieval/treasures/crown", "com.mirelo.pebbleclock", ""},
    {"Rubblex", "Thumbnails/Medieval/treasures/sword", "com.mirelo.rubblex", "6446611001"},
};
bool Valid(int id) {
    return id >= 0 && id < AppInfo::NUM_APPS;
}
}  // namespace

// The Android address comes first here although the iOS member is declared first. Both are
// strings, so swapped arguments would still compile.
AppInfo::AppInfo(std::string android, std::string ios, std::string appName,
                 std::string appDescription, platform::Sprite icon)
    : iosUrl(std::move(ios)),
      androidUrl(std::move(android)),
      name(std::move(appName)),
      description(std::move(appDescription)),
      image(std::move(icon)) {}

std::string AppInfo::Key(int id) {
    return Valid(id) ? ROWS[id].key : "";
}
std::string AppInfo::IconPath(int id) {
    return Valid(id) ? ROWS[id].icon : "";
}
std::string AppInfo::AndroidStoreUrl(int id) {
    return Valid(id)
               ? std::string("https://play.google.com/store/apps/details?id=") + ROWS[id].package
               : "";
}
std::string AppInfo::IosStoreUrl(int id) {
    // A row without an iOS id gives an empty address, which IsInIos reads as not offered; only
    // rows with an id get a link.
    if (!Valid(id) || ROWS[id].iosId[0] == '\0')
        return "";
    return std::string("https://apps.apple.com/app/id") + ROWS[id].iosId;
}

std::optional<AppInfo> AppInfo::Create(int id, const InterfaceApps* apps) {
    if (!Valid(id))
        return std::nullopt;
    platform::Sprite icon;
    // A missing screen or a list too short for this id leaves the default sprite, and the entry is
    // still created.
    if (apps && id < static_cast<int>(apps->icons.size()))
        icon = apps->icons[static_cast<size_t>(id)];
    return AppInfo(AndroidStoreUrl(id), IosStoreUrl(id), TextProvider::GetText("AppName" + Key(id)),
                   TextProvider::GetText("AppDesc" + Key(id)), icon);
}

}  // namespace framework
