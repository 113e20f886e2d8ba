/*
 * Finds the voxel model files in each world's treasure folder and turns them into object
 * templates. The static registration at the end hands the resource system a folder loader, which
 * passes a folder to RegisterFolder; that checks the path, parses each model, builds its mesh and
 * registers a template under the model's path. RegisterAll only asks for each world's folder and
 * counts what comes back. The templates themselves are kept by Resources, not here.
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
    // A resource root without a worlds folder gives an empty list, not an error.
    if (!fs::is_directory(dir, ec))
        return worlds;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_directory(ec) && fs::is_directory(entry.path() / TREASURES, ec)) {
            worlds.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no defined order; sorting makes the result the same on every run and
    // platform.
    std::sort(worlds.begin(), worlds.end());
    return worlds;
}

std::optional<VoxelModel> TreasureTemplates::LoadModel(const std::string& path) {
    auto bytes = Resources::LoadBytes(path, {VoxelModel::FILE_EXTENSION});
    if (!bytes) {
        platform::Log::Error("treasure model '" + path + "' cannot be read");
        return std::nullopt;
    }
    // The resource path carries no extension; it is added back so that a parse error names the
    // real file.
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
        // The material is still returned, with a null texture, so a missing strip does not stop
        // the templates from being registered.
        platform::Log::Error("treasures: the palette strip '" + std::string(PALETTE_PATH) +
                             "' is missing");
    }
    material->mainTexture(palette);
    return material;
}

platform::Template TreasureTemplates::MakeTemplate(const std::string& name,
                                                   std::shared_ptr<platform::Mesh> mesh,
                                                   std::shared_ptr<platform::Material> material) {
    platform::Template t;
    t.name = name;
    // The closure holds the mesh and the material by shared pointer: both live as long as the
    // template does, and the objects built from it share them.
    t.build = [mesh = std::move(mesh),
               material = std::move(material)](platform::GameObject& object) {
        object.AddComponent<platform::MeshRenderer>(mesh, material);
    };
    return t;
}

std::optional<std::string> TreasureTemplates::WorldOfFolder(const std::string& folder) {
    const std::string head = std::string(WORLDS_FOLDER) + "/";
    const std::string tail = std::string("/") + TREASURES;
    // The size check must come first. "Models/Worlds/treasures" (23 characters) matches both the
    // head (14) and the tail (10) because they overlap on one slash, and the length passed to
    // substr below would wrap around. The <= also refuses an empty world name.
    if (folder.size() <= head.size() + tail.size() || folder.compare(0, head.size(), head) != 0 ||
        folder.compare(folder.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    std::string world = folder.substr(head.size(), folder.size() - head.size() - tail.size());
    // A world is a single folder level, so "Models/Worlds/A/B/treasures" is refused.
    if (world.find('/') != std::string::npos)
        return std::nullopt;
    return world;
}

int TreasureTemplates::RegisterFolder(const std::string& folder) {
    // The folder loader passes on whatever folder it is given, so other folders must fall through
    // here without effect.
    if (!WorldOfFolder(folder))
        return 0;
    std::vector<std::string> paths = Resources::List(folder, {VoxelModel::FILE_EXTENSION});
    if (paths.empty())
        return 0;
    // One material serves the whole folder, so the palette is fetched once per folder rather than
    // once per model.
    std::shared_ptr<platform::Material> material = PaletteMaterial();
    int count = 0;
    for (const std::string& path : paths) {
        std::optional<VoxelModel> model = LoadModel(path);
        // LoadModel has already logged the reason; a bad file is left out of the count and the
        // rest go on.
        if (!model)
            continue;
        std::string name = fs::path(path).filename().string();
        Resources::RegisterTemplate(
            path, MakeTemplate(name, VoxelMeshBuilder::Build(*model, name), material));
        ++count;
    }
    return count;
}

int TreasureTemplates::RegisterAll() {
    int count = 0;
    for (const std::string& world : Worlds())
        count += static_cast<int>(Resources::LoadAllTemplates(Folder(world)).size());
    return count;
}

namespace {
// A world's treasures are read and meshed when the world or one of its levels first asks for
// one of them, not all of them when the resources open.
const platform::ResourceLoaderRegistration registration(platform::Resources::FolderLoader(
    [](const std::string& folder) { TreasureTemplates::RegisterFolder(folder); }));
}  // namespace

}  // namespace content
