#pragma once
// Knows where the puzzle's assets lie among the resources: treasure matrices, pictures, the
// palette, the sculptor's models and the map models. Keeps the palette for the whole run and the
// names of the sculptor treasures shown last, so the sculptor mode does not repeat them.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/RubblexApp.h"
#include "game/puzzle/Palette.h"
#include "game/puzzle/TemplateInfo.h"
#include "game/puzzle/TreasureMatrix.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace game {

class ResourceProvider : public platform::Component {
  public:
    static constexpr const char* SCULPTOR = "Sculptor";
    static constexpr const char* TREASURES = "treasures";
    static constexpr int LAST_SCULPTOR_TREASURES_MAX_QUEUE_SIZE = 12;
    static constexpr const char* PALETTE_PATH = "Palettes/palette";
    static constexpr const char* DIR_TEMPLATE_MATRIX_FOR_LOADING = "Matrices/{0}/treasures/{1}";
    static constexpr const char* DIR_TEMPLATE_THUMBNAIL_TREASURE_FOR_LOADING =
        "Thumbnails/{0}/treasures/{1}";
    static constexpr const char* FILE_TEMPLATE_MATRIX_FOR_SAVING = "Matrices/{0}/treasures/{1}.txt";
    static constexpr const char* FILE_TEMPLATE_THUMBNAIL_FOR_SAVING =
        "Thumbnails/{0}/treasures/{1}.png";
    static constexpr const char* SCULPTOR_TREASURES_FOLDER = "Models/Worlds/Sculptor/treasures";

    // Fills "{0}" and "{1}" of a path template.
    static std::string Format(const std::string& pattern, const std::string& a,
                              const std::string& b = "");

    const Palette& GetPalette() const { return *palette; }
    const std::shared_ptr<platform::Material>& GetPaletteMaterial() const {
        return paletteMaterial;
    }

    platform::Sprite LoadWorldThumbnail(const std::string& worldName,
                                        const std::string& treasureName) const;
    platform::Sprite LoadSculptorThumbnail(const std::string& treasureName) const;
    // nullptr when the text is missing (logged) or is not a matrix text.
    std::unique_ptr<TreasureMatrix> LoadWorldTreasureMatrix(const std::string& worldName,
                                                            const std::string& treasureName) const;
    std::unique_ptr<TreasureMatrix> LoadSculptorTreasureMatrix(
        const std::string& treasureName) const;

    static TemplateInfo LoadWorldTemplate(const std::string& worldName);
    static TemplateInfo LoadFloorTemplate(const std::string& worldName);
    static TemplateInfo LoadSculptorFloorTemplate();

    std::vector<Solution> GetRandomSculptorSolutions(int maxTemplates);
    int GetRandomSculptorTreasureIndex(const std::vector<const platform::Template*>& objects);
    const std::deque<std::string>& LastSculptorTreasures() const {
        return lastSculptorTreasureIndexes;
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<Palette> palette;
    std::shared_ptr<platform::Material> paletteMaterial;
    std::deque<std::string> lastSculptorTreasureIndexes;
};

}  // namespace game
