/*
 * Builds resource paths from a world and a treasure name, loads what lies there, and draws random
 * sculptor treasures without quick repeats. Awake has to run before the palette is asked for,
 * because GetPalette dereferences a pointer that is filled there. Sculptor assets take the same
 * route as world assets, with "Sculptor" as the world name. Failed picture and matrix loads are
 * logged and give an empty sprite or a null matrix, so callers must check the result.
 */
#include "game/puzzle/ResourceProvider.h"

#include <algorithm>

#include "framework/tools/MireloTextureTools.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace game {
namespace {
// Why a picture did not load: a file that is there but does not read (the line before says
// why) is not a missing one.
std::string WhyNoPicture(const std::string& path) {
    if (platform::Resources::Exists(path, {".png"}))
        return "cannot be read";
    return "is missing from the assets folder '" + platform::Resources::Root() + "'";
}
}  // namespace

std::string ResourceProvider::Format(const std::string& pattern, const std::string& a,
                                     const std::string& b) {
    // One pass over the pattern: what is put in is never read again, so a name holding "{1}"
    // stays as it is.
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Near the end of the pattern, compare sees only the characters that are left, so a lone
        // "{" is no match and is copied as it is.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += a;
            // Together with the loop's own step this skips the three characters of the
            // placeholder.
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += b;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void ResourceProvider::Awake() {
    // A second provider removes its own object and stops here, before it loads a palette of its
    // own.
    if (!platform::Single<ResourceProvider>::Claim(this)) {
        platform::Destroy(gameObject());
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
    auto texture = platform::Resources::LoadTexture(PALETTE_PATH);
    paletteMaterial = std::make_shared<platform::Material>();
    paletteMaterial->name = "palette";
    paletteMaterial->mainTexture(texture);
    // The game cannot run without its palette; a missing one still leaves a usable (black) one.
    if (!texture) {
        platform::Log::Error(std::string("the palette \"") + PALETTE_PATH + "\" " +
                             WhyNoPicture(PALETTE_PATH) + "; a black one is used");
        // One texel for each colour index, so the reads from 0 to 255 in Palette::Load stay inside
        // the texture.
        texture = std::make_shared<platform::Texture2D>(Palette::NUMBER_OF_COLORS, 1,
                                                        platform::Color32{0, 0, 0, 255});
    }
    palette = std::make_unique<Palette>(texture);
}

void ResourceProvider::OnDestroy() {
    platform::Single<ResourceProvider>::Release(this);
}

platform::Sprite ResourceProvider::LoadWorldThumbnail(const std::string& worldName,
                                                      const std::string& treasureName) const {
    // For "Sculptor" and "Cat" the path is "Thumbnails/Sculptor/treasures/Cat"; it carries no file
    // extension.
    std::string path = Format(DIR_TEMPLATE_THUMBNAIL_TREASURE_FOR_LOADING, worldName, treasureName);
    auto texture = platform::Resources::LoadTexture(path);
    if (!texture) {
        platform::Log::Error("the picture of the treasure '" + treasureName + "' (\"" + path +
                             "\") " + WhyNoPicture(path));
        return {};
    }
    return framework::MireloTextureTools::TextureToSprite(texture, {0.0f, 0.0f});
}

platform::Sprite ResourceProvider::LoadSculptorThumbnail(const std::string& treasureName) const {
    return LoadWorldThumbnail(SCULPTOR, treasureName);
}

std::unique_ptr<TreasureMatrix> ResourceProvider::LoadWorldTreasureMatrix(
    const std::string& worldName, const std::string& treasureName) const {
    std::string path = Format(DIR_TEMPLATE_MATRIX_FOR_LOADING, worldName, treasureName);
    auto text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Error("the treasure matrix \"" + path + "\" is missing");
        return nullptr;
    }
    // Load answers a malformed text with nullptr, which is logged here and passed on, so both
    // kinds of failure look the same to the caller.
    auto matrix = TreasureMatrix::Load(*text);
    if (!matrix)
        platform::Log::Error("the treasure matrix \"" + path + "\" is not a matrix text");
    return matrix;
}

std::unique_ptr<TreasureMatrix> ResourceProvider::LoadSculptorTreasureMatrix(
    const std::string& treasureName) const {
    return LoadWorldTreasureMatrix(SCULPTOR, treasureName);
}

// The path is returned even when no template was found, so the caller can still name it in a
// message.
TemplateInfo ResourceProvider::LoadWorldTemplate(const std::string& worldName) {
    std::string path = Format("Models/Worlds/{0}/map/World", worldName);
    return {path, platform::Resources::LoadTemplate(path)};
}

TemplateInfo ResourceProvider::LoadFloorTemplate(const std::string& worldName) {
    std::string path = Format("Models/Worlds/{0}/map/Floor", worldName);
    return {path, platform::Resources::LoadTemplate(path)};
}

TemplateInfo ResourceProvider::LoadSculptorFloorTemplate() {
    const char* path = "Models/Worlds/Sculptor/Floor";
    return {path, platform::Resources::LoadTemplate(path)};
}

// Draws without replacement, so no candidate comes up twice in one result. The result is shorter
// than maxTemplates when the folder holds fewer models. The order matters: a puzzle takes the
// first solution as the hidden treasure.
std::vector<Solution> ResourceProvider::GetRandomSculptorSolutions(int maxTemplates) {
    std::vector<const platform::Template*> candidates =
        platform::Resources::LoadAllTemplates(SCULPTOR_TREASURES_FOLDER);
    std::vector<Solution> result;
    while (static_cast<int>(result.size()) < maxTemplates && !candidates.empty()) {
        // The loop condition keeps the list non-empty, so the index is never -1 here.
        int i = GetRandomSculptorTreasureIndex(candidates);
        const platform::Template* t = candidates[i];
        result.emplace_back(*t, LoadSculptorThumbnail(t->name));
        candidates.erase(candidates.begin() + i);
    }
    return result;
}

// Returns an index into `objects`, or -1 when the list is empty, and remembers the drawn name for
// later calls.
int ResourceProvider::GetRandomSculptorTreasureIndex(
    const std::vector<const platform::Template*>& objects) {
    if (objects.empty())
        return -1;
    auto remembered = [this](const std::string& name) {
        return std::find(lastSculptorTreasureIndexes.begin(), lastSculptorTreasureIndexes.end(),
                         name) != lastSculptorTreasureIndexes.end();
    };
    // With too few treasures every candidate can be among the remembered names: then the oldest
    // names are forgotten until one candidate is free again, so a draw always ends.
    auto anyFree = [&] {
        return std::any_of(objects.begin(), objects.end(),
                           [&](const platform::Template* t) { return !remembered(t->name); });
    };
    // Ends at the latest when the queue is empty, since then no name is remembered and the list
    // has at least one entry.
    while (!anyFree())
        lastSculptorTreasureIndexes.pop_front();
    int i;
    // Draws again until a free candidate comes up; the loop above has made sure that there is one.
    do {
        i = platform::Random::Range(0, static_cast<int>(objects.size()));
    } while (remembered(objects[i]->name));
    lastSculptorTreasureIndexes.push_back(objects[i]->name);
    // Wrong pictures are remembered as well as hidden treasures. With four pictures in each
    // puzzle, for example, the 12 names cover the last three puzzles.
    if (static_cast<int>(lastSculptorTreasureIndexes.size()) >
        LAST_SCULPTOR_TREASURES_MAX_QUEUE_SIZE)
        lastSculptorTreasureIndexes.pop_front();
    return i;
}

}  // namespace game
