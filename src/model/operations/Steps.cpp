/*
 * Holds the steps that operations share for rewards and store purchases. RewardColumns turns a
 * row's parallel lists into goods, IsGrantable tells beforehand whether the tables support an
 * entry, and Grant hands the goods out and collects what was really received.
 */
#include "model/operations/Steps.h"

#include <algorithm>

#include "app/core/MessageManager.h"
#include "config/CarTables.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Draws.h"
#include "model/rules/rewards/Rewards.h"
#include "model/rules/shop/Purchase.h"

namespace keld::ApiHelper {

GoodsList Grant(const GoodsList& rewards, PropPosType position, const std::string& subPos) {
    GoodsList granted;
    for (const GoodsInfo& reward : rewards)
        Append(granted, UpdateGoods(reward, ShowRewardEffectType::Fly, {}, position, subPos));
    return granted;
}

// For some props the Parameter names a row in another table, and that row must exist too. Types
// without such a dependency pass.
bool IsGrantable(const GoodsInfo& reward) {
    if (reward.type == GoodsType::Equip) return StaticDataInterface::Equip().GetEquipData(reward.ID);
    if (reward.type != GoodsType::Props) return true;
    const auto* prop = StaticDataInterface::Props().GetProps(reward.ID);
    if (!prop) return false;
    switch (static_cast<PropType>(prop->Type)) {
        case PropType::ShopBox: return StaticDataInterface::ShopBox().GetCardBox(prop->Parameter);
        case PropType::UnlockCar: return StaticDataInterface::Car().GetCarData(prop->Parameter);
        case PropType::TargetEquipID:
        case PropType::TargetSSSEquipQuality: return StaticDataInterface::Equip().GetEquipData(prop->Parameter);
        case PropType::RandomSSSEquipInSuit: return GameFunction::IsSuitOnOffer();
        default: return true;
    }
}

void Append(GoodsList& goods, const GoodsList& more) { goods.insert(goods.end(), more.begin(), more.end()); }

void Purchase(const Static_ShopGift_t& gift, const std::string& position, const GoodsCallback& callBack) {
    // The callback is captured by copy, because the store may answer after this function has
    // returned.
    GameFunction::ShowPurchase(gift.GiftID, gift.ProductionId, position,
                               [callBack](bool success, const GoodsList& goods) {
                                   if (callBack) callBack(success ? ResultCode::kDone : ResultCode::kRefused, goods);
                               });
}

// Ids and counts may be longer than types, but not shorter: 3 types with 2 counts are incomplete.
bool RewardColumns::IsComplete() const { return ids.size() >= types.size() && counts.size() >= types.size(); }

bool RewardColumns::IsWorthPayingFor() const { return IsComplete() && std::ranges::all_of(AsWritten(), IsGrantable); }

GoodsList RewardColumns::AsWritten() const {
    GoodsList rewards;
    // Stops at the shortest list, so lengths 3, 3 and 2 give two rewards and no read past an end.
    for (size_t i = 0; i < std::min({types.size(), ids.size(), counts.size()}); ++i) {
        rewards.push_back({static_cast<GoodsType>(types[i]), ids[i], counts[i]});
    }
    return rewards;
}

GoodsList RewardColumns::Built() const { return GameFunction::GetGoodsInfos(types, ids, counts); }

}  // namespace keld::ApiHelper
