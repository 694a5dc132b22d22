#include "app/core/ConstantProps.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/Utils.h"
#include "battle/ai/BattleHeroAI.h"
#include "battle/ai/BattleNormalEnemyAI.h"
#include "battle/ai/CompanionAI.h"
#include "battle/ai/SummonAI.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/Attributes.h"
#include "model/rules/stats/RunValues.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

using Stats = AttributeType;

constexpr int kBossType = 3;
constexpr float kPlayerSideDepth = -1;
/// Summons that wrap the hero are drawn over him.
constexpr float kWrapDepth = -2;

/// The bullet additions that are factors, and so start at 1.
constexpr AttributeType kBulletFactors[] = {Stats::BulletShapeAddition,      Stats::BulletDamageIntervalAddition,
                                            Stats::BulletDurationAddition,   Stats::BulletSecondCreateNumAddition,
                                            Stats::BulletBuffEffectAddition, Stats::BulletBuffDurationAddition};

// The callers read this text as skill ids, and the timed flyer also takes its lifetime from it.
// Without a row it is empty.
std::string PropParameter(const std::string& brickPropId) {
    const auto* row = StaticDataInterface::BrickProp().GetBrickPropData(brickPropId);
    if (!row) LogError("The companion \"{}\" has no brick prop", brickPropId);
    return row ? row->Parameter : std::string();
}

float LevelFraction(const std::vector<float>& byLevel, int level) {
    // The level is an index from 0, so level 2 reads the third entry; the warning adds 1 to match.
    // A missing entry means no growth.
    if (level >= 0 && level < std::ssize(byLevel)) return byLevel[level];
    LogWarn("The chapter gives no enemy growth for level {}", level + 1);
    return 0;
}

float GrownValue(float base, float levelFraction, float chapterBonus, float remoteFactor) {
    // The remote factor scales the chapter bonus, not the value. A base of 100 with growth 0.5
    // gives 150; a bonus of 0.2 with a remote factor of 0.5 becomes 0.3, so the result is 195.
    // With a factor of 0 the bonus counts as it stands.
    const float atLevel = base + base * levelFraction;
    return atLevel + atLevel * (chapterBonus * (remoteFactor + 1));
}

}  // namespace

// Both are defined here and not in the header, where BattleBaseAI is only declared: destroying the
// unique_ptr needs the complete type.
BattleUnitObjectData::BattleUnitObjectData() = default;
BattleUnitObjectData::~BattleUnitObjectData() = default;

bool BattleUnitObjectData::IsRobot() const { return std::ranges::count(RunningManager::mAllRobatIDs, mUnitId) > 0; }

BattleUnitConfig* BattleUnitObjectData::Config() const {
    const ViewPtr view = View();
    return view ? view->Config() : nullptr;
}

void BattleUnitObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::UNIT;
    mCurBattleUnitState = BattleUnitState::IDLE;
    mSkillPropIDs.clear();
    mAttributeComponent.Init();
    mBattleSkillDataList.clear();
    mBattleExecutionList.clear();
    // Never null after this. A summon without an AI of its own and an enemy without a row keep
    // this one.
    mBattleBaseAI = std::make_unique<BattleBaseAI>(*this);
    InitAttribute();
}

void BattleUnitObjectData::InitAttribute() {
    const auto draw = [this](AttributeType stat, float least, float most) {
        mAttributeComponent.SetAbilityByType(stat, RandomHelper::RandomRange(least, most));
    };
    draw(Stats::MaxHp, 80, 120.00001f);
    mAttributeComponent.SetAbilityByType(Stats::Hp, Stat(Stats::MaxHp));
    for (auto stat : {Stats::Attack, Stats::MagicPower, Stats::Armor, Stats::MagicResistance}) draw(stat, 16, 24);
    draw(Stats::MoveSpeed, 1, 3);
    draw(Stats::AttackCoolDownValue, 1.6f, 2.4f);
    // Enemies keep this one, so that a crowd does not stop on one line.
    draw(Stats::AttackRange, 0.8f, 1.2f);
    mAttributeComponent.SetAbilityByType(Stats::AttackSpeed, 1);
    mAttributeComponent.SetAbilityByType(Stats::CritDamageAddition, 0.5f);
    for (AttributeType stat : kBulletFactors) mAttributeComponent.SetAbilityByType(stat, 1);
}

void BattleUnitObjectData::InitPlayerSide(const std::string& unitId) {
    mUnitId = unitId;
    mCampType = BattleObjectCampType::PLAYER;
    mIsPlayer = true;
    mNoneCampType = unitId != kHeroUnitId;
    mAdditionalPosZ = kPlayerSideDepth;
    // A snapshot taken at creation: later changes to the player's attributes do not reach the unit
    // from here. Without a controller the values from InitAttribute stay.
    if (const BattleController* controller = ActiveController()) {
        for (AttributeType stat : AllStats()) {
            mAttributeComponent.SetAbilityByType(
                stat, GameFunction::GetFinalAttribute(stat, controller->mPlayerAttrCacheDic));
        }
    }
    // From here on the order matters: health must follow the copied maximum, and the fixed values
    // must replace whatever the copy wrote for them.
    mAttributeComponent.SetAbilityByType(Stats::Hp, Stat(Stats::MaxHp));
    for (AttributeType stat : kBulletFactors) mAttributeComponent.SetAbilityByType(stat, 1);
    mAttributeComponent.SetAbilityByType(Stats::Shape, 1);
    mAttributeComponent.SetAbilityByType(Stats::AttackRange, 1);
}

void BattleUnitObjectData::AddAiSkill(const std::string& skillId) {
    // Needs the final AI in place, since replacing the AI later would throw away its list while
    // the unit kept the skill.
    mBattleBaseAI->mAiSkillList.push_back(AddSkillById(skillId));
}

void BattleUnitObjectData::InitPlayerHero() {
    InitPlayerSide(std::string(kHeroUnitId));
    mAttributeComponent.SetAbilityByType(Stats::AttackSpeed, 1);
    mBattleBaseAI = std::make_unique<BattleHeroAI>(*this);

    const UserModel& player = UserModel::Instance();
    const auto* hero = StaticDataInterface::Hero().GetHeroData(player.mOnWarHeroID);
    if (!hero) return LogError("There is no hero \"{}\"", player.mOnWarHeroID);
    for (const std::string& skillId : Utils::ParseStrings(hero->DefaultSkillID, ';')) {
        const auto* row = StaticDataInterface::Skill().GetSkillData(skillId);
        // A skill is matched by its group, or by its own id when it has none. A skill "S2" of
        // group "S" is thus taken when mOnWarSkillIDs holds "S", not "S2". Ids without a row are
        // passed over.
        if (row && std::ranges::count(player.mOnWarSkillIDs, row->GroupID.empty() ? skillId : row->GroupID) > 0) {
            AddAiSkill(skillId);
        }
    }
}

void BattleUnitObjectData::InitGunner(const std::string& brickPropId, std::unique_ptr<BattleBaseAI> ai) {
    InitPlayerSide(brickPropId);
    mAttributeComponent.SetAbilityByType(Stats::AttackSpeed, 1);
    // This AI was constructed before InitPlayerSide ran, so its constructor cannot count on the
    // unit's id or final attributes.
    mBattleBaseAI = std::move(ai);
    for (const std::string& skillId : Utils::ParseStrings(PropParameter(brickPropId), ';')) {
        AddBaseAttackSkillById(skillId);
        if (mBaseAttackSkill) mBattleBaseAI->mAiSkillList.push_back(mBaseAttackSkill);
    }
}

void BattleUnitObjectData::InitRobatData(int slot, const std::string& brickPropId) {
    mPosId = slot;
    if (brickPropId == Constant::RobatProp_ID) {
        InitGunner(brickPropId, std::make_unique<BattleRobotAI>(*this));
    } else if (brickPropId == Constant::DuYeFire_ID) {
        InitGunner(brickPropId, std::make_unique<BattleDuYeFireRobatAI>(*this));
    } else {
        InitGunner(brickPropId, std::make_unique<BattleFireRobatAi>(*this));
    }
}

void BattleUnitObjectData::InitNoPeopleFlyData(const std::string& brickPropId) {
    InitGunner(brickPropId, std::make_unique<BattleFireRobatAi>(*this));
    mIsTimeDestory = true;
    // Reads the same text that InitGunner split into skill ids, but passes it whole.
    mDestoryDownTime = GameFunction::GetUnitActiveTime(PropParameter(brickPropId));
}

void BattleUnitObjectData::InitIceUAVData(const std::string& brickPropId) {
    InitPlayerSide(brickPropId);
    mAttributeComponent.SetAbilityByType(Stats::MoveSpeed, 1);
    mAttributeComponent.SetAbilityByType(Stats::AttackSpeed, 1);
    mBattleBaseAI = std::make_unique<BattleIceUAVAI>(*this);
    // The whole parameter is one skill id here, with no splitting, and the skill is not entered in
    // the AI's list.
    AddBaseAttackSkillById(PropParameter(brickPropId));
}

void BattleUnitObjectData::InitBySummonConfig(const std::string& summonId, BattleObjectCampType camp,
                                              const std::vector<std::string>& skillIds) {
    InitPlayerSide(summonId);
    // Must follow InitPlayerSide, which sets the player's camp. mIsPlayer stays true whatever the
    // camp.
    mCampType = camp;
    mAttributeComponent.SetAbilityByType(Stats::MoveSpeed, 1);
    BattleController* controller = ActiveController();
    if (summonId == Constant::DianCiHuZao_1) {
        mBattleBaseAI = std::make_unique<BattleLockTargetSkillAI>(*this);
        mAdditionalPosZ = kWrapDepth;
        // Self needs the unit to be held by a shared_ptr already, so this cannot run from a
        // constructor.
        if (controller) controller->SetGuardSummon(Self());
    } else if (summonId == Constant::FanTanDuZen_1) {
        mBattleBaseAI = std::make_unique<BattleContinueAttackAI>(*this);
        mAdditionalPosZ = kWrapDepth;
    } else if (summonId == Constant::FangWeiCar_1) {
        mBattleBaseAI = std::make_unique<BattleAttackCosumeOtherAI>(*this);
    }
    for (const std::string& skillId : skillIds) AddAiSkill(skillId);

    // Without a hero or his view the summon is left unbound.
    const BattleUnitObjectData* hero = ActiveHero();
    if (const ViewPtr view = hero ? hero->View() : nullptr) SetBindingObject(view->mObj);
}

void BattleUnitObjectData::InitByEnemyId(const std::string& enemyId, int level) {
    mUnitId = enemyId;
    mLv = level;
    const Static_Enemy_t* row = StaticDataInterface::Enemy().GetEnemyData(enemyId);
    // An unknown id leaves the unit with its id and level, but with the attributes and AI from
    // Init and no skills.
    if (!row) return;

    InitEnemyAttributes(*row);
    mUnitName = row->Name;
    mUnitMod = row->Mod;
    mCampType = BattleObjectCampType::ENEMY;
    mEnemyType = row->Type;
    mBattleBaseAI = std::make_unique<BattleNormalEnemyAI>(*this);
    mIsBoss = row->Type == kBossType;
    if (BattleController* controller = ActiveController(); controller && mIsBoss) controller->SetBoss(Self());
    InitEnemySkills(*row);
}

void BattleUnitObjectData::InitEnemyAttributes(const Static_Enemy_t& row) {
    // Stands in for a chapter without a row; its growth lists are empty, so LevelFraction returns
    // 0.
    static const Static_Chapter_t kNoChapter;
    BattleController* controller = ActiveController();
    const int chapterId = controller ? controller->mCurChapterID : 1;
    // Growth follows the level being played, not the unit's own mLv.
    const int level = controller ? controller->mCurLevelID : 1;
    const AttributeMap upgrades =
        controller ? controller->GetIntensifyAttrDataByEffectArea("AllEnemy") : AttributeMap();
    const Static_Chapter_t* found = StaticDataInterface::Chapter().GetChapterData(chapterId);
    const Static_Chapter_t& chapter = found ? *found : kNoChapter;

    const RemoteConfigLoader* remote = RemoteConfigLoader::Instance();
    const float remoteHp = remote ? remote->RemoteConfigLevelDifficulty().GetEnemyHPValue(chapterId) : 0;
    const float remoteAttack = remote ? remote->RemoteConfigLevelDifficulty().GetEnemyATKValue(chapterId) : 0;
    LogDebug("远程修改敌人血量:{0}", remoteHp);
    LogDebug("远程修改敌人攻击:{0}", remoteAttack);
    const float maxHp = GrownValue(row.HP, LevelFraction(chapter.EnemyWaveHpAddPct, level), chapter.HPBonus1, remoteHp);

    // Upgrades cut the starting health but not the maximum: with 200 and an upgrade of 0.1 the
    // enemy starts at 180 of 200. The shield is cut likewise and stops at 0. Attributes not
    // listed, such as Armor, keep their random values from InitAttribute.
    const std::pair<AttributeType, float> values[] = {
        {Stats::MaxHp, maxHp},
        {Stats::Hp, maxHp - maxHp * upgrades.Get(Stats::HpBase)},
        {Stats::Attack,
         GrownValue(row.Atk, LevelFraction(chapter.EnemyWaveAttackAddPct, level), chapter.ATKBonus1, remoteAttack)},
        {Stats::CurShield, std::max(0.0f, row.Shild - row.Shild * upgrades.Get(Stats::CurShieldPct))},
        {Stats::MoveSpeed, row.Speed + row.Speed * chapter.SpeedBonus1},
        {Stats::Shape, row.Shape},
        {Stats::DebuffResistance, row.Resistance},
        {Stats::CritDamageAddition, 0},
        // Immune until its view has come on screen.
        {Stats::TheMedallion, 1},
    };
    for (const auto& [stat, value] : values) mAttributeComponent.SetAbilityByType(stat, value);
}

void BattleUnitObjectData::InitEnemySkills(const Static_Enemy_t& row) {
    AddBaseAttackSkillById(row.BaseAttack);
    for (const std::string& skillId : Utils::ParseStrings(row.SkillList, ';')) {
        AddAiSkill(skillId);
        // When the row's BaseAttack gave nothing, the listed skills are tried in order until one
        // serves as the base attack too.
        if (!mBaseAttackSkill) AddBaseAttackSkillById(skillId);
    }
    if (!mBaseAttackSkill) LogWarn("The enemy \"{}\" has no attack", row.ID);
    // Runs after all skills are added, so that the table's times replace those set while adding.
    // Both the current wait and the one ResetAwakeColdTime falls back on become FrontCD: with 3,
    // the skill is first ready after 3 seconds, and CD is its cooldown value from then on.
    for (const SkillPtr& skill : mBattleSkillDataList) {
        if (!skill->Row()) continue;
        skill->mAwakeColdTime = skill->mCooldownTime = skill->Row()->FrontCD;
        skill->mCooldownValue = skill->Row()->CD;
    }
}

}  // namespace keld
