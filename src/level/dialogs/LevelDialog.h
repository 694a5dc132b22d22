#pragma once

#include "app/dialog/BaseDialog.h"
#include "engine/render/Picture.h"
#include "level/dialogs/DialogKeys.h"

namespace keld {

class Image;
class LevelController;

/// Base of the dialogs that open over a level. One that is closing is still on screen for a moment, but deaf.
class LevelDialog : public BaseDialog {
protected:
    /// Offers a button's handler to the template: it sounds the click, and does nothing once the dialog is closing.
    void DescribeButton(Fields& fields, const char* name, std::function<void(const std::string& action)> handler);
    /// The parameter, or `fallback` when the opener gave none.
    template <class T>
    T Parameter(const BagKey<T>& key, T fallback = T()) const {
        return key.Get(GetParameter(), std::move(fallback));
    }
    /// Calls the callback parameter, if the opener gave one.
    void Call(const CallbackKey& key) const;
    /// Hands the upgrade to the "callBack" parameter.
    void CallPick(const std::string& intensifyID) const;
    /// Calls the callback and closes, unless the callback has seen to that.
    void CallAndClose(const CallbackKey& key);
    /// Shows a rewarded ad, and then runs `onReward` if the dialog is still open.
    void WatchAd(const char* position, std::function<void()> onReward);
};

/// The controller of the level that a dialog or card belongs to. Throws outside a level.
LevelController& RunningLevel();

/// The look of a button that offers an ad.
struct AdButtonLook {
    /// Shows whether ads are left, and if so tells the publisher that the button is on screen.
    void Show(bool hasAdsLeft, const char* position) const;

    Ref<Image> image;
    /// With ads left, and without.
    std::vector<Picture> sprites;
};

/// "left/allowed".
std::string AdsLeftText(int64_t used, int64_t allowed);

}  // namespace keld
