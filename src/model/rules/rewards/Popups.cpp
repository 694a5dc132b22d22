/*
 * Opens the dialogs and tips that tell the player about rewards, choosing the details dialog by
 * what the reward is. Data travels to a dialog as named parameters, so the names used here must
 * match those the dialog reads.
 */
#include "model/rules/rewards/Popups.h"

#include "app/core/ConstantDialogs.h"
#include "app/dialog/DialogManager.h"
#include "app/text/Translation.h"
#include "config/GeneralTables.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"

namespace keld::GameFunction {

namespace {

/// The car that a reward unlocks; empty for any other reward.
std::string CarOf(const GoodsInfo& goods) {
    const auto* prop = goods.type == GoodsType::Props ? StaticDataInterface::Props().GetProps(goods.ID) : nullptr;
    // Parameter is a car id only for this prop type; other types use the field for other things.
    return prop && prop->Type == static_cast<int>(PropType::UnlockCar) ? prop->Parameter : std::string();
}

}  // namespace

void OpenRewardDialog(const GoodsList& rewardList, std::function<void()> closeCallBack) {
    if (rewardList.empty()) return;
    OpenScreen(Constant::ShowRewardDialog, {{"rewardList", rewardList}, {"closeCallBack", std::move(closeCallBack)}});
}

// The car test comes before the general one because a car is also of type Props and would
// otherwise get the common dialog. Equipment without an attached piece opens nothing.
void OpenGoodMsgDialog(const std::optional<GoodsInfo>& goodInfo) {
    if (!goodInfo) return;
    if (goodInfo->type == GoodsType::Equip) {
        if (const EquipRef& piece = goodInfo->parameters.equipInfo)
            OpenScreen(Constant::EqSimpleInfoDialog, {{"equipInfo", piece}});
    } else if (const std::string carID = CarOf(*goodInfo); !carID.empty()) {
        OpenScreen(Constant::CarMsgDialog, {{"carID", carID}});
    } else if (goodInfo->type == GoodsType::Props || goodInfo->type == GoodsType::ManorReward) {
        // Rewards that come late open above earlier details, and their cells can be tapped.
        DialogManager& dialogs = *DialogManager::Instance();
        if (dialogs.IsDialogExist(Constant::CommonGoodMsgDialog)) dialogs.DestroyDialog(Constant::CommonGoodMsgDialog);
        OpenScreen(Constant::CommonGoodMsgDialog, {{"goodInfo", *goodInfo}});
    }
}

void OpenUrl(const std::string& url) {
    if (!url.empty()) Device::OpenUrl(url);
}

void ShowTip(const std::string& text, bool isTranslation) {
    DialogManager::Instance()->AddTipDialog(text, isTranslation);
}

void ShowNumberTip(const std::string& text, int number) {
    // The text is translated before the number goes in, since the key has to be looked up as it
    // stands. Passing true then marks the result as final.
    ShowTip(ReplaceAll(StringExtensions::GetTranslation(text), "<number>", std::to_string(number)), true);
}

}  // namespace keld::GameFunction
