/*
 * Fields, buys and upgrades the player's cars. The two paid operations go through their refusals
 * first, CanPay last, and then change the record through the same UpCarLv before they pay. No
 * refusal therefore leaves a car changed or a price taken.
 */
#include "model/operations/Cars.h"

#include <fmt/format.h>

#include "app/core/ConstantGoods.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/shop/Prices.h"

namespace keld::ApiHelper {

namespace {

constexpr int kCarUnlockedByPurchase = 1;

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
    // Cars with another unlock type cannot be bought here, whatever the player holds.
    if (car->UnlockType != kCarUnlockedByPurchase) return Refuse(callBack, "unlock buy gift");
    // Being on the chapter is not enough: with UnlockChapterID 3 a player on chapter 3 is refused,
    // and one on chapter 4 may buy.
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
    // A car that is not owned gives no step either, so both cases end in the refusal below.
    const auto* step = car ? StaticDataInterface::CarUpLv().GetLevelData(car->level) : nullptr;
    if (!step) return Refuse(callBack);
    // Copied now because `car` points into the player's record, which UpCarLv changes before the
    // level is reported.
    const int level = car->level;
    // Comes before the chapter limit, so a finished car is not told to unlock a further chapter.
    if (StaticDataInterface::CarUpLv().IsMaxLv(level)) return Refuse(callBack, "max lv");
    const auto* chapter = GameFunction::CurrentChapterRow();
    if (!chapter) return RefuseBadRow(callBack, "Chapter", user.mChapterID);
    // With a limit of 10, level 9 may still rise to 10, and level 10 must wait for a later
    // chapter.
    if (level >= chapter->CarLvLimit)
        return Refuse(callBack, "unlock at <number>", StaticDataInterface::Chapter().GetNextLvLimitID(level));
    if (!CanPay(Constant::Car_ID, step->CostGoldCount)) return Refuse(callBack);

    user.UpCarLv(carID, false);
    GameFunction::ExecTaskEvent(TaskType::UpXCar);
    // `step` is still the row of the old level, so that row sets the price, while the report names
    // the level reached: from 4, the suffix is "_5".
    Pay(Constant::Car_ID, step->CostGoldCount, PropPosType::car_upgrade, fmt::format("{0}_{1}", carID, level + 1));
    Done(callBack);
}

}  // namespace keld::ApiHelper
