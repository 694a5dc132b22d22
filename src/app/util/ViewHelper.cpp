#include "app/util/ViewHelper.h"

#include "app/resource/ResourceManager.h"
#include "engine/net/Addresses.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace keld {

void ViewHelper::UpdateSprite(const std::string& resPath, Graphic* target, bool isSetNativeSize,
                              std::function<void(Picture)> callback) {
    const auto loaded = [target = Ref<Graphic>(target), isSetNativeSize,
                         callback = std::move(callback)](Picture sprite) {
        if (!target) return;
        auto* image = dynamic_cast<Image*>(target.Get());
        if (image && sprite && isSetNativeSize) image->SetNativeSize();
        if (callback) callback(sprite);
    };
    Guarded(resPath, [&] { ResourceManager::UpdateSprite(resPath, target, loaded); });
}

void ViewHelper::SetObjectFadeOut(Node& gameObj, float time, const std::function<void()>& callBack) {
    const auto fade = [&](Graphic* graphic) {
        if (graphic) Tweens::Fade(*graphic, 0, time).OnComplete(callBack);
    };
    fade(gameObj.Get<Image>());
    for (Node* child : gameObj.Children()) {
        fade(child->Get<Image>());
        fade(child->Get<Label>());
        if (child->ChildCount() > 0) SetObjectFadeOut(*child, time, callBack);
    }
}

Routine ViewHelper::WaitUntilTweenCompeletd(Tween tween) {
    const Future<bool> completed;
    tween.OnComplete([completed] { completed.Set(true); });
    co_await completed.Arrival();
}

void ViewHelper::PassEvent(const PointerEvent& data, PointerAction function) {
    for (Node* node : Pointer::HitsAt(data.position)) {
        if (node != data.hit) return Pointer::Send(Pointer::HandlerOf(node, function), function, data);
    }
}

std::string ViewHelper::GetMacAddress() {
    for (const NetworkInterface& interface : ListNetworkInterfaces()) {
        LogInfo("{}", interface.name);
        if (interface.name == "en0" || !interface.hardwareAddress.empty()) return interface.hardwareAddress;
    }
    return "";
}

}  // namespace keld
