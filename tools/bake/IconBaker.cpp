/*
 * Draws one treasure model as a PNG at each requested size. Run starts an engine, loads the
 * palette, voxel model and template, then tries the offscreen renderer for each size and falls
 * back to the software drawing. The first picture that cannot be saved ends the run, and those
 * already written stay in the folder.
 */
#include "tools/bake/IconBaker.h"

#include <filesystem>
#include <optional>

#include "content/treasures/TreasureTemplates.h"
#include "game/puzzle/Palette.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "tools/bake/GlThumbnail.h"
#include "tools/bake/VoxelThumbnail.h"

namespace bake {

namespace fs = std::filesystem;
using content::TreasureTemplates;
using platform::Resources;

int IconBaker::Run(const IconOptions& options, std::vector<std::string>& log) {
    std::error_code ec;
    if (!fs::is_directory(options.assets, ec)) {
        log.push_back("error: the assets folder '" + options.assets + "' does not exist");
        // 2 marks a wrong assets folder, 1 a failure while loading or writing.
        return 2;
    }
    platform::Engine engine;
    Resources::SetRoot(options.assets);
    std::shared_ptr<platform::Texture2D> strip =
        Resources::LoadTexture(TreasureTemplates::PALETTE_PATH);
    std::optional<content::VoxelModel> model = TreasureTemplates::LoadModel(options.model);
    const platform::Template* treasureTemplate = Resources::LoadTemplate(options.model);
    if (!strip || !model || !treasureTemplate) {
        log.push_back("error: no palette or no model '" + options.model + "' in " + options.assets);
        return 1;
    }
    game::Palette palette(strip);
    fs::create_directories(options.folder, ec);
    for (int size : options.sizes) {
        std::shared_ptr<platform::Texture2D> image;
        if (!options.softwarePictures) {
            std::string error;
            // The renderer is bound to one size, so each pass opens its own and closes it after
            // drawing. A failed open is not logged; `image` simply stays null for the fallback
            // below.
            if (std::unique_ptr<GlThumbnail> renderer = GlThumbnail::Open(size, &error))
                image = renderer->Render(*treasureTemplate, *model);
        }
        if (!image)
            image = VoxelThumbnail::Render(*model, palette.Colors(), size);
        const fs::path file =
            fs::path(options.folder) / ("rubblex-" + std::to_string(size) + ".png");
        if (!image->SavePng(file.string())) {
            log.push_back("error: cannot write " + file.string());
            return 1;
        }
        log.push_back(file.string());
    }
    return 0;
}

}  // namespace bake
