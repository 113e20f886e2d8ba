/*
 * Turns the voxel model files under the resource root into object templates. RegisterAll drives
 * the rest: it walks the worlds that have a treasures folder, loads and parses each model, builds
 * its mesh and registers a template under the model's resource path. All templates of one pass
 * share a single palette material, while each has its own mesh. The registration object at the end
 * hooks this pass into resource loading.
 */
#include "content/treasures/TreasureTemplates.h"

#include <algorithm>
#include <filesystem>

#include "content/treasures/VoxelMeshBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

namespace content {

namespace fs = std::filesystem;
using platform::Resources;

std::string TreasureTemplates::Folder(const std::string& world) {
    return std::string(WORLDS_FOLDER) + "/" + world + "/" + TREASURES;
}

std::vector<std::string> TreasureTemplates::Worlds() {
    std::vector<std::string> worlds;
    std::error_code ec;
    fs::path dir = fs::path(Resources::Root()) / WORLDS_FOLDER;
    // A resource root without worlds is no error and gives an empty list.
    if (!fs::is_directory(dir, ec))
        return worlds;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_directory(ec) && fs::is_directory(entry.path() / TREASURES, ec)) {
            worlds.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no specified order; sorting keeps the registration order the same on
    // each machine.
    std::sort(worlds.begin(), worlds.end());
    return worlds;
}

std::optional<VoxelModel> TreasureTemplates::LoadModel(const std::string& path) {
    auto bytes = Resources::LoadBytes(path, {VoxelModel::FILE_EXTENSION});
    if (!bytes) {
        platform::Log::Error("treasure model '" + path + "' cannot be read");
        return std::nullopt;
    }
    // The resource path carries no extension; it is added here so that parse errors name the real
    // file.
    std::string fileName = path + VoxelModel::FILE_EXTENSION;
    VoxelModelParseResult result =
        VoxelModel::Parse(std::string(bytes->begin(), bytes->end()), fileName);
    if (!result) {
        platform::Log::Error("treasure model " + result.error.ToString());
        return std::nullopt;
    }
    return result.model;
}

std::shared_ptr<platform::Material> TreasureTemplates::PaletteMaterial() {
    auto material = std::make_shared<platform::Material>();
    material->name = "Treasure";
    material->lit(true);
    std::shared_ptr<platform::Texture2D> palette = Resources::LoadTexture(PALETTE_PATH);
    if (palette) {
        // Each face samples the middle of one texel; no blending with the neighbour colours.
        palette->filterMode = platform::FilterMode::Point;
        palette->wrapMode = platform::WrapMode::Clamp;
    } else {
        platform::Log::Error("treasures: the palette strip '" + std::string(PALETTE_PATH) +
                             "' is missing");
    }
    // Also runs with a null palette, so a missing strip is logged but the templates are still
    // registered.
    material->mainTexture(palette);
    return material;
}

platform::Template TreasureTemplates::MakeTemplate(const std::string& name,
                                                   std::shared_ptr<platform::Mesh> mesh,
                                                   std::shared_ptr<platform::Material> material) {
    platform::Template t;
    t.name = name;
    // The closure shares ownership of mesh and material, so they live as long as the template, and
    // each object built from it uses the same two.
    t.build = [mesh = std::move(mesh),
               material = std::move(material)](platform::GameObject& object) {
        object.AddComponent<platform::MeshRenderer>(mesh, material);
    };
    return t;
}

int TreasureTemplates::RegisterAll() {
    std::vector<std::string> worlds = Worlds();
    // Returns before the palette is loaded, so a root without treasures logs no missing palette.
    if (worlds.empty())
        return 0;
    std::shared_ptr<platform::Material> material = PaletteMaterial();
    int count = 0;
    for (const std::string& world : worlds) {
        for (const std::string& path :
             Resources::List(Folder(world), {VoxelModel::FILE_EXTENSION})) {
            std::optional<VoxelModel> model = LoadModel(path);
            if (!model)
                continue;
            // The short name is only the last path part; the key is the full path, so two worlds
            // may use the same name.
            std::string name = fs::path(path).filename().string();
            Resources::RegisterTemplate(
                path, MakeTemplate(name, VoxelMeshBuilder::Build(*model, name), material));
            ++count;
        }
    }
    return count;
}

namespace {
const platform::ResourceLoaderRegistration registration([] { TreasureTemplates::RegisterAll(); });
}  // namespace

}  // namespace content
