/*
 * Reads lists of assets into the cache ahead of use, in two ways. `Preload` waits for one frame at
 * most and then reads its whole list in one go through `ReadIntoCache`. `PreloadAtStart` reads and
 * saves the assets itself and hands frames back in between. Its list comes from `PathsToPreload`,
 * which takes it from the settings in folder mode and from the labels otherwise.
 */
#include <algorithm>

#include "app/resource/AssetPath.h"
#include "app/resource/ResourceManager.h"
#include "app/resource/ResourcesSettings.h"
#include "app/util/DateTime.h"
#include "app/util/TimeHelper.h"
#include "engine/assets/AssetFiles.h"
#include "engine/audio/AudioClip.h"

namespace keld {
namespace {

/// The preload at start-up is spread over about this many frames, so that the loading bar moves.
constexpr size_t kPreloadFrames = 30;

// `total` is never zero, since both callers report from inside a loop over the list.
void Report(const ResourceManager::Progress& progress, size_t done, size_t total) {
    if (progress) progress(static_cast<float>(done) / static_cast<float>(total));
}

std::vector<std::string> PathsToPreload(const std::vector<std::string>& labels) {
    if (ResourceManager::UsesFolder()) {
        const ResourcesSettings* settings = ResourcesSettings::Instance();
        return settings ? settings->GetPreloadList() : std::vector<std::string>();
    }
    std::vector<std::string> paths;
    for (const std::string& label : labels) {
        for (std::string& path : AssetFiles::WithLabel(label)) {
            // A path under two labels is kept once, at its first place: a, b and then b, c give a,
            // b, c.
            if (std::ranges::count(paths, path) == 0) paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace

// An unknown extension gives the same empty `any` as a failed read.
std::any ResourceManager::ReadByExtension(const std::string& path) {
    if (path.ends_with(".prefab") || path.ends_with(".scene")) return Read<Template>(path);
    if (path.ends_with(".mp3")) return Read<AudioClip>(path);
    if (path.ends_with(".png")) return Read<Picture>(path);
    return path.ends_with(".spriteatlas") ? ReadAtlas(path) : std::any();
}

void ResourceManager::PreloadLoadResourceAsync(std::vector<std::string> paths, std::function<void()> complete) {
    Instance()->Preload(std::move(paths), &ReadByExtension, std::move(complete), {});
}

// The parameters are values because the coroutine still needs them after the wait.
Routine ResourceManager::Preload(std::vector<std::string> paths, Reader read, std::function<void()> complete,
                                 Progress progress) {
    // An empty list counts as cached and so skips the wait.
    const bool allCached =
        std::ranges::all_of(paths, [this](const std::string& path) { return Use(kCatalogueRoot + path); });
    if (!allCached && !LoadsAtOnce()) co_await WaitFrame();
    for (size_t index = 0; index < paths.size(); ++index) {
        ReadIntoCache(kCatalogueRoot + paths[index], paths[index], read);
        Report(progress, index + 1, paths.size());
    }
    if (complete) complete();
}

Routine ResourceManager::LoadResourcesByLabels(std::vector<std::string> labels, Progress progress,
                                               std::function<void()> complete) {
    return Instance()->PreloadAtStart(PathsToPreload(labels), std::move(progress), std::move(complete));
}

Routine ResourceManager::PreloadAtStart(std::vector<std::string> paths, Progress progress,
                                        std::function<void()> complete) {
    LogInfo("预资源总数：{0}", paths.size());
    // Rounded up: 100 paths give (100 + 29) / 30 = 4, and 1 to 30 paths give 1.
    const size_t batch = (paths.size() + kPreloadFrames - 1) / kPreloadFrames;
    size_t lastWaitIndex = 0;
    int64_t lastWaitTime = TimeHelper::ClientNow();
    for (size_t index = 0; index < paths.size(); ++index) {
        LogInfo("预加载：{}", paths[index]);
        // In folder mode the cache key has no extension, but reading still needs the full path to
        // tell the type.
        const std::string name = UsesFolder() ? AssetPath::WithoutExtension(paths[index]) : paths[index];
        std::any asset = ReadByExtension(paths[index]);
        if (!asset.has_value()) {
            LogError("预加载资源不存在:{}", name);
            continue;
        }
        Save(GameRootPath() + name, std::move(asset));
        Report(progress, index + 1, paths.size());
        // A frame ends after enough assets or after a second of reading, whichever comes first.
        // With a batch of 4 the count alone waits after index 4, 8, 12 and so on.
        if (index - lastWaitIndex >= batch || TimeHelper::ClientNow() - lastWaitTime >= kMsPerSecond) {
            co_await WaitFrame();
            lastWaitIndex = index;
            lastWaitTime = TimeHelper::ClientNow();
        }
    }
    if (complete) complete();
}

}  // namespace keld
