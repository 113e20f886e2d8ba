/*
 * Turns each selected voxel model into a matrix text and, if asked, a picture. Run gathers (world,
 * path) pairs first, then loads each model with its template, has BakeMatrixText derive the text,
 * writes it and draws the picture. One engine, one palette and at most one renderer serve the
 * whole run. A model that fails is logged and counted while the loop goes on, whereas a missing
 * assets folder, palette or world ends the run before the loop.
 */
#include "tools/bake/TreasureBaker.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "content/treasures/TreasureTemplates.h"
#include "game/puzzle/TreasureVoxelCalculator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "tools/bake/GlThumbnail.h"
#include "tools/bake/VoxelThumbnail.h"

namespace bake {

namespace fs = std::filesystem;
using content::TreasureTemplates;
using platform::Resources;

std::optional<std::string> TreasureBaker::BakeMatrixText(const platform::Template& treasureTemplate,
                                                         const game::Palette& palette,
                                                         std::string* error) {
    // The cube's frame at the world origin, so that cube space is world space.
    platform::GameObject* cube = platform::GameObject::Create("BakeCube");
    game::TreasureVoxelCalculator calculator;
    std::optional<std::string> text;
    try {
        platform::GameObject* treasure =
            calculator.CreateTreasure(treasureTemplate, cube->transform(), 1.0f);
        // The position is relative to the cube and must be set before the matrix is calculated,
        // since the matrix depends on where the treasure stands.
        treasure->transform()->localPosition({5.0f, 0.0f, 5.0f});
        std::unique_ptr<game::TreasureMatrix> matrix = calculator.CalculateTreasureMatrix(palette);
        if (matrix)
            text = matrix->ToText();
        else if (error)
            *error = "the calculator gave no matrix";
    } catch (const std::exception& e) {
        // An exception from the calculator becomes an ordinary nullopt result, so one refused
        // model does not stop a bake of many.
        if (error)
            *error = e.what();
    }
    // Placed after the catch so that it runs on success and on failure alike. The next model then
    // starts without this cube in the scene.
    platform::DestroyImmediate(cube);
    return text;
}

namespace {

bool WriteText(const fs::path& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Binary mode keeps the line ends as they are in `text` on every platform.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A file that could not be opened leaves the stream failed, so a folder that could not be
    // created shows up here too and `ec` needs no check.
    return static_cast<bool>(out);
}

}  // namespace

int TreasureBaker::Run(const BakeOptions& options, std::vector<std::string>& lines) {
    const auto start = std::chrono::steady_clock::now();
    // Stands in for the vector so that each push_back below also reports progress at once. Calling
    // an empty std::function would throw, hence the test.
    struct Log {
        const BakeOptions& options;
        std::vector<std::string>& lines;
        void push_back(const std::string& line) {
            lines.push_back(line);
            if (options.progress)
                options.progress(line);
        }
    } log{options, lines};
    std::error_code ec;
    if (!fs::is_directory(options.assets, ec)) {
        log.push_back("error: the assets folder '" + options.assets + "' does not exist");
        return 2;
    }
    const fs::path out = options.out.empty() ? fs::path(options.assets) : fs::path(options.out);
    platform::Engine engine;
    Resources::SetRoot(options.assets);  // registers the treasure templates

    std::shared_ptr<platform::Texture2D> strip =
        Resources::LoadTexture(TreasureTemplates::PALETTE_PATH);
    if (!strip) {
        log.push_back("error: no palette strip at " + options.assets + "/" +
                      TreasureTemplates::PALETTE_PATH + ".png");
        return 1;
    }
    game::Palette palette(strip);

    std::vector<std::string> worlds = TreasureTemplates::Worlds();
    if (!options.world.empty()) {
        // An unknown world is reported by name here instead of ending as an empty selection.
        if (std::find(worlds.begin(), worlds.end(), options.world) == worlds.end()) {
            log.push_back("error: no world '" + options.world + "' with treasures in " +
                          options.assets);
            return 1;
        }
        worlds = {options.world};
    }

    // Pictures come from the engine's renderer when an offscreen GL context opens.
    std::unique_ptr<GlThumbnail> renderer;
    if (options.thumbnails && !options.softwarePictures) {
        std::string error;
        // Opened once for the whole run, as all pictures share one size. It stays null when
        // pictures are off, software is asked for or the open fails.
        renderer = GlThumbnail::Open(VoxelThumbnail::DEFAULT_SIZE, &error);
        if (!renderer)
            log.push_back("note: no offscreen GL (" + error + "); pictures are drawn in software");
    }

    // (world, model path) of every selected model, so that progress can say "k of n".
    std::vector<std::pair<std::string, std::string>> selected;
    for (const std::string& world : worlds) {
        for (const std::string& path :
             Resources::List(TreasureTemplates::Folder(world), {".rvox"})) {
            // Only the last part of the path is compared, so a name found in two worlds selects
            // both models.
            if (options.model.empty() || fs::path(path).filename().string() == options.model)
                selected.emplace_back(world, path);
        }
    }
    const std::string total = std::to_string(selected.size());
    int baked = 0, failed = 0, done = 0;
    for (const auto& [world, path] : selected) {
        ++done;
        std::string name = fs::path(path).filename().string();
        // Pads the number to the width of the total so that the lines align: item 7 of 120 gives
        // "[  7/120] ". `done` never exceeds the total, so the subtraction cannot wrap.
        const std::string counter = "[" +
                                    std::string(total.size() - std::to_string(done).size(), ' ') +
                                    std::to_string(done) + "/" + total + "] ";
        std::optional<content::VoxelModel> model = TreasureTemplates::LoadModel(path);
        const platform::Template* treasureTemplate = Resources::LoadTemplate(path);
        // Both forms are needed: the template for the matrix, the voxel model for the software
        // picture and the cell count.
        if (!model || !treasureTemplate) {
            log.push_back(counter + "error: " + path + ": the model could not be read (see above)");
            ++failed;
            continue;
        }
        std::string error;
        std::optional<std::string> matrix = BakeMatrixText(*treasureTemplate, palette, &error);
        if (!matrix) {
            log.push_back(counter + "error: " + path + ": " + error);
            ++failed;
            continue;
        }
        fs::path matrixFile = out / "Matrices" / world / "treasures" / (name + ".txt");
        // The text is written before the picture, so a model that fails at its picture has already
        // left its matrix file behind.
        if (!WriteText(matrixFile, *matrix)) {
            log.push_back(counter + "error: cannot write " + matrixFile.string());
            ++failed;
            continue;
        }
        if (options.thumbnails) {
            fs::path picture = out / "Thumbnails" / world / "treasures" / (name + ".png");
            fs::create_directories(picture.parent_path(), ec);
            std::shared_ptr<platform::Texture2D> image;
            if (renderer)
                image = renderer->Render(*treasureTemplate, *model);
            // Covers a missing renderer as well as one that gave no picture for this model; the
            // next model tries the renderer again.
            if (!image)
                image = VoxelThumbnail::Render(*model, palette.Colors());
            if (!image->SavePng(picture.string())) {
                log.push_back(counter + "error: cannot write " + picture.string());
                ++failed;
                continue;
            }
        }
        log.push_back(counter + world + "/" + name + ": " + std::to_string(model->CellCount()) +
                      " cells baked");
        ++baked;
    }
    // Each selected model raises exactly one of the two counters, so both at zero means that
    // nothing was selected.
    if (baked == 0 && failed == 0) {
        log.push_back(
            "error: nothing to bake" +
            (options.model.empty() ? std::string() : " (no model named '" + options.model + "')"));
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char took[32];
    std::snprintf(took, sizeof took, "%.1f", seconds);
    log.push_back(std::to_string(baked) + " treasures baked, " + std::to_string(failed) +
                  " failed, in " + took + " s");
    // A single failure makes the exit code 1, even though the other treasures were written.
    return failed == 0 ? 0 : 1;
}

}  // namespace bake
