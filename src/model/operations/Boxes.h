#pragma once

#include <string>

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Opens a box, paid as its buy rule says; ten at once when the keys held pay for ten.
/// For an ad opening the caller shows the ad first.
void OpenOneShopCardBox(const std::string& boxID, const GoodsCallback& callBack = {});
/// Opens several boxes for the box's currency, at the bulk discount.
void OpenTenShopCardBox(const std::string& boxID, int openCount, const GoodsCallback& callBack = {});
/// Opens a box that was given as a reward: nothing is paid or counted.
void OpenShopCardBox(const std::string& boxID, const GoodsCallback& callBack = {});
/// Grants the S piece that the player picked; kNotGranted for an id that is no wearable piece.
void RecieveAutoChooseSEquip(const std::string& equipID, const GoodsCallback& callBack = {});

}  // namespace keld::ApiHelper
