/*
 * Loads assets through a cache keyed by root folder plus path, and switches scenes. Load answers
 * from the cache or has the given Reader fetch the asset, stores the result and passes it to the
 * Delivery callback. Each hit renews the entry's time of last use, by which ReleaseIdleAssets
 * later decides what to drop. The settings choose between the Resources folder and the catalogue
 * root, and whether reading happens inside the call or is deferred.
 */
#include "app/resource/ResourceManager.h"

#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/resource/AssetPath.h"
#include "app/util/Checksums.h"
#include "app/util/TimeHelper.h"
#include "engine/assets/AssetFiles.h"

namespace keld {
namespace {

constexpr float kReleaseInterval = 6;

// The name and callback are taken by value because the coroutine goes on after its caller has
// returned.
Routine SwitchScene(const ResourceManager&, std::string sceneName, std::function<void(bool)> callback) {
    co_await WaitFrame();
    const std::string path = "Scene/" + sceneName + ".scene";
    const bool loaded = LoadScene(path);
    if (loaded) {
        LogInfo("场景加载成功：{}{}", ResourceManager::GameRootPath(), path);
    } else {
        LogError("场景加载失败:{}{}", ResourceManager::GameRootPath(), path);
    }
    if (ResourceManager::UsesFolder() && DialogManager::Instance()) DialogManager::Instance()->RemoveLoadingCricle();
    // Runs after failure too, with false, so the caller can react to a scene that did not load.
    if (callback) callback(loaded);
}

}  // namespace

REGISTER_CLASS(ResourceManager);

// Different paths can share a 32-bit checksum, so equal hashes do not prove equal paths.
size_t ResourceManager::PathHash::operator()(const std::string& path) const { return Crc32::GetCrc32(path); }

bool ResourceManager::UsesFolder() { return GameSettings::Instance()->ResLoadMode == RES_LOAD_MODE::Resources; }

bool ResourceManager::LoadsAtOnce() { return UsesFolder() || GameSettings::Instance()->SYNC_LOAD_RES; }

std::string ResourceManager::GameRootPath() { return UsesFolder() ? "Assets/Game/Resources/" : kCatalogueRoot; }

void ResourceManager::OnStart() {
    if (UsesFolder() && GameSettings::Instance()->AutoReleaseResEnable) {
        StartScheduler([this] { ReleaseIdleAssets(); }, kReleaseInterval, kForever);
    }
}

void ResourceManager::Load(const std::string& path, Reader read, Delivery deliver) {
    const std::string key = GameRootPath() + path;
    // A hit is delivered before Load returns, even when loading is deferred, so callers must be
    // ready for both orders.
    if (const ResouceItem* cached = Use(key)) return deliver(cached->m_Obj);
    // Captures copies, since the arguments may be gone when the deferred call runs.
    const auto load = [=, this] { deliver(ReadIntoCache(key, path, read)); };
    if (LoadsAtOnce()) return load();
    After(*this, 0, load);
}

std::any ResourceManager::ReadIntoCache(const std::string& key, const std::string& path, Reader read) {
    // Looks again because an earlier request for the same path may have filled the cache while
    // this one was waiting.
    if (const ResouceItem* cached = Use(key)) return cached->m_Obj;
    const int64_t start = TimeHelper::ClientNow();
    std::any asset = read(path);
    if (UsesFolder())
        LogInfo("资源加载{0} : {1}ms", AssetPath::WithoutExtension(path), TimeHelper::ClientNow() - start);
    // An empty result is logged but still delivered, so the receiver has to check for it.
    if (!asset.has_value()) LogError("资源加载失败 key：{}", key);
    Save(key, asset);
    return asset;
}

const ResouceItem* ResourceManager::Use(const std::string& key) {
    const auto found = mResouceItemDic.find(key);
    if (found == mResouceItemDic.end()) return nullptr;
    found->second.m_LastUseTime = TimeHelper::ClientNowSeconds();
    return &found->second;
}

void ResourceManager::Save(const std::string& key, std::any asset) {
    // try_emplace leaves an existing entry and its time untouched; only a new one is logged.
    const bool isNew = mResouceItemDic.try_emplace(key, std::move(asset), TimeHelper::ClientNowSeconds()).second;
    if (isNew) LogInfo("<color=yellow>加载新资源：{}</color>", key);
}

std::any ResourceManager::FromCache(const std::string& path) {
    // Never reads the asset itself; it must have been cached under kCatalogueRoot before.
    if (const ResouceItem* cached = Use(kCatalogueRoot + path)) return cached->m_Obj;
    LogError("资源加载失败，请确保资源已加载至缓存：{}", path);
    return {};
}

std::string ResourceManager::LoadResourceEditText(const std::string& path, bool logError) {
    // Bypasses the cache and uses the path as given, without a root. A missing file gives an empty
    // string, just as an empty file does.
    std::optional<std::string> text = AssetFiles::ReadText(path);
    if (!text && logError) LogError("资源加载失败 key：{}", path);
    return std::move(text).value_or("");
}

void ResourceManager::LoadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback) {
    SwitchScene(*Instance(), sceneName, std::move(callback));
}

void ResourceManager::ReleaseIdleAssets() {
    if (!mAutoReleaseResEnable || mResouceItemDic.empty()) return;
    const int64_t now = TimeHelper::ClientNowSeconds();
    std::erase_if(mResouceItemDic, [now](const auto& entry) {
        // Idle time must exceed the limit: with ResCacheTime 60, an asset unused for 60 seconds
        // stays and one unused for 61 goes. Only the cache's own copy is dropped.
        return static_cast<float>(now - entry.second.m_LastUseTime) > GameSettings::Instance()->ResCacheTime;
    });
    LogInfo("释放资源");
}

}  // namespace keld
