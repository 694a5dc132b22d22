#include "model/operations/Cars.h"

#include <fmt/format.h>

#include "app/core/Constant.h"
#include "config/StaticDataInterface.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/Prices.h"
#include "model/rules/Progress.h"
#include "model/rules/TaskEvents.h"
#include "model/rules/Unlocks.h"

namespace keld::ApiHelper {

namespace {

constexpr int kCarUnlockedByPurchase = 1;

PropPosType PositionOf(const Static_Drill_t& node) {
    switch (static_cast<AttributeType>(ParseExactly<int>(node.EffectIds).value_or(0))) {
        case AttributeType::NormalAttackBase: return PropPosType::mentor_character_atk;
        case AttributeType::PullForceBase: return PropPosType::mentor_power;
        case AttributeType::MaxHpBase: return PropPosType::mentor_hp;
        default: return PropPosType::mentor_atk;
    }
}

}  // namespace

void OnWarCar(const std::string& carID, const ResultCallback& callBack) {
    if (!GameFunction::IsUnlockCarFunction(carID)) return Refuse(callBack, "Locked");
    UserModel::Instance().OnWarCar(carID);
    Done(callBack);
}

void CancleCarNew(const std::string& carID) { UserModel::Instance().CancleCarRed(carID); }

void UnlockCar(const std::string& carID, const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* car = StaticDataInterface::Car().GetCarData(carID);
    if (!car) return Refuse(callBack);
    if (user.mCarInfoDic.Contains(carID)) return Refuse(callBack, "have unlock");
    if (car->UnlockType != kCarUnlockedByPurchase) return Refuse(callBack, "unlock buy gift");
    if (car->UnlockChapterID >= user.mChapterID) return Refuse(callBack, "unlock at <number>", car->UnlockChapterID);
    const std::string currency = GameFunction::GetCarUnlockPropID(carID);
    if (!CanPay(currency, car->CosumeDiamod)) return Refuse(callBack);

    user.UpCarLv(carID, false);
    Pay(currency, car->CosumeDiamod, PropPosType::car_unlock, carID);
    Done(callBack);
}

void UpLvCar(const std::string& carID, const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const CarInfo* car = user.mCarInfoDic.Find(carID);
    const auto* step = car ? StaticDataInterface::CarUpLv().GetLevelData(car->level) : nullptr;
    if (!step) return Refuse(callBack);
    const int level = car->level;
    if (StaticDataInterface::CarUpLv().IsMaxLv(level)) return Refuse(callBack, "max lv");
    const auto* chapter = GameFunction::CurrentChapterRow();
    if (!chapter) return RefuseBadRow(callBack, "Chapter", user.mChapterID);
    if (level >= chapter->CarLvLimit)
        return Refuse(callBack, "unlock at <number>", StaticDataInterface::Chapter().GetNextLvLimitID(level));
    if (!CanPay(Constant::Car_ID, step->CostGoldCount)) return Refuse(callBack);

    user.UpCarLv(carID, false);
    GameFunction::ExecTaskEvent(TaskType::UpXCar);
    Pay(Constant::Car_ID, step->CostGoldCount, PropPosType::car_upgrade, fmt::format("{0}_{1}", carID, level + 1));
    Done(callBack);
}

void UnlockDrillTree(const std::string& drillID, const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* node = StaticDataInterface::Drill().GetDrillData(drillID);
    if (!node || user.IsUnLockDrill(drillID) || !CanPay(Constant::Gold_ID, node->CostGoldCount))
        return Refuse(callBack);
    if (node->UnlockChapterID >= user.mChapterID)
        return Refuse(callBack, "Unlock at Level <number>", node->UnlockChapterID);

    Pay(Constant::Gold_ID, node->CostGoldCount, PositionOf(*node));
    user.UnlockDrill(drillID);
    GameFunction::ExecTaskEvent(TaskType::UpXDrill);
    Done(callBack);
}

}  // namespace keld::ApiHelper
