/*
 * Finds single pictures through the atlas that their folders name. `UpdateSprite` calls
 * `LoadSprite`, which looks in the cache and otherwise goes through `LoadSpriteAtlas`. Each atlas
 * is kept as a map by picture name, and each picture found is then cached under its own path.
 */
#include "app/resource/AssetPath.h"
#include "app/resource/ResourceManager.h"
#include "app/util/Utils.h"
#include "engine/render/Graphic.h"

namespace keld {
namespace {

using Atlas = std::vector<Picture>;

}  // namespace

std::any ResourceManager::ReadAtlas(const std::string& path) {
    Atlas atlas = Picture::InAtlas(AssetPath::Name(path));
    return atlas.empty() ? std::any() : std::any(std::move(atlas));
}

void ResourceManager::LoadSpriteAtlas(const std::string& name, std::function<void(const SpriteMap&)> callback) {
    ResourceManager& self = *Instance();
    const std::string path = "SpriteAtlas/" + name;
    if (const SpriteMap* sprites = self.mSpriteItemDic.Find(path)) return callback(*sprites);
    self.Load(path, &ReadAtlas, [&self, path, callback = std::move(callback)](const std::any& asset) {
        // Made even when the load failed, so later calls find an empty map instead of loading
        // again.
        SpriteMap& sprites = self.mSpriteItemDic[path];
        if (const auto* atlas = std::any_cast<Atlas>(&asset)) {
            for (Picture sprite : *atlas) sprites.Add(sprite.Name(), sprite);
        } else {
            LogError("图集加载失败：{}", path);
        }
        callback(sprites);
    });
}

void ResourceManager::LoadSprite(const std::string& path, SpriteCallback callback) {
    ResourceManager& self = *Instance();
    if (const ResouceItem* cached = self.Use(path)) return callback(As<Picture>(cached->m_Obj));
    const std::vector<std::string> pieces = Utils::ParseStrings(path, '/');
    if (pieces.size() < 3) {
        LogError("无效图片路径：{}", path);
        return callback({});
    }
    // "UI/Main/Icons/ok.png" gives "ui_main.spriteatlas": folders below the second do not count.
    const std::string atlas = Utils::ToLower(pieces[0] + "_" + pieces[1] + ".spriteatlas");
    LoadSpriteAtlas(atlas, [&self, path, callback = std::move(callback)](const SpriteMap& sprites) {
        // Where two folders of one atlas use the same name, the exact path decides.
        Picture sprite = Picture::Find(path);
        if (!sprite) sprite = sprites.Get(AssetPath::Name(path));
        if (!sprite) LogError("图集中未加载到图片：{}", path);
        // A picture that was not found is saved too, so its error is logged once and not at each
        // use.
        self.Save(path, sprite);
        callback(sprite);
    });
}

void ResourceManager::UpdateSprite(const std::string& path, Graphic* target, SpriteCallback callback) {
    // The callback keeps this reference, which survives a rehash of the map but not the removal of
    // its entry. If request 2 starts before request 1 is answered, `latest` is 2 and the late
    // answer to 1 is not shown.
    int& latest = Instance()->mSpriteRequests[target ? target->Id().slot : 0];
    LoadSprite(path, [&latest, request = ++latest, target = Ref<Graphic>(target),
                      callback = std::move(callback)](Picture sprite) {
        if (target && request == latest) target->SetSprite(sprite);
        if (callback) callback(sprite);
    });
}

}  // namespace keld
