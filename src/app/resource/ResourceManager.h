#pragma once

#include <any>
#include <unordered_map>

#include "app/core/CustomBehaviour.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/render/Picture.h"

namespace keld {

class Graphic;

/// How assets of one type are read, and what callers hold of one. A missing asset is a handle that tests false.
/// This form serves data assets, which everyone shares through a pointer.
template <class T>
struct AssetKind {
    using Handle = std::shared_ptr<T>;
    static Handle Load(const std::string& path) { return ReadDataAsset<T>(path); }
};

/// Assets that know how to load themselves, such as templates and sounds.
template <class T>
requires requires(std::string path) { T::Load(path); }
struct AssetKind<T> {
    using Handle = decltype(T::Load(""));
    static Handle Load(const std::string& path) { return T::Load(path); }
};

template <class T>
using Asset = typename AssetKind<T>::Handle;

/// One entry of the asset cache.
struct ResouceItem {
    /// The asset's handle; a failed load is cached too.
    std::any m_Obj;
    /// Unix seconds.
    int64_t m_LastUseTime = 0;
};

/// Loads assets by their path below the asset folder, each once. An answer comes inside the call when the asset is
/// cached or the settings say so, and otherwise in the next frame: guard callbacks with `WhileAlive`.
class ResourceManager : public SceneSingleton<ResourceManager, CustomBehaviour> {
public:
    using Progress = std::function<void(float)>;
    using SpriteCallback = std::function<void(Picture)>;
    using SpriteMap = OrderedMap<std::string, Picture>;

    /// Whether the settings choose the resource folder rather than the catalogue.
    static bool UsesFolder();
    /// What precedes a path in the cache and in the log.
    static std::string GameRootPath();

    /// `LoadResourceAsync<Template>(path, [](Template effect) {...})`. A missing asset is logged the first time.
    template <class T>
    static void LoadResourceAsync(const std::string& path, std::function<void(Asset<T>)> callback) {
        Instance()->Load(path, &Read<T>, [callback = std::move(callback)](const std::any& asset) {
            if (callback) callback(As<T>(asset));
        });
    }
    /// The form for routines: `co_await future.Arrival()`.
    template <class T>
    static Future<Asset<T>> LoadResourceAsync(const std::string& path) {
        const Future<Asset<T>> future;
        LoadResourceAsync<T>(path, [future](Asset<T> asset) { future.Set(std::move(asset)); });
        return future;
    }
    /// Loads nothing; a miss is an error.
    template <class T>
    static Asset<T> LoadResourceFromCache(const std::string& path) {
        return As<T>(Instance()->FromCache(path));
    }

    /// Loads a list and answers with the assets by path.
    template <class T>
    static void PreloadLoadResourceAsync(std::vector<std::string> paths,
                                         std::function<void(const OrderedMap<std::string, Asset<T>>&)> callback,
                                         Progress progress = {}) {
        const auto collect = [paths, callback = std::move(callback)] {
            OrderedMap<std::string, Asset<T>> assets;
            for (const std::string& path : paths) assets.Add(path, LoadResourceFromCache<T>(path));
            if (callback) callback(assets);
        };
        Instance()->Preload(paths, &Read<T>, collect, std::move(progress));
    }
    /// The same for templates, sounds and pictures, told apart by their extension.
    static void PreloadLoadResourceAsync(std::vector<std::string> paths, std::function<void()> complete);
    /// The preload at start-up, spread over several frames.
    static Routine LoadResourcesByLabels(std::vector<std::string> labels, Progress progress = {},
                                         std::function<void()> complete = {});

    /// The text of an asset, at once and not cached; empty when it is missing.
    static std::string LoadResourceEditText(const std::string& path, bool logError = true);

    /// A picture's path has at least two folders, which name its atlas.
    static void LoadSprite(const std::string& path, SpriteCallback callback);
    static void LoadSpriteAtlas(const std::string& name, std::function<void(const SpriteMap&)> callback);
    /// Puts a picture into an `Image` or a `SpriteRenderer`, unless that is gone or was given a newer one by then.
    static void UpdateSprite(const std::string& path, Graphic* target, SpriteCallback callback = {});

    /// Replaces the scene with "Scene/NAME.scene" in the next frame; `callback` learns whether that worked.
    static void LoadSceneAsync(const std::string& sceneName, std::function<void(bool loaded)> callback);

    void SetAutoReleaseRes(bool enable) { mAutoReleaseResEnable = enable; }

private:
    static constexpr const char* kCatalogueRoot = "Assets/Game/";

    /// Reads an asset; empty when that fails.
    using Reader = std::any (*)(const std::string& path);
    using Delivery = std::function<void(const std::any&)>;

    /// Entries are filed by the CRC-32 of their path and told apart by the path itself.
    struct PathHash {
        size_t operator()(const std::string& path) const;
    };

    template <class T>
    static std::any Read(const std::string& path) {
        Asset<T> asset = AssetKind<T>::Load(path);
        return asset ? std::any(std::move(asset)) : std::any();
    }
    template <class T>
    static Asset<T> As(const std::any& asset) {
        const auto* handle = std::any_cast<Asset<T>>(&asset);
        return handle ? *handle : Asset<T>();
    }
    static std::any ReadByExtension(const std::string& path);
    static std::any ReadAtlas(const std::string& path);
    static bool LoadsAtOnce();

    void OnStart() override;
    void Load(const std::string& path, Reader read, Delivery deliver);
    std::any ReadIntoCache(const std::string& key, const std::string& path, Reader read);
    const ResouceItem* Use(const std::string& key);
    void Save(const std::string& key, std::any asset);
    std::any FromCache(const std::string& path);
    Routine Preload(std::vector<std::string> paths, Reader read, std::function<void()> complete, Progress progress);
    Routine PreloadAtStart(std::vector<std::string> paths, Progress progress, std::function<void()> complete);
    void ReleaseIdleAssets();

    std::unordered_map<std::string, ResouceItem, PathHash> mResouceItemDic;
    OrderedMap<std::string, SpriteMap> mSpriteItemDic;
    /// How often a picture was asked for, by the slot of the target.
    std::unordered_map<uint32_t, int> mSpriteRequests;
    bool mAutoReleaseResEnable = true;
};

}  // namespace keld
