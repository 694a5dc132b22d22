// Mistakes in a skill asset that load without complaint, and only make the skill do nothing or the wrong thing.

#include "app/core/Constant.h"
#include "app/util/Utils.h"
#include "battle/car/CarConfigs.h"
#include "battle/execution/BattleCommonActionExecution.h"
#include "battle/execution/BattleCommonBuffExecution.h"
#include "battle/execution/BattleCommonSummonExecution.h"
#include "battle/execution/BattleCopyBrickExectuion.h"
#include "battle/execution/BattleSkillExecution.h"
#include "battle/support/ArenaTest.h"
#include "battle/support/ShippedSkills.h"
#include "engine/assets/AssetFiles.h"
#include "engine/audio/AudioClip.h"
#include "support/ClipChecks.h"
#include "support/Found.h"

namespace keld {
namespace {

using Trigger = EventTriggerBaseType;
using ShippedSkillData = ArenaTest;

/// Two frames of a slow machine.
constexpr float kTwoFrames = 2.0f / 30;
/// More hits than a crowd offers an area at once.
constexpr int kAreaPierce = 99;

// Gives null when the asset holds a record of another type, which callers use to pick out one kind
// of skill. The asset keeps ownership of the record.
template <class Config>
const Config* ConfigAs(const SkillDataObject& asset) {
    return dynamic_cast<const Config*>(asset.SkillTemplateConfig.get());
}

// Dereferences the cast unchecked, so the asset must hold a record derived from SkillTiming.
float WindUp(const SkillDataObject& asset) { return ConfigAs<SkillTiming>(asset)->mBehindShakeTime; }

/// Calls `check` for each shipped unit skill whose record is a `Config`.
template <class Config>
void ForSkills(const std::function<void(const std::string& id, const Config&)>& check) {
    for (const Static_Skill_t* row : StaticDataInterface::Skill().All()) {
        SCOPED_TRACE(row->SkillID);
        // Car skills are kept in a different asset class with a registry of its own, so they are
        // left out before UnitSkillAsset is asked.
        if (IsCarSkill(*row)) continue;
        if (const Config* config = ConfigAs<Config>(*UnitSkillAsset(row->SkillID))) check(row->SkillID, *config);
    }
}

void ExpectSound(const std::string& path) { EXPECT_TRUE(path.empty() || AudioClip::Load(path)) << path; }

void CheckBuff(const AttributeBuffData& buff) {
    EXPECT_TRUE(buff.mSkillID.empty() || StaticDataInterface::Skill().GetSkillData(buff.mSkillID));
    // The product is 0 as soon as power or duration is, so one check covers both.
    if (buff.mAttributeType == AttributeType::Force) {
        EXPECT_GT(buff.mForcePower * buff.mForceDuration, 0);
    }
    // What follows concerns effects that last; an instant change has no duration, interval or look
    // to get wrong.
    if (!buff.mIsBuff) return;
    EXPECT_GT(buff.mDuration, 0) << "the buff would never end";
    EXPECT_TRUE(buff.mIsUniqueness && !buff.mUniquenessId.empty()) << "the buff would pile up, and have no look";
    if (buff.mEffectUseType == EffectUseType::Interval) {
        EXPECT_GT(buff.mIntervalTime, 0);
    }
    const std::string& id = buff.mUniquenessId;
    // These ids choose how the unit looks, not how it moves. The slowing itself has to come from a
    // negative MoveSpeedPct in the same buff.
    if (id == BuffId::kSlowed || id == BuffId::kFrozen || id == BuffId::kStunned) {
        EXPECT_EQ(buff.mAttributeType, AttributeType::MoveSpeedPct) << id << " is only a look";
        EXPECT_LT(buff.mAttributeValue, 0);
    }
}

void CheckHits(const CommonBulletConfig& bullet) {
    // Bullets tied to one target are excused from the crowd rule for delayed blasts, as are blasts
    // with a range of 0.5 or less.
    const bool hitsOne = bullet.mIsAppointTargetEnemy || bullet.mIsOnlyAttackTarget;
    if (bullet.mBulletDamageType == BulletDamageType::Interval) {
        EXPECT_GT(bullet.mIntervalDamageTime, 0);
        EXPECT_TRUE(bullet.mCanAttackRepeatEnemy) << "it would hit each enemy only once";
        // Repeated hits use up the same allowance, so an interval bullet needs far more than one
        // crowd: at least 99 * 99 = 9801.
        EXPECT_GE(bullet.mBulletCanAttackEnemyNum, kAreaPierce * kAreaPierce) << "it would soon stop hitting";
    }
    if (bullet.mBulletDamageType == BulletDamageType::Delay && bullet.mCollisionRange > 0.5f && !hitsOne) {
        EXPECT_GE(bullet.mBulletCanAttackEnemyNum, kAreaPierce) << "the blast would spare most of a crowd";
    }
    if (bullet.mBulletDamageType == BulletDamageType::MoveTarget) {
        EXPECT_TRUE(bullet.mIsParabola && bullet.mIsMastDestory) << "it would arrive never, or in every frame";
    }
}

// Checks a bullet and, by calling itself, the bullets it releases, down to records with no
// follow-ups. The skill's default look counts only for the first level, so a follow-up has to
// bring its own.
void CheckBullet(const CommonBulletConfig& bullet, bool hasDefaultLook) {
    EXPECT_TRUE(bullet.mBulletRes || hasDefaultLook) << "a bullet has no look";
    CheckHits(bullet);
    if (bullet.mIntervalNeedAttackAnim) {
        ExpectClips(bullet.mBulletRes, {bullet.mIntervalAttackAnimName, bullet.mIntervalNormalAnimName});
    }
    if (bullet.mIsChainMode) {
        EXPECT_NE(bullet.mChainModeValue, 0);
    }
    if (bullet.mIsDelayAim) {
        // Compares the raw value, so with a timer of 0 or more the special durations 0 and -1 fail
        // here too; an aiming bullet needs its life written out.
        EXPECT_GT(bullet.mDurationTime, bullet.mDelayAimTimer) << "it would never set off";
    }
    if (bullet.mIsNeedTriggerOtherSkill) {
        EXPECT_TRUE(StaticDataInterface::Skill().GetSkillData(bullet.mTriggerSkillModelID));
    }
    for (const auto& sound :
         {bullet.mCreateBulletSound, bullet.mHitSoundPath, bullet.mDelaySound, bullet.mIntervalSound})
        ExpectSound(sound);

    // Delay does not count as a release, so a bullet with that type must have no follow-ups. The
    // equality below fails both ways: for records that nothing releases, and for a release with no
    // records.
    const bool releases = bullet.mIsUseTriggerBullets && bullet.mTriggerBulletsType != TriggerBulletsType::None &&
                          bullet.mTriggerBulletsType != TriggerBulletsType::Delay;
    EXPECT_EQ(releases, !bullet.mBullets.empty()) << "follow-ups need both records and a moment";
    for (const BulletConfigPtr& followUp : bullet.mBullets) CheckBullet(*followUp, false);
}

TEST_F(ShippedSkillData, EveryAssetLoadsAndHasAnExecution) {
    for (const Static_Skill_t* row : StaticDataInterface::Skill().All()) {
        SCOPED_TRACE(row->SkillID);
        EXPECT_EQ(row->SkillModel, row->SkillID) << "skills that share an asset overwrite its name";
        if (IsCarSkill(*row)) {
            const auto asset = LoadDataAsset<SpecialPropDataObject>(SkillAssetPath(row->SkillModel));
            // An assertion rather than an expectation, because the cast after it relies on the
            // asset being there and on its record being one the car registry knows.
            ASSERT_TRUE(asset &&
                        CarRegistry::Instance().CreateExecution<BattleCarExecution>(asset->SkillTemplateConfig.get()));
            ExpectSound(static_cast<const CarSkillConfig&>(*asset->SkillTemplateConfig).mSkillAudioClip);
        } else {
            const auto asset = UnitSkillAsset(row->SkillID);
            ASSERT_TRUE(asset && SkillRegistry::Instance().CreateExecution<BattleUnitExecution>(
                                     asset->SkillTemplateConfig.get()));
            ExpectSound(asset->mSkillAudioClip);
        }
    }
}

TEST_F(ShippedSkillData, BulletsCanDoWhatTheyAreFor) {
    ForSkills<SkillConfig_Common>([](const std::string& id, const SkillConfig_Common& skill) {
        EXPECT_FALSE(skill.mBullets.empty());
        for (const BulletConfigPtr& bullet : skill.mBullets) {
            CheckBullet(*bullet, static_cast<bool>(skill.mDefaultBulletRes));
            // A bullet's own scale counts only if the skill leaves its default at kOwnScale. A
            // bullet scale of 2 under another default fails, while 1 passes under any.
            const auto counts = [](float own, float ofSkill) {
                return own == 1 || ofSkill == SkillConfig_Common::kOwnScale;
            };
            EXPECT_TRUE(counts(bullet->mBulletScale, skill.mDefaultBulletScale))
                << "the skill's scale replaces the bullet's";
            EXPECT_TRUE(counts(bullet->mBoomScale, skill.mDefaultBoomScale))
                << "the skill's scale replaces the blast's";
        }
        const int damageType = Found(StaticDataInterface::Skill().GetSkillData(id)).DemageType;
        // A type of 0 in the table makes no claim, so the skill's attack type is then free.
        if (damageType != 0) {
            EXPECT_EQ(static_cast<int>(skill.mAttackType), damageType) << "the card names another type";
        }
    });
}

TEST_F(ShippedSkillData, BuffsApplyAndEnd) {
    ForSkills<SkillConfig_Common>([](const std::string&, const SkillConfig_Common& skill) {
        for (const auto& effect : skill.mAdditionalEffectList) {
            EXPECT_TRUE(skill.mIsHaveAdditionalEffect && skill.mIsEffectAllBullet)
                << "no bullet would carry the effect";
            EXPECT_EQ(effect->mTriggerColdTime, 0) << "a bullet's effects never cool down";
            for (const AttributeBuffData& buff : effect->mAttributeBuffDataList) CheckBuff(buff);
        }
    });
    ForSkills<SkillConfig_CommonBuff>([](const std::string&, const SkillConfig_CommonBuff& skill) {
        // A time of 0 is accepted whatever the length of the skill; a later one has to fall
        // strictly inside it.
        EXPECT_TRUE(skill.mAttributeBuffDataTime == 0 || skill.mAttributeBuffDataTime < skill.mNeedTime);
        for (const AttributeBuffData& buff : skill.mAttributeBuffDataList) CheckBuff(buff);
    });
}

TEST_F(ShippedSkillData, TheRebirthHealsBeforeTheLevelIsLost) {
    const auto asset = UnitSkillAsset("EquipEntry_5");
    // The heal has to work in the moment of death: triggered by it, with no wind-up, and as a
    // direct change of health instead of a buff.
    EXPECT_EQ(asset->TriggerType, Trigger::Dead);
    EXPECT_EQ(WindUp(*asset), 0);
    const AttributeBuffData& heal = ConfigAs<SkillConfig_CommonBuff>(*asset)->mAttributeBuffDataList.at(0);
    EXPECT_TRUE(heal.mAttributeType == AttributeType::HpPct && heal.mAttributeValue > 0 && !heal.mIsBuff);
}

// A skill the AI uses needs a check range of at least 1 and must have no trigger; the extra skills
// of heroes and enemies follow the opposite rule on triggers.
void ExpectUsableByAi(const std::string& id) {
    SCOPED_TRACE(id);
    const auto asset = UnitSkillAsset(id);
    EXPECT_EQ(asset->TriggerType, Trigger::None);
    EXPECT_GE(asset->SkillCheckRange, 1);
}

TEST_F(ShippedSkillData, CompanionsGetTheirShotsOff) {
    const float burstSpacing = StaticDataInterface::Configs().GetFloatDataById("RobatAttackInterval");
    for (const Static_BrickProp_t* prop : StaticDataInterface::BrickProp().All()) {
        if (prop->Model.empty() || prop->Parameter.empty()) continue;
        ExpectUsableByAi(prop->Parameter);
        const auto asset = UnitSkillAsset(prop->Parameter);
        // A new shot may start only when the last wind-up is over, with two slow frames to spare:
        // a wind-up of 0.25 needs a cooldown above 0.25 + 0.067 = 0.317.
        EXPECT_GT(asset->ColdTime, WindUp(*asset) + kTwoFrames) << prop->Id << " would cancel each shot with the next";
        // The spacing of this prop's bursts comes from the configs and not from the asset, so it
        // has to clear the same margin separately.
        if (prop->Id == Constant::RobatProp_ID) {
            EXPECT_GT(burstSpacing, WindUp(*asset) + kTwoFrames);
        }
    }
    ForSkills<SkillConfig_CommonSummon>([](const std::string&, const SkillConfig_CommonSummon& skill) {
        EXPECT_LE(skill.mSummons.size(), SkillConfig_CommonSummon::kMostSummons);
        for (const CommonSummonConfig& summon : skill.mSummons) {
            EXPECT_TRUE(summon.mSummonObj);
            // The two delays add up, and a summon due exactly at the end is still allowed.
            EXPECT_LE(skill.mSummonDelayTime + summon.mDelayTime, skill.mNeedTime) << "the skill would end first";
            for (const std::string& id : summon.mSkillIDs) ExpectUsableByAi(id);
        }
    });
}

TEST_F(ShippedSkillData, ExtraSkillsHaveTriggersAndEnemiesShootLeft) {
    const auto expectTriggered = [](const std::string& ids) {
        for (const std::string& id : Utils::ParseStrings(ids, ';')) {
            EXPECT_NE(UnitSkillAsset(id)->TriggerType, Trigger::None) << id << " would never run";
            EXPECT_FALSE(ConfigAs<SkillConfig_CommonSummon>(*UnitSkillAsset(id))) << id;
        }
    };
    ExpectUsableByAi(std::string(kNormalAttackSkillId));
    expectTriggered(Found(StaticDataInterface::Hero().GetHeroData(User().mOnWarHeroID)).DefaultSkillID);
    for (const Static_Enemy_t* enemy : StaticDataInterface::Enemy().All()) {
        SCOPED_TRACE(enemy->ID);
        expectTriggered(enemy->SkillList);
        ExpectUsableByAi(enemy->BaseAttack);
        const auto attack = UnitSkillAsset(enemy->BaseAttack);
        // A shot must fly at 180 by its own record; with mIsBulletMoveDirWithCreater set, the
        // direction would come from the caster instead. An attack without such a record has to be
        // a NormalAttack blow.
        if (const auto* shot = ConfigAs<SkillConfig_Common>(*attack)) {
            EXPECT_TRUE(shot->mDefaultBulletMoveDir == 180 && !shot->mIsBulletMoveDirWithCreater);
        } else {
            EXPECT_TRUE(ConfigAs<SkillConfig_NormalAttack>(*attack));
        }
    }
}

TEST_F(ShippedSkillData, SkillsLastAsLongAsTheirSteps) {
    // From the hero to the top of the wall, and across the wall.
    static constexpr float kWayToWall = 19, kWayAcrossWall = 10, kScanTime = 0.3f;
    ForSkills<SkillConfig_CopyBrick>([](const std::string&, const SkillConfig_CopyBrick& copy) {
        // The parts run one after another, so their times add. With no delay and both speeds at
        // 10, the skill needs more than 1.9 + 0.3 + 1 = 3.2 seconds.
        EXPECT_GT(copy.mNeedTime, copy.mCopyDelayTime + kWayToWall / copy.mMoveBrickSpeed + kScanTime +
                                      kWayAcrossWall / copy.mMoveBrickSpeed2);
    });
    ForSkills<SkillConfig_NormalAttack>([](const std::string&, const SkillConfig_NormalAttack& attack) {
        EXPECT_LE(std::max({attack.mDamageCheckTime, attack.mSelfEffectTime, attack.mAttackEffectTime}),
                  attack.mNeedTime);
    });
    const auto asset = LoadDataAsset<SpecialPropDataObject>(SkillAssetPath("Firework"));
    const auto& show = dynamic_cast<const CarConfig_YanHua&>(*asset->SkillTemplateConfig);
    // A shell needs its delay plus its distance over its speed: a delay of 1 and 12 units at speed
    // 6 take 3 seconds, and the show has to last longer.
    for (const YanHuaCommonConfig& shell : show.mBullets)
        EXPECT_GT(show.mNeedTime, shell.mDelayTime + shell.mChooseArea / shell.mMoveSpeed);
}

}  // namespace
}  // namespace keld
