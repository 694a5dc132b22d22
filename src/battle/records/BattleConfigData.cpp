/*
 * Registers the scene's battle settings, lists their fields by name, and gives the speed of a line
 * attack to callers that need not know whether the scene has such settings.
 */
#include "battle/records/BattleConfigData.h"

namespace keld {

REGISTER_CLASS(BattleConfigData);

void BattleConfigData::Describe(Fields& fields) {
    FIELD(mLineAttackSameEnemyNeedDis), FIELD(mLineDisAdditionBaseDis), FIELD(mComposeTreasureNeedNum);
    FIELD(mCanDrawLineMaxDis), FIELD(mAutoFightAdditionalConsumeMp), FIELD(mAutoFightSafePosRange);
    FIELD(mAutoFightSafePosProbability), FIELD(mRefreshTreasureNeedMoney), FIELD(mTurretBasePosX);
    FIELD(mTurretBasePosY), FIELD(mTurretBaseIntervalX), FIELD(mTurretBaseIntervalY), FIELD(mLineAttackMoveSpeed);
    FIELD(mLineAttackStaticTime), FIELD(mTalentClassNum), FIELD(mDefaultPickUpRange), FIELD(mPrefabObjectList);
    FIELD(mPrefabNumList1), FIELD(mPrefabNumList2), FIELD(mPrefabStringList), FIELD(mUseAceDisMinDis);
    FIELD(mUseAceDisMaxDis), FIELD(mFreeRefreshTalentNum), FIELD(mMinXCheckDis);
}

float LineAttackMoveSpeed() {
    const BattleConfigData* config = BattleConfigData::Instance();
    // Null is a normal case here, and it gives 40, the same as a settings object whose speed was
    // left alone.
    return config ? config->mLineAttackMoveSpeed : BattleConfigData::kDefaultLineAttackMoveSpeed;
}

}  // namespace keld
