#pragma once
// The treasure object templates: every model file Models/Worlds/<World>/treasures/<name>.rvox of
// the resource root becomes the template "Models/Worlds/<World>/treasures/<name>", named <name>,
// which builds a mesh renderer with the model's mesh and the lit palette material. A world's
// templates are made the first time one of its treasures (or its folder) is asked for, once per
// resource root; a bad model file is logged then and skipped.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/treasures/VoxelModel.h"
#include "platform/core/Template.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"

namespace content {

class TreasureTemplates {
  public:
    static constexpr const char* WORLDS_FOLDER = "Models/Worlds";
    static constexpr const char* TREASURES = "treasures";
    static constexpr const char* PALETTE_PATH = "Palettes/palette";

    // "Models/Worlds/<world>/treasures"
    static std::string Folder(const std::string& world);
    // The worlds of the resource root that have a treasures folder, sorted.
    static std::vector<std::string> Worlds();
    // Reads and parses one model resource ("Models/Worlds/W/treasures/name"); logs and answers
    // nothing when it is missing or malformed.
    static std::optional<VoxelModel> LoadModel(const std::string& path);
    // The lit material whose main texture is the palette strip of the resource root.
    static std::shared_ptr<platform::Material> PaletteMaterial();
    // A template that gives its object a mesh renderer with `mesh` and `material`.
    static platform::Template MakeTemplate(const std::string& name,
                                           std::shared_ptr<platform::Mesh> mesh,
                                           std::shared_ptr<platform::Material> material);
    // The world of a treasure folder ("Models/Worlds/<world>/treasures"), nothing for others.
    static std::optional<std::string> WorldOfFolder(const std::string& folder);
    // Registers the templates of the model files of one treasure folder (nothing for other
    // folders); returns how many. The resources call it when the folder is first asked for.
    static int RegisterFolder(const std::string& folder);
    // Makes sure the templates of every world are registered; returns how many there are.
    static int RegisterAll();
};

}  // namespace content
