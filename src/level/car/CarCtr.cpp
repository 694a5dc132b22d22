/*
 * Fills the car's attributes from its ID and derives from them the force that a pull starts with
 * and the one it reaches. OnCreate loads the car first, because the skill grant and the recorded
 * start force both read the attributes. In play, changes arrive through the attribute methods, and
 * those to the chains are also shown on the scene's counter. The update hands a waiting tap on to
 * the hooking code.
 */
#include "level/car/CarCtr.h"

#include "app/remote/RemoteConfigLoader.h"
#include "battle/level/ActiveLevel.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/LevelTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Label.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/Attributes.h"
#include "model/rules/stats/BattleStats.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

constexpr float kCounterPopScale = 1.2f;
constexpr float kCounterPopTime = 0.2f;

/// The pull force that counts as par in the chapter being played; nothing outside one.
std::optional<float> ParForce() {
    const BattleController* level = ActiveController();
    const auto* chapter = level ? StaticDataInterface::Chapter().GetChapterData(level->mCurChapterID) : nullptr;
    if (!chapter) return {};
    const float strength =
        RemoteConfigLoader::Instance()->RemoteConfigLevelDifficulty().GetPullStrengthValue(chapter->ID);
    // A strength of 0 leaves the base value as it is; 0.2 on a base of 100 gives 120.
    return (strength + 1) * chapter->ForceBaseValue;
}

}  // namespace

REGISTER_CLASS(CarCtr);

void CarCtr::Describe(Fields& fields) {
    FIELD(mCarSkeletonAnim);
    FIELD(mHeroTran);
    FIELD(hook);
    FIELD(mStartTran);
    FIELD(mAddForceAnimObj);
}

void CarCtr::OnCreate() {
    mCarRighd2D = Sibling<RigidBody2D>();
    ResetCarID(UserModel::Instance().mOnWarCarID);
    GrantCarSkill();
    const float force = GetCarAttributeValue(AttributeType::PullForce);
    RunningManager::Instance()->RecordStartForce(TruncToInt(force));
    LogDebug("拉力:{}档位:{}", force, ParForce() ? force / *ParForce() : 0);
}

// A resumed run gets the count of uses that it was saved with. A fresh one gets the car's own
// count plus the extra uses, cut to a whole number: 2 and 1.9 give 3.
void CarCtr::GrantCarSkill() const {
    LevelController* level = ActiveLevelController();
    if (!level || !mCarData) return;
    if (const BattleSaveInfo* save = level->SavedRun()) {
        return level->AddCarSkillProp(mCarData->BrickPropID, save->carPropSkillDic.Get(mCarData->BrickPropID));
    }
    const float extraUses = GetCarAttributeValue(AttributeType::ReleaseSkillCount);
    LogDebug("技能释放次数:{}", extraUses);
    level->AddCarSkillProp(mCarData->BrickPropID, mCarData->SkillUseCount + TruncToInt(extraUses));
}

void CarCtr::OnUpdate() {
    ICar::OnUpdate();
    if (mAddForceAnimObj) mAddForceAnimObj->SetActive(mAddForceTemp > 0);
    LevelController* level = ActiveLevelController();
    if (const std::optional<Vec2> tap = level ? level->Pull().TakeTap() : std::nullopt) HandleTap(*tap);
}

void CarCtr::ResetCarID(const std::string& carId) {
    mCardId = carId;
    mCarData = StaticDataInterface::Car().GetCarData(carId);
    // An unknown ID leaves mCarData null, which GrantCarSkill and HandleTap test for. The
    // attributes are still rebuilt from the ID.
    if (!mCarData) LogError("The car \"{}\" has no row", carId);
    ResetCardAttr();
}

void CarCtr::ResetCardAttr() {
    // The temporary force ends with a rebuild, whereas mAddForceGM is kept.
    mAddForceTemp = 0;
    mAttributeComponent.Init();
    const AttributeMap attributes = GameFunction::GetCarAttr(mCardId, true);
    for (AttributeType stat : AllStats())
        mAttributeComponent.SetAbilityByType(stat, GameFunction::GetFinalAttribute(stat, attributes));
    // The chains just worked out become the maximum too, so this has to come after the loop.
    mAttributeComponent.SetAbilityByType(AttributeType::MaxChainCount, GetCarAttributeValue(AttributeType::ChainCount));
    RunningManager::Instance()->RecordFinalForce(TruncToInt(GetCarAttributeValue(AttributeType::PullForce)));
}

void CarCtr::ChangeCarAttribute(AttributeType type, float delta) {
    mAttributeComponent.ChangeAbilityByType(type, delta);
    // Clamps after the change: 1 chain and a delta of -3 leave 0.
    if (GetCarAttributeValue(type) <= 0) mAttributeComponent.SetAbilityByType(type, 0);
    if (type == AttributeType::ChainCount || type == AttributeType::ChainCountBase) ShowChainChange(delta);
}

void CarCtr::ShowChainChange(float delta) {
    const LevelScene* scene = ActiveLevelScene();
    if (!scene) return;
    // The popup and the counter are handled apart, as a scene may lack either.
    if (Node* popup = scene->mOilAddAnimObj) {
        // Hidden first, so that its clip starts over.
        popup->SetActive(false);
        popup->SetActive(true);
        // The sign is written separately because a positive number prints without one: 2 becomes
        // +2.
        if (auto* label = popup->GetInChildren<Label>())
            label->SetText(fmt::format("{}{}", delta > 0 ? '+' : '-', std::abs(delta)));
    }
    if (!scene->mOilCountText) return;
    Node& counter = scene->mOilCountText->GetNode();
    counter.SetLocalScale(kCounterPopScale);
    // A pop that is still running would fight the new one over the same scale.
    mCounterPop.Kill();
    mCounterPop = Tweens::Scale(counter, 1, kCounterPopTime).SetEase(Ease::InQuad);
}

// The pull force is the one type that has an effect here, but a call of any type uses up one
// `propId` in the level.
void CarCtr::AddCarAttribute(AttributeType type, float value, const std::string& propId) {
    if (type == AttributeType::PullForce) {
        // With a top force of 100, a value of 0.5 adds 150. Repeated calls add up, while
        // SetCarForceTemp replaces what was there.
        mAddForceTemp += (value + 1) * GetMaxForce();
        LogDebug("临时增加拉力:{}", mAddForceTemp);
    }
    if (BattleController* level = ActiveController()) level->RemoveSkillProp(propId, 1);
}

// The table sets the car's own force against the chapter's par. Without a par, the attribute is
// used unchanged.
float CarCtr::GetRealMinForce() const {
    const float force = GetCarAttributeValue(AttributeType::PullForce);
    const auto par = ParForce();
    return par ? StaticDataInterface::ForceLimit().GetForceValue(force, *par) : force;
}

float CarCtr::GetMaxForce() const {
    const float force = GetRealMinForce();
    // The attribute is a share of the starting force: 80 with a share of 0.25 gives 100.
    return force + force * GetCarAttributeValue(AttributeType::UseOilAddForceCount);
}

void CarCtr::PlayCarAnim(const std::string& name, bool loop) { mCarSkeletonAnim->Play(name, loop); }

void CarCtr::PlayZunBeiAnim() {
    // A rig without this clip keeps playing what it has. Otherwise the first clip plays once and
    // the queued one loops after it.
    if (!mCarSkeletonAnim->HasClip("3")) return;
    mCarSkeletonAnim->Play("3", false);
    mCarSkeletonAnim->Queue("4", true);
}

void CarCtr::ClearAnim() { mCarSkeletonAnim->Clear(); }

// Flips the sign of the x scale, so a second call turns the car back.
void CarCtr::ResetXScale() { GetNode().SetLocalScale(GetNode().LocalScale() * Vec2(-1, 1)); }

}  // namespace keld
