#pragma once
// The stores' copy of the screenshot tree, in the folder layout their upload tools read; the
// simulator's own tree stays as it is. Every shot is checked as the stores check an upload
// first: a PNG of exactly its folder's size, without an alpha channel.
//   <store>/android/<locale>/images/<device>Screenshots/<N>_<locale>.png
//       1080 x 1920 phone, 2048 x 2732 tenInch; locales en-US, es-ES, pl-PL, ca, ru-RU
//   <store>/ios/<locale>/<NN>_<device>.png   (one folder per locale; the tool tells the
//       device by the picture's size): 1242 x 2688 phone-6.5in, 2048 x 2732 tablet-12.9in;
//       locales en-US, es-ES, pl, ca, ru
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/simulator/ShotTree.h"

namespace content {

struct StoreExportReport {
    int copied = 0;
    std::vector<std::string> problems;  // shots that failed a check (not copied), copy errors
    std::vector<std::string> notes;     // sizes no store takes (left out)
};

// Why the shot at `path` would be refused for a `width` x `height` slot, or nullopt.
std::optional<std::string> CheckStoreShot(const std::filesystem::path& path, int width, int height);

// Copies `folders` into `store` (made when missing; earlier exports of the same shots are
// replaced).
StoreExportReport ExportForStores(const std::vector<ShotFolder>& folders,
                                  const std::filesystem::path& store);

}  // namespace content
