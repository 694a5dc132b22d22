#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/dialog/Screens.h"
#include "model/record/GoodsInfo.h"

namespace keld::GameFunction {

/// Shows what was received. The dialog gets "rewardList" (GoodsList) and "closeCallBack" (std::function<void()>).
/// An empty list opens nothing and calls nothing.
void OpenRewardDialog(const GoodsList& rewardList, std::function<void()> closeCallBack = {});
/// Shows the details of a reward: a dialog with "goodInfo" (GoodsInfo), "equipInfo" (EquipRef) or "carID".
void OpenGoodMsgDialog(const std::optional<GoodsInfo>& goodInfo);
/// Opens an address in the browser.
void OpenUrl(const std::string& url);

/// Shows a floating tip; `text` is a translation key, or final text with `isTranslation`.
void ShowTip(const std::string& text, bool isTranslation = false);
/// Shows the translation of `text` with `number` in place of "<number>".
void ShowNumberTip(const std::string& text, int number);

}  // namespace keld::GameFunction
