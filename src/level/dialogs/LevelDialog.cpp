/*
 * Gives the level's dialogs their common handling of buttons, callbacks and ads. A button or ad
 * result reaches a dialog's own code only while that dialog is not closing, and optional callbacks
 * are skipped when the opener gave none. The helpers at the end serve cards and ad buttons as
 * well.
 */
#include "level/dialogs/LevelDialog.h"

#include "app/audio/AudioManager.h"
#include "app/sdk/SDKManager.h"
#include "battle/object/BattleTypes.h"
#include "engine/ui/Image.h"
#include "level/controller/LevelController.h"
#include "model/rules/shop/Ads.h"

namespace keld {

void LevelDialog::DescribeButton(Fields& fields, const char* name, std::function<void(const std::string&)> handler) {
    fields.Method(name, [this, handler = std::move(handler)](const Value& action) {
        if (GetDestroy()) return;
        AudioManager::Instance()->PlayDefaultClickSound();
        handler(action.ToString());
    });
}

void LevelDialog::Call(const CallbackKey& key) const {
    // Parameter returns a copy, so the function outlives its own call even if that call closes the
    // dialog.
    if (const auto callback = Parameter(key)) callback();
}

void LevelDialog::CallPick(const std::string& intensifyID) const {
    if (const auto callBack = Parameter(DialogParam::PickCallBack)) callBack(intensifyID, Parameter(DialogParam::IsGM));
}

void LevelDialog::CallAndClose(const CallbackKey& key) {
    Call(key);
    Close();
}

void LevelDialog::WatchAd(const char* position, std::function<void()> onReward) {
    GameFunction::ShowRewardAd(position, WhileAlive(this, [this, onReward = std::move(onReward)] {
                                   // The wrapper covers a dialog that is gone; this check covers
                                   // one that still exists but is already closing.
                                   if (!GetDestroy()) onReward();
                               }));
}

LevelController& RunningLevel() {
    LevelController* level = ActiveLevelController();
    if (!level) throw std::logic_error("no level is running");
    return *level;
}

void AdButtonLook::Show(bool hasAdsLeft, const char* position) const {
    image->SetSprite(sprites.at(hasAdsLeft ? 0 : 1));
    if (hasAdsLeft && image->GetNode().IsActive()) SDKManager::Instance()->OnRewardedVideoButtonShown(position);
}

std::string AdsLeftText(int64_t used, int64_t allowed) {
    // One view used of 3 gives "2/3"; should the count exceed the limit, the left side stays at 0.
    return fmt::format("{}/{}", std::max<int64_t>(allowed - used, 0), allowed);
}

}  // namespace keld
