#pragma once
// Content loaded by path from the resource root (`assets/`, or --assets DIR). Paths are
// relative, use '/', and leave out the extension: "Matrices/Medieval/treasures/sword".
// A missing or unreadable resource answers nothing (std::nullopt / nullptr) and logs why.
//
//   SetRoot / Root             where the resources live
//   Exists(path, exts)         whether a file with one of the extensions is there
//   LoadText(path)             a text (.txt, .json, .csv, .md, .journal)
//   LoadBytes(path, exts)      raw bytes of a file
//   LoadTexture(path)          a PNG picture with readable pixels (cached: one texture per path
//                              while it is in use; unused ones are kept up to a budget)
//   RegisterTemplate / LoadTemplate   object templates registered under a path by content code
//   LoadAll* (folder)          every asset of a folder, sorted by name
//   FindFile(path, exts)       the file a path resolves to, for loaders in other modules
//   AddLoader(fn)              content loaders run each time the root is set
//   AddFolderLoader(fn)        template loaders run for a folder the first time it is asked for
//   ResourceLoaderRegistration a static object that adds a loader from content code
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/image/Texture2D.h"

namespace platform {

struct Resources {
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    static std::optional<std::string> FindFile(const std::string& path,
                                               const std::vector<std::string>& extensions);
    static bool Exists(const std::string& path, const std::vector<std::string>& extensions);

    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> LoadBytes(
        const std::string& path, const std::vector<std::string>& extensions);
    static std::shared_ptr<Texture2D> LoadTexture(const std::string& path);

    static void RegisterTemplate(const std::string& path, Template t);
    static const Template* LoadTemplate(const std::string& path);
    // Forgets every template whose path starts with `prefix` ("" forgets them all).
    static void UnregisterTemplates(const std::string& prefix);

    // Names (paths without extension) of a folder's assets with these extensions, sorted.
    static std::vector<std::string> List(const std::string& folder,
                                         const std::vector<std::string>& extensions);
    static std::vector<std::pair<std::string, std::string>> LoadAllTexts(const std::string& folder);
    static std::vector<std::shared_ptr<Texture2D>> LoadAllTextures(const std::string& folder);
    static std::vector<const Template*> LoadAllTemplates(const std::string& folder);

    // Drops cached textures (tests, or after the root changed).
    static void ClearCache();
    // Pictures nobody else holds stay cached up to this many bytes of pixels (the least recently
    // loaded go first); pictures in use always stay, so a path keeps answering the same texture.
    static constexpr size_t TEXTURE_CACHE_BYTES = 2u << 20;
    static size_t CachedTextureBytes();

    // Content that is built from files of the root (object templates made from model files)
    // registers a loader once; loaders run whenever the root is set.
    using Loader = std::function<void()>;
    static void AddLoader(Loader loader);
    // Templates that are costly to build (meshes from model files) are made when a folder's
    // templates are first asked for: LoadTemplate of a path in the folder or LoadAllTemplates
    // of it runs every folder loader with the folder, once per folder and root; a loader
    // registers the folder's templates when the folder is one of its own and ignores it otherwise.
    using FolderLoader = std::function<void(const std::string& folder)>;
    static void AddFolderLoader(FolderLoader loader);

    static const std::vector<std::string>& TextExtensions();
};

struct ResourceLoaderRegistration {
    explicit ResourceLoaderRegistration(Resources::Loader loader) {
        Resources::AddLoader(std::move(loader));
    }
    explicit ResourceLoaderRegistration(Resources::FolderLoader loader) {
        Resources::AddFolderLoader(std::move(loader));
    }
};

}  // namespace platform
