/*
 * Builds a bullet from its record and skill, and shows it on each update. Create stores the hurt,
 * then InitByConfig picks the look, takes a node for it, fills the record from the skill,
 * registers the data half with the controller and joins the two halves. After that the methods
 * here only read the data half: its appear delay decides whether the node is visible, and its
 * angles decide the rotation.
 */
#include "battle/bullet/BattleBulletObjectUnit.h"

#include "battle/level/ActiveLevel.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Logging.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

/// Where the record or skill keeps it, so that a bullet's start copies no path.
const Template& LookOf(const CommonBulletConfig& record, const SkillConfig_Common& skill) {
    static const Template kNoLook;
    if (!record.mIsSpecialBulletRes) return record.mBulletRes ? record.mBulletRes : skill.mDefaultBulletRes;
    const std::vector<Template>& looks = record.mSpecialBulletResList;
    if (looks.empty()) return kNoLook;
    // The effect value is cut to a whole number and held inside the list: with three looks, 5.7
    // gives 5 and so the last look, and -1 gives the first.
    const int index =
        TruncToInt(GameFunction::GetSkillEffectValue(skill.Name, AttributeType::BulletSpecailResChangeBase));
    return looks[Clamp(index, 0, static_cast<int>(looks.size()) - 1)];
}

// Writes into the caller's record. The boom look only fills a gap, but a scale replaces the
// record's own unless the skill holds kOwnScale.
void ApplySkillDefaults(CommonBulletConfig& record, const SkillConfig_Common& skill) {
    if (!record.mBoomRes) record.mBoomRes = skill.mDefaultBoomRes;
    if (skill.mDefaultBulletScale != SkillConfig_Common::kOwnScale) record.mBulletScale = skill.mDefaultBulletScale;
    if (skill.mDefaultBoomScale != SkillConfig_Common::kOwnScale) record.mBoomScale = skill.mDefaultBoomScale;
}

}  // namespace

std::shared_ptr<BattleBulletObjectUnit> BattleBulletObjectUnit::Create(HurtPtr hurt, const BulletConfigPtr& record,
                                                                       const CommonSkillPtr& skill, float direction,
                                                                       const Bag& parameters) {
    const auto view = MakePooled<BattleBulletObjectUnit>();
    view->mBattleHurtData = std::move(hurt);
    return view->InitByConfig(record, skill, direction, parameters) ? view : nullptr;
}

bool BattleBulletObjectUnit::InitByConfig(const BulletConfigPtr& record, const CommonSkillPtr& skill, float direction,
                                          const Bag& parameters) {
    const Template& look = LookOf(*record, *skill);
    if (!look) LogWarn("A bullet of \"{}\" has no look", skill->Name);
    // Taken before anything is registered, so that a failure here leaves no data object with the
    // controller.
    Node* node = TakeNode(look, true);
    if (!node) return false;
    ApplySkillDefaults(*record, *skill);

    const auto bullet = MakePooled<BattleBulletObjectData>();
    bullet->Init();
    bullet->Configure(record, skill, mBattleHurtData, direction, parameters);
    ActiveController()->AddBattleObjectData(bullet);
    Init(bullet, *node);
    node->SetLocalScale(bullet->GetCommonScaleNum(record->mBulletScale));
    return true;
}

void BattleBulletObjectUnit::Present() {
    BattleBaseObjectUnit::Present();
    if (mObj) mObj->SetActive(Bullet().mAppearDelayTimer <= 0);
    ShowRotation();
}

void BattleBulletObjectUnit::BattleUpdate(float dt) {
    mIsWaiting = Bullet().mAppearDelayTimer > 0;
    BattleBaseObjectUnit::BattleUpdate(dt);
    ShowRotation();
}

void BattleBulletObjectUnit::ShowRotation() {
    const BattleBulletObjectData& bullet = Bullet();
    const CommonBulletConfig& record = *bullet.mCommonBulletConfig;
    // A heading that is not a number leaves the last rotation in place, in the self-rotating modes
    // too.
    if (std::isnan(bullet.mMoveDir)) return;
    if (record.mIsBoomerangMode || record.mIsSurroundSelfRotation || record.mIsChangeRotationBySpeedDir ||
        record.mIsSelfSurround) {
        SetRotation(bullet.mSelfRotationDir);
    } else {
        SetRotation(record.mIsResRotate || record.mIsChainMode ? bullet.mMoveDir : 0);
    }
}

}  // namespace keld
