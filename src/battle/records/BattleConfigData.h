#pragma once

#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"

namespace keld {

/// Settings of a whole battle scene, read by the objects in it. The values set on the scene's object replace these;
/// the newest one created is `Instance()`. Only the speed of a line attack has a reader, and nothing asks for it yet.
class BattleConfigData : public SceneSingleton<BattleConfigData, CustomBehaviour> {
public:
    void Describe(Fields& fields) override;

    float mLineAttackSameEnemyNeedDis = 2.5f;
    float mLineDisAdditionBaseDis = 5;
    int mComposeTreasureNeedNum = 3;
    int mCanDrawLineMaxDis = 30;
    float mAutoFightAdditionalConsumeMp = 1.2f;
    float mAutoFightSafePosRange = 3;
    float mAutoFightSafePosProbability = 0.3f;
    int mRefreshTreasureNeedMoney = 10;
    float mTurretBasePosX = 0, mTurretBasePosY = 0;
    float mTurretBaseIntervalX = 0.5f, mTurretBaseIntervalY = 0.5f;
    static constexpr float kDefaultLineAttackMoveSpeed = 40;
    float mLineAttackMoveSpeed = kDefaultLineAttackMoveSpeed;
    float mLineAttackStaticTime = 0.2f;
    int mTalentClassNum = 4;
    int mDefaultPickUpRange = 2;
    std::vector<Ref<Node>> mPrefabObjectList;
    std::vector<int> mPrefabNumList1, mPrefabNumList2;
    std::vector<std::string> mPrefabStringList;
    float mUseAceDisMinDis = 0, mUseAceDisMaxDis = 0;
    int mFreeRefreshTalentNum = 1;
    float mMinXCheckDis = 1;
};

/// The speed of a line attack: the scene's setting, or its default in a scene without one.
float LineAttackMoveSpeed();

}  // namespace keld
