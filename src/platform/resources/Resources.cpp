/*
 * Maps relative resource names to files under a root, and keeps decoded PNG pictures and
 * registered object templates in a service of the current engine. File reads pass through
 * FindFile, which checks the path and tries extensions in order; LoadBytes, LoadText and
 * LoadTexture build on it, and the LoadAll functions for files build on List. Templates come from
 * memory instead: looking one up first gives the folder loaders a chance to register that folder's
 * templates. The two loader lists live outside the engine, so SetRoot can run the same loaders
 * again for each new root.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

struct CachedTexture {
    std::shared_ptr<Texture2D> texture;
    uint64_t lastUse = 0;
};

// The run's resource root and its caches.
struct ResourceState : EngineService {
    std::string root = "assets";
    std::map<std::string, CachedTexture> textures;
    // Counter that stamps lastUse on loads and cache hits; it only grows, so no two entries share
    // a stamp.
    uint64_t textureUses = 0;
    std::map<std::string, Template> templates;
    std::set<std::string> loadedFolders;  // folders the folder loaders have met under this root
};

// The casts come before the multiplication so that large sizes are not multiplied as int.
size_t PixelBytes(const Texture2D& t) {
    return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * sizeof(Color32);
}

// Over the budget, the pictures that nobody else holds go, the longest unused first (a long
// session meets every treasure's picture: kept for good, they would all stay in memory, and
// once drawn in the driver's too).
void TrimTextures(ResourceState& state) {
    size_t bytes = 0;
    for (const auto& [path, entry] : state.textures)
        bytes += PixelBytes(*entry.texture);
    while (bytes > Resources::TEXTURE_CACHE_BYTES) {
        // A use count of 1 means that only the cache holds the picture. With four-byte pixels a
        // 512x512 picture takes 1 MiB, so two fill the 2 MiB budget exactly and stay, while a
        // third makes the longest unused idle one go.
        auto oldest = state.textures.end();
        for (auto it = state.textures.begin(); it != state.textures.end(); ++it) {
            if (it->second.texture.use_count() == 1 &&
                (oldest == state.textures.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == state.textures.end())
            return;  // every cached picture is in use
        // Subtracted before the erase, which destroys the picture being measured.
        bytes -= PixelBytes(*oldest->second.texture);
        state.textures.erase(oldest);
    }
}

// Content code registers its loaders from static objects, before any run: they belong to
// the program, not to a run.
std::vector<Resources::Loader>& Loaders() {
    // Built on the first call, so static objects in other source files can register loaders
    // whatever the order of static initialisation.
    static std::vector<Resources::Loader> loaders;
    return loaders;
}
std::vector<Resources::FolderLoader>& FolderLoaders() {
    static std::vector<Resources::FolderLoader> loaders;
    return loaders;
}

ResourceState& S() {
    return Engine::Current().Service<ResourceState>();
}

// Resource paths come from content files too: only plain relative paths inside the root.
bool SafePath(const std::string& path) {
    // A leading '/' must be refused because joining an absolute path to the root with fs::path
    // would discard the root.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Compares whole parts: "a/../b" is refused, while "a..b/c" passes.
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part == "..")
            return false;
    }
    return true;
}

std::string Trimmed(std::string folder) {
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The folder loaders' templates of a folder, made the first time it is asked for.
void LoadFolder(const std::string& folder) {
    // The folder is marked before its loaders run, so a loader that asks for a template of the
    // same folder does not start the round again. With no folder loaders yet, nothing is marked,
    // and one added later still gets the folder.
    if (FolderLoaders().empty() || !S().loadedFolders.insert(folder).second)
        return;
    auto loaders = FolderLoaders();  // a loader may add another
    for (auto& loader : loaders)
        loader(folder);
}
}  // namespace

// The new root and the emptied caches must be in place before the loaders run, since they may load
// files themselves. Registered templates stay until they are replaced or unregistered.
void Resources::SetRoot(const std::string& root) {
    S().root = root;
    S().loadedFolders.clear();
    ClearCache();
    auto loaders = Loaders();  // a loader may add another
    for (auto& loader : loaders)
        loader();
}

void Resources::AddLoader(Loader loader) {
    Loaders().push_back(std::move(loader));
}

// A folder already marked as loaded is not offered to a loader added afterwards until the root is
// set again.
void Resources::AddFolderLoader(FolderLoader loader) {
    FolderLoaders().push_back(std::move(loader));
}

const std::string& Resources::Root() {
    return S().root;
}

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> exts{".txt", ".json", ".csv", ".md", ".journal", ".map"};
    return exts;
}

std::optional<std::string> Resources::FindFile(const std::string& path,
                                               const std::vector<std::string>& extensions) {
    if (!SafePath(path)) {
        Log::Error("resource path '" + path + "' is not a plain path inside the resource root");
        return std::nullopt;
    }
    std::error_code ec;
    // The first extension with a file wins: with TextExtensions, "notes" finds notes.txt before
    // notes.json. The extension is appended, not substituted, so "a.b" becomes "a.b.png". The
    // error_code overload turns a failed file query into "not found" instead of an exception.
    for (const std::string& ext : extensions) {
        fs::path p = fs::path(S().root) / (path + ext);
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    return std::nullopt;
}

bool Resources::Exists(const std::string& path, const std::vector<std::string>& extensions) {
    // Checking the path first lets a refused one answer false without the error FindFile would
    // log.
    return SafePath(path) && FindFile(path, extensions).has_value();
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(
    const std::string& path, const std::vector<std::string>& extensions) {
    auto file = FindFile(path, extensions);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("cannot read resource '" + *file + "'");
        return std::nullopt;
    }
    // An empty file gives an empty vector, which differs from nullopt.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto bytes = LoadBytes(path, TextExtensions());
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<Texture2D> Resources::LoadTexture(const std::string& path) {
    ResourceState& state = S();
    auto& cache = state.textures;
    // The key is the path as the caller spelled it. Failed loads are not cached, so a later call
    // tries the file again.
    if (auto it = cache.find(path); it != cache.end()) {
        it->second.lastUse = ++state.textureUses;
        return it->second.texture;
    }
    auto file = FindFile(path, {".png"});
    if (!file)
        return nullptr;
    std::string error;
    auto tex = Texture2D::LoadPng(*file, &error);
    if (!tex) {
        Log::Error("resource '" + path + "': " + error);
        return nullptr;
    }
    tex->name = fs::path(path).filename().string();
    cache[path] = {tex, ++state.textureUses};
    TrimTextures(state);  // the new picture is in use: it stays
    return tex;
}

void Resources::RegisterTemplate(const std::string& path, Template t) {
    if (t.name.empty())
        t.name = fs::path(path).filename().string();
    // Replacing an entry assigns into the existing map node, so pointers handed out by
    // LoadTemplate stay valid and see the new contents. They dangle once the entry is
    // unregistered.
    S().templates[path] = std::move(t);
}

const Template* Resources::LoadTemplate(const std::string& path) {
    size_t slash = path.rfind('/');
    // "a/b/sword" asks for folder "a/b", and a path without a slash for "". This must precede the
    // lookup, as it may register the template.
    LoadFolder(slash == std::string::npos ? "" : path.substr(0, slash));
    auto it = S().templates.find(path);
    return it == S().templates.end() ? nullptr : &it->second;
}

void Resources::UnregisterTemplates(const std::string& prefix) {
    // Keys sharing a prefix are adjacent in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. The match is on plain text: "ab" also removes
    // "abc/x". Folders stay marked as loaded.
    auto& t = S().templates;
    for (auto it = t.lower_bound(prefix);
         it != t.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = t.erase(it);
}

std::vector<std::string> Resources::List(const std::string& folder,
                                         const std::vector<std::string>& extensions) {
    std::vector<std::string> names;
    std::string f = Trimmed(folder);
    // An empty folder means the root itself, which SafePath would refuse.
    if (!f.empty() && !SafePath(f))
        return names;
    fs::path dir = fs::path(S().root) / f;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return names;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        std::string ext = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end())
            continue;
        std::string stem = entry.path().stem().string();
        names.push_back(f.empty() ? stem : f + "/" + stem);
    }
    // Directory order is unspecified, and unique only removes neighbours, so the sort comes first.
    // notes.txt and notes.json both yield "notes", which is listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::pair<std::string, std::string>> Resources::LoadAllTexts(
    const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& name : List(folder, TextExtensions())) {
        if (auto text = LoadText(name))
            out.emplace_back(name, std::move(*text));
    }
    return out;
}

std::vector<std::shared_ptr<Texture2D>> Resources::LoadAllTextures(const std::string& folder) {
    std::vector<std::shared_ptr<Texture2D>> out;
    // The output vector holds each picture, so trimming during a later load cannot evict an
    // earlier one.
    for (const std::string& name : List(folder, {".png"})) {
        if (auto tex = LoadTexture(name))
            out.push_back(tex);
    }
    return out;
}

std::vector<const Template*> Resources::LoadAllTemplates(const std::string& folder) {
    std::vector<const Template*> out;
    std::string prefix = Trimmed(folder);
    LoadFolder(prefix);
    // The added slash keeps folder "a" from matching "ab/x". The search for another slash after
    // the prefix then drops "a/b/c" but keeps "a/b".
    prefix = prefix.empty() ? "" : prefix + "/";
    // std::map keeps them sorted by path; only direct members of the folder count.
    for (auto& [path, t] : S().templates) {
        if (path.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (path.find('/', prefix.size()) != std::string::npos)
            continue;
        out.push_back(&t);
    }
    return out;
}

void Resources::ClearCache() {
    // Holders keep their pictures, but the next LoadTexture of the same path decodes the file into
    // a new object.
    S().textures.clear();
}

size_t Resources::CachedTextureBytes() {
    // Pictures in use count too, so the total can exceed TEXTURE_CACHE_BYTES.
    size_t bytes = 0;
    for (const auto& [path, entry] : S().textures)
        bytes += PixelBytes(*entry.texture);
    return bytes;
}

}  // namespace platform
