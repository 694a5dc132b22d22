/*
 * Raises the manor: single strengths for gold, then the stage once the strengths have filled it,
 * then the buildings of that stage. The stage caps the strengths, so `ManorStageUp` is what lets
 * `ManorStrengthUp` go on. Both make all their checks before they change the record.
 */
#include "model/operations/Manor.h"

#include <fmt/format.h>

#include "app/core/ConstantGoods.h"
#include "config/ManorTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/progress/TaskEvents.h"

namespace keld::ApiHelper {

namespace {

// With a stage limit of 10, the stage is full at a total level of 3 * 10 = 30.
constexpr int kStrengthCount = 3;

/// The reward types of a manor level that are no goods.
constexpr int kNoReward = 0;
constexpr int kEntryReward = 2;
constexpr int kFunctionReward = 3;

PropPosType PositionOf(ManorStrengthType type) {
    if (type == ManorStrengthType::Hp) return PropPosType::mentor_hp;
    return type == ManorStrengthType::Force ? PropPosType::mentor_power : PropPosType::mentor_atk;
}

}  // namespace

void ManorStrengthUp(ManorStrengthType manorStrengthType, const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const int level = user.mManorStrengthInfoDic.Get(manorStrengthType).level;
    if (GameFunction::IsMaxStageManorStrengthLv(level)) return Refuse(callBack, "Reaching the maximum level");
    // The limit belongs to the stage, unlike the final maximum tested above.
    if (level >= GameFunction::GetManorLimitStrengthLv())
        return Refuse(callBack, "Upgrade the estate level to unlock restrictions");
    const auto* stage = StaticDataInterface::ManorStrength().GetDataByStage(user.mManorStage);
    if (!stage) return Refuse(callBack, "no exit stage");
    if (!CanPay(Constant::Gold_ID, stage->CostGoldCount)) return Refuse(callBack);

    // Nothing after the payment can refuse, so gold is never taken without a raise.
    Pay(Constant::Gold_ID, stage->CostGoldCount, PositionOf(manorStrengthType));
    user.ManorStrengthUp(manorStrengthType);
    GameFunction::ExecTaskEvent(TaskType::UpXDrill);
    Done(callBack);
}

void ManorStageUp(const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    if (user.mManorStage >= GameFunction::GetMaxManorStage()) return Refuse(callBack);
    if (user.ManorTotalLevel() < kStrengthCount * GameFunction::GetManorLimitStrengthLv()) return Refuse(callBack);
    user.ManorStageUp();
    // Must follow the raise, because it reads the stage from the record and would otherwise build
    // for the old one.
    UnlockOrUpBuild();
    Done(callBack);
}

void UnlockOrUpBuild() {
    const auto* stage = StaticDataInterface::ManorStrength().GetDataByStage(UserModel::Instance().mManorStage);
    if (!stage || stage->BuildUnlockTypes.empty()) return;
    for (const int buildID : stage->BuildIDs) UserModel::Instance().ManorBuildUp(static_cast<ManorBuildType>(buildID));
}

// The reward is looked up by the total level alone and no claim is recorded here, which is why the
// caller must call it once per raise.
void ManorStrengthAllLvPropReward(const GoodsCallback& callBack) {
    const auto* level = StaticDataInterface::ManorStrengthLv().GetDataByAllLv(UserModel::Instance().ManorTotalLevel());
    if (!level || level->RewardType == kNoReward) return Refuse(callBack);
    // These two kinds put nothing in the record; the answer only carries an entry for the screen
    // to show.
    if (level->RewardType == kEntryReward || level->RewardType == kFunctionReward)
        return Done(callBack, {GoodsInfo::OfManorLevel(level->Lv)});
    Done(callBack, UpdateGoods(GameFunction::GetGoodsInfo(level->RewardType, level->RewardID, level->RewardCount),
                               ShowRewardEffectType::Fly, {}, PropPosType::mentor_upstage,
                               fmt::format("mentor_{0}", UserModel::Instance().mManorStage)));
}

}  // namespace keld::ApiHelper
