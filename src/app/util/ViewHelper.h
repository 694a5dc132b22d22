#pragma once

#include <functional>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/render/Picture.h"

namespace keld {

class Graphic;
class Node;
class Routine;
class Tween;
enum class PointerAction;
struct PointerEvent;

/// Small operations on what is shown.
struct ViewHelper {
    /// Loads a picture into an `Image` or a `SpriteRenderer`. With `isSetNativeSize` an image takes the picture's
    /// size. `callback` is not called when the target is gone by then.
    static void UpdateSprite(const std::string& resPath, Graphic* target, bool isSetNativeSize = false,
                             std::function<void(Picture)> callback = {});

    /// Fades the images and labels of a tree out. `callBack` runs at the end of every single fade.
    static void SetObjectFadeOut(Node& gameObj, float time, const std::function<void()>& callBack = {});

    /// Takes over the tween's completion callback and waits for it.
    static Routine WaitUntilTweenCompeletd(Tween tween);

    /// Sends a pointer event on to whatever lies behind the node that it hit.
    static void PassEvent(const PointerEvent& data, PointerAction function);

    /// A data asset, at once; null when it is missing.
    template <class T>
    static std::shared_ptr<T> GetAssetConfig(const std::string& path) {
        return LoadDataAsset<T>(path);
    }

    /// The hardware address of the first network interface that has one; empty when none has.
    static std::string GetMacAddress();
};

}  // namespace keld
