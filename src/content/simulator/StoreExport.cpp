/*
 * Sorts finished screenshots into the folders and file names the stores' upload tools read.
 * ExportForStores looks up each folder's language and size in two fixed tables, has CheckStoreShot
 * examine every matching shot and copies those that pass. Nothing stops at the first trouble:
 * failed checks and copies are gathered as problems, and folders without a place in a store as
 * notes.
 */
#include "content/simulator/StoreExport.h"

#include <cstdio>
#include <system_error>

#include "platform/image/PngHeader.h"

namespace content {

namespace fs = std::filesystem;

namespace {

struct StoreLocale {
    const char* language;
    const char* android;
    const char* ios;
};
constexpr StoreLocale LOCALES[] = {{"en", "en-US", "en-US"},
                                   {"es", "es-ES", "es-ES"},
                                   {"pl", "pl-PL", "pl"},
                                   {"ca", "ca", "ca"},
                                   {"ru", "ru-RU", "ru"}};

struct StoreDevice {
    int width, height;
    bool android;      // else the other store
    const char* name;  // the folder (android) or the file's suffix (ios)
};
// 2048 x 2732 stands here twice on purpose: such a folder matches both rows and is copied to both
// stores.
constexpr StoreDevice DEVICES[] = {{1080, 1920, true, "phoneScreenshots"},
                                   {2048, 2732, true, "tenInchScreenshots"},
                                   {1242, 2688, false, "phone-6.5in"},
                                   {2048, 2732, false, "tablet-12.9in"}};

const StoreLocale* LocaleOf(const std::string& language) {
    for (const StoreLocale& l : LOCALES)
        if (language == l.language)
            return &l;
    return nullptr;
}

}  // namespace

// Returns the first reason found, with the size tested before the pixel format. Eight bits in each
// of three channels make the 24 bits asked for.
std::optional<std::string> CheckStoreShot(const fs::path& path, int width, int height) {
    std::string error;
    std::optional<platform::PngHeader> header = platform::ReadPngHeader(path.string(), &error);
    if (!header)
        return error;
    if (header->width != width || header->height != height)
        return "'" + path.string() + "' is " + std::to_string(header->width) + " x " +
               std::to_string(header->height) + ", not " + std::to_string(width) + " x " +
               std::to_string(height);
    if (header->HasAlphaChannel())
        return "'" + path.string() + "' has an alpha channel, which the stores refuse";
    if (header->bitDepth != 8 || header->colourType != platform::PngHeader::COLOUR_RGB)
        return "'" + path.string() + "' is not 24-bit RGB";
    return std::nullopt;
}

StoreExportReport ExportForStores(const std::vector<ShotFolder>& folders, const fs::path& store) {
    StoreExportReport report;
    for (const ShotFolder& folder : folders) {
        const StoreLocale* locale = LocaleOf(folder.language);
        bool taken = false;
        for (const StoreDevice& device : DEVICES) {
            if (!locale || device.width != folder.width || device.height != folder.height)
                continue;
            // Set by the match, not by a successful copy, so a folder whose shots all fail is
            // reported as problems and not also as a size no store takes.
            taken = true;
            fs::path target = device.android
                                  ? store / "android" / locale->android / "images" / device.name
                                  : store / "ios" / locale->ios;
            std::error_code ec;
            for (size_t i = 0; i < folder.shots.size(); ++i) {
                const fs::path& shot = folder.shots[i];
                if (auto problem = CheckStoreShot(shot, folder.width, folder.height)) {
                    report.problems.push_back(*problem);
                    continue;
                }
                char name[64];
                // Numbers start at 1 and follow the shot's place in the list, so a refused second
                // shot leaves 1 and 3. The iOS name carries the device because both sizes share
                // one locale folder: 01_phone-6.5in.png lies beside 01_tablet-12.9in.png.
                if (device.android)
                    std::snprintf(name, sizeof name, "%zu_%s.png", i + 1, locale->android);
                else
                    std::snprintf(name, sizeof name, "%02zu_%s.png", i + 1, device.name);
                fs::create_directories(target, ec);
                fs::copy_file(shot, target / name, fs::copy_options::overwrite_existing, ec);
                if (ec)
                    report.problems.push_back("cannot copy '" + shot.string() + "' to '" +
                                              (target / name).string() + "': " + ec.message());
                else
                    ++report.copied;
            }
        }
        // An unknown language ends here too, since without a locale no device can match.
        if (!taken)
            report.notes.push_back(
                "no store takes " + folder.language + " " + std::to_string(folder.width) + " x " +
                std::to_string(folder.height) + " shots; they are left out of the stores' copy");
    }
    return report;
}

}  // namespace content
