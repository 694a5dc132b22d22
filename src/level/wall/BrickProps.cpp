// What a brick carries and how it looks.

#include "app/util/RandomHelper.h"
#include "battle/object/BattleKeys.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "guide/GuideManager.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "level/wall/BrickCtr.h"

namespace keld {
namespace {

// In seconds, like the other two times: the pause between drawing a random prop in GenerateProp
// and showing it.
constexpr float kRandomPropDelay = 1;
constexpr float kGuideDelay = 2;
constexpr float kIconPopTime = 0.3f;

bool ReleasesBy(const Static_BrickProp_t& row, ReleaseType type) { return row.ReleaseType == static_cast<int>(type); }

// The old picture stays when there is no sprite, the name is empty or the picture fails to load.
void ShowPicture(SpriteRenderer* sprite, std::string_view folder, const std::string& name) {
    if (!sprite || name.empty()) return;
    if (const Picture picture = Picture::Load(fmt::format("Common/ImageRes/{}/{}.png", folder, name)))
        sprite->SetSprite(picture);
}

void TellGuide(GuideCommand command) {
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(command);
}

}  // namespace

// GetRandomNoPropBrickCtr filters by this. A brick with a mTargetPropID is left out although it
// carries nothing yet, so that an upgrade does not take its place.
bool BrickCtr::TakesUpgradeProp() const {
    return mIsSignRandomProp && !IsProp() && mTargetPropID.empty() &&
           (mParentBrickID == "1011" || mParentBrickID == "1001");
}

// Rolls once for a random prop. With a base of 0.2 and luck of 0.1 the chance is 0.3: a draw of
// 0.25 goes on, and one of 0.45 leaves the brick plain.
void BrickCtr::GenerateProp() {
    LevelScene* scene = ActiveLevelScene();
    if (!scene || !mWall) return;
    const float luck = scene->Car() ? scene->Car()->GetCarAttributeValue(AttributeType::BrickPropAppearProproty) : 0;
    const float chance = StaticDataInterface::Configs().GetFloatDataById("BaseAppearPropProbability") + luck;
    if (chance < RandomHelper::RandomRange(0.0f, 1.0f)) return;
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(ActiveLevelController()->mCurChapterID);
    if (!chapter) return;

    std::vector<std::string> ids;
    std::vector<int> weights;
    // Ids and weights are paired by position, up to the shorter list. Both are filled together, so
    // skipping an id also skips its weight.
    for (size_t i = 0; i < std::min(chapter->PropIds.size(), chapter->PropWeights.size()); ++i) {
        if (mWall->IsRandomPropId(chapter->PropIds[i])) continue;
        ids.push_back(chapter->PropIds[i]);
        weights.push_back(chapter->PropWeights[i]);
    }
    const std::string id = RandomHelper::RandomItemByWeights(ids, weights);
    if (id.empty()) return;
    // The id is taken now and not when the prop appears, so another brick that rolls during the
    // delay cannot draw it too.
    mWall->AddRandomPropId(id);
    const auto appear = [this, scene, id] {
        scene->CreateEffectUnit("BrickAppear", GetNode().Position(), 0, 1);
        SetPropID(id, true);
    };
    scene->DelayAction(WhileAlive(this, appear), kRandomPropDelay);
}

// The first prop stays: a brick that has one ignores later calls. An unknown id is logged and
// changes nothing.
void BrickCtr::SetPropID(const std::string& propId, bool isSpecial) {
    if (IsProp()) return;
    const auto* row = StaticDataInterface::BrickProp().GetBrickPropData(propId);
    if (!row) return LogError("A brick cannot carry the unknown prop \"{}\"", propId);
    mPropID = propId;

    if (isSpecial && mSpecialBrickSpriteRender) {
        Node& icon = mSpecialBrickSpriteRender->GetNode();
        ShowPicture(mSpecialBrickSpriteRender, "PropIcons", row->BigIcon);
        icon.SetActive(true);
        // The full scale is read as the goal before the next line sets the scale to 0. The other
        // way round, the icon would grow to nothing.
        Tweens::Scale(icon, icon.LocalScale(), kIconPopTime).SetEase(Ease::OutBack);
        icon.SetLocalScale(0);
    } else {
        ShowPicture(mSpriteRender, "PropIcons", row->BigIcon);
    }
    if (ReleasesBy(*row, ReleaseType::ClickRelease)) AnnounceCharge();
    if (!isSpecial) StartSchedulerOnce([] { TellGuide(GuideCommand::AppearSkillProp); }, kGuideDelay);
}

// Makes the brick one that StartSpecialDeal accepts, and moves the guide's marker to it.
void BrickCtr::AnnounceCharge() {
    mIsClickStaticBrick = true;
    const auto mark = [this] {
        const LevelScene* scene = ActiveLevelScene();
        if (scene && scene->mGuid_2Tran) scene->mGuid_2Tran->SetPosition(GetNode().Position());
    };
    mark();
    StartSchedulerOnce(
        [mark] {
            // The brick can have moved in the two seconds, so the marker is placed again before
            // the guide speaks.
            mark();
            TellGuide(GuideCommand::AppearProp);
        },
        kGuideDelay);
}

// Goes from mPropID to the prop's row, whose Parameter is the skill's id, and from there to the
// SkillModel. The start position is added to what the caller passed. False tells the caller that
// nothing will run.
bool BrickCtr::RunPropSkill(Bag parameters) {
    const auto* prop = StaticDataInterface::BrickProp().GetBrickPropData(mPropID);
    const auto* skill = prop ? StaticDataInterface::Skill().GetSkillData(prop->Parameter) : nullptr;
    if (!skill) {
        LogError("The brick prop \"{}\" names no skill", mPropID);
        return false;
    }
    Param::StartPos.Put(parameters, GetNode().Position());
    return ActiveLevelScene()->CreateExecution(skill->SkillModel, std::move(parameters));
}

// BeginBlast here is matched by EndBlast in MastCallBack2. The flag and the callback are set
// before the skill starts, so they are ready even if it calls back at once.
void BrickCtr::StartSpecialDeal(std::function<void()> onBlast) {
    if (!mIsClickStaticBrick) return;
    ActiveLevelController()->Pull().BeginBlast();
    mIsDoSpecialDeal = true;
    mSpecialCallback = std::move(onBlast);
    Bag parameters;
    Param::MastCallBack1.Put(parameters, WhileAlive(this, [this] { MastCallBack1(); }));
    Param::MastCallBack2.Put(parameters, WhileAlive(this, [this] { MastCallBack2(); }));
    Param::SourceBrick.Put(parameters, Ref<Node>(GetNode()));
    if (RunPropSkill(std::move(parameters))) return;
    // A dud is pulled like any brick; waiting for its blast would stall the level.
    MastCallBack2();
    // Without the mark, a second StartSpecialDeal on this dud returns before it opens another
    // blast.
    mIsClickStaticBrick = false;
}

void BrickCtr::MastCallBack1() {
    // A copy is called, since the callback may replace mSpecialCallback or destroy the brick while
    // it runs.
    if (const auto callback = mSpecialCallback) callback();
}

void BrickCtr::MastCallBack2() {
    mIsDoSpecialDeal = false;
    if (LevelController* level = ActiveLevelController()) level->Pull().EndBlast();
}

// Acts on AppearRelease props alone. The wall picture replaces the prop's icon first, then the
// skill runs; a failure is logged by RunPropSkill and otherwise ignored.
void BrickCtr::ShowDealSpecialBrick() {
    const auto* row = IsProp() ? StaticDataInterface::BrickProp().GetBrickPropData(mPropID) : nullptr;
    if (!row || !ReleasesBy(*row, ReleaseType::AppearRelease)) return;
    ShowPicture(mSpriteRender, "Wall", mOrigonBrickSpriteName);
    RunPropSkill({});
}

// Turns the brick back into a plain one. Without the extra renderer it returns early, and the prop
// and the click mark stay.
void BrickCtr::DestorySpecialBrickIcon() {
    if (!mSpecialBrickSpriteRender) return;
    mPropID.clear();
    mIsClickStaticBrick = false;
    mSpecialBrickSpriteRender->GetNode().Destroy();
}

void BrickCtr::RefreshBrickSprite(int index) {
    const auto* kind = StaticDataInterface::Brick().GetBrickGroupData(mParentBrickID);
    // An index outside the icon list keeps both the old name and the old picture, so the two still
    // agree.
    if (!kind || index < 0 || index >= std::ssize(kind->Icon)) return;
    // Kept so that ShowDealSpecialBrick can bring this picture back after a prop's icon has
    // covered it.
    mOrigonBrickSpriteName = kind->Icon[index];
    ShowPicture(mSpriteRender, "Wall", mOrigonBrickSpriteName);
}

void BrickCtr::SetIceSpriteRender() {
    // A brick with a prop keeps its icon, which the ice would hide.
    if (mIceBrickIcon && !IsProp()) mSpriteRender->SetSprite(mIceBrickIcon);
}

}  // namespace keld
