/*
 * Runs a wall from a list of bricks that is taken once, at creation, and is not shortened when
 * bricks go. Nearly every later operation goes through `Bricks`, which filters that list down to
 * the bricks still standing, while the full list stays as the measure for the remaining share. The
 * preparing steps build on each other: the mass of the chapter replaces that of the group, and
 * joints need contacts which the bricks gather only once the wall is active. The bricks find the
 * wall through their parents and call back into it for dust.
 */
#include "level/wall/AllBrickCtr.h"

#include <algorithm>

#include "app/util/RandomHelper.h"
#include "config/ChapterTables.h"
#include "config/LevelTables.h"
#include "engine/core/Logging.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/WallLayout.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// By then the bricks have felt which others they touch.
constexpr float kJointDelay = 0.2f;
/// Stars fall this far to either side of a wall without markers.
constexpr float kStarSpread = 1.5f;
constexpr int kDustPuffs = 2;

/// Where a good first brick lies: this far right of the leftmost brick, and this far below the top one.
constexpr Vec2 kHintNearest{1.75f, 2}, kHintFarthest{3.5f, 3};

}  // namespace

REGISTER_CLASS(AllBrickCtr);

void AllBrickCtr::Describe(Fields& fields) {
    FIELD(mBlickRemainingPercentage);
    FIELD(mStarTrans);
    FIELD(mEmptyWallOffsetX);
    FIELD(mGuid10102Obj);
    FIELD(mDust);
    FIELD(mEmptyCheckObj);
}

void AllBrickCtr::OnCreate() {
    if (auto* layout = Sibling<WallLayout>()) {
        if (Node* guideBrick = layout->Build()) mGuid10102Obj = guideBrick;
        // The tutorial finds it by this name.
        if (mGuid10102Obj) mGuid10102Obj->SetName("TutorialBrick");
    }
    // This must follow the build above, or the bricks it creates would be missing from the list.
    for (BrickCtr* brick : GetNode().GetAllInChildren<BrickCtr>()) mBrickCtrs.emplace_back(brick);
    if (mBrickCtrs.empty()) LogError("The wall {} has no bricks", GetNode().Name());
    // Starting at the largest float lets the first brick in `ResetMass` set the minimum.
    mSmallMass = std::numeric_limits<float>::max();
}

void AllBrickCtr::RefreshBrick(const std::string& brickGroupID) {
    const auto* group = StaticDataInterface::BrickGroup().GetBrickGroupData(brickGroupID);
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(ActiveLevelController()->mCurChapterID);
    if (!group || !chapter) return;
    for (BrickCtr* brick : Bricks()) {
        // A material of 0 in the group means that it has none of its own, so the chapter's is
        // used.
        brick->RefreshPhysicsMaterial(group->PhysicMaterial != 0 ? group->PhysicMaterial : chapter->PhysicMaterail1);
        brick->ResetRigidMass(group->Mass);
        // The table counts pictures from 1 and the brick from 0.
        brick->RefreshBrickSprite(
            StaticDataInterface::EnemyCompare().GetBrickIconChangeIndex(chapter->Theme, brick->mParentBrickID) - 1);
    }
}

void AllBrickCtr::ResetMass(int chapterID) {
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    if (!chapter) return;
    for (BrickCtr* brick : Bricks()) {
        // The body's weight is worked out from the brick's own mass, so this replaces the group's
        // factor, yet both factors add up for the forces of skills. With a mass of 2 and factors
        // 0.5 and then 0.25, the body ends at 2.5 and forces grow by 1.75.
        brick->ResetRigidMass(chapter->Build1);
        mSmallMass = std::min(mSmallMass, brick->GetMass());
    }
}

Routine AllBrickCtr::ExcuteRigidJoint() {
    co_await WaitSeconds(kJointDelay);
    // The list is made after the wait, so bricks that went in the meantime get no joints.
    for (BrickCtr* brick : Bricks()) brick->SetJoint2D();
}

// Each call makes a new list, so a caller can destroy bricks while it walks through it.
std::vector<BrickCtr*> AllBrickCtr::Bricks() const {
    std::vector<BrickCtr*> bricks;
    bricks.reserve(mBrickCtrs.size());
    for (BrickCtr* brick : mBrickCtrs) {
        if (brick && brick->IsInWall()) bricks.push_back(brick);
    }
    return bricks;
}

// Asked every frame, so it counts without making the list.
float AllBrickCtr::GetSurplusPrefect() const {
    const auto inWall = std::ranges::count_if(mBrickCtrs, [](BrickCtr* brick) { return brick && brick->IsInWall(); });
    return mBrickCtrs.empty() ? 0 : static_cast<float>(inWall) / static_cast<float>(mBrickCtrs.size());
}

// A wall with no bricks left counts as at rest, while a new one does not until its bricks have
// made their first rest check.
bool AllBrickCtr::JudgeIsStatic() const { return std::ranges::all_of(Bricks(), &BrickCtr::IsStatic); }

BrickCtr* AllBrickCtr::GetNailCtr(const BrickCtr& brick) const {
    for (BrickCtr* nail : Bricks()) {
        if (nail->mIsNail && nail->HeldBrick() == &brick && !nail->IsRed() && nail->mClickCount == 0) return nail;
    }
    return nullptr;
}

float AllBrickCtr::GetStarRandomPosX() {
    // The markers count only as a complete pair; otherwise the wall's own position is the centre.
    if (mStarTrans.size() == 2 && mStarTrans[0] && mStarTrans[1])
        return RandomHelper::RandomRange(mStarTrans[0]->XY().x, mStarTrans[1]->XY().x);
    return RandomHelper::RandomRange(GetNode().XY().x + kStarSpread, GetNode().XY().x - kStarSpread);
}

void AllBrickCtr::SetEmptyWallPos(float x) {
    if (!mEmptyCheckObj) return LogError("预制体{}:未进行设置空墙物体", GetNode().Name());
    // Half the width is added because the position is the zone's centre. With x 10, offset 1 and a
    // scale of 4, the centre lands at 13 and the left edge at 11.
    mEmptyCheckObj->SetXY({x + mEmptyWallOffsetX + mEmptyCheckObj->LocalScale().x / 2, mEmptyCheckObj->XY().y});
}

void AllBrickCtr::ShowSpecialBrickDeal() {
    for (BrickCtr* brick : Bricks()) brick->ShowDealSpecialBrick();
}

void AllBrickCtr::RaiseDust(Vec2 position) {
    if (!mDust) return;
    // All bricks share one emitter, so it is moved before each burst.
    mDust->GetNode().SetXY(position);
    mDust->Emit(kDustPuffs);
}

void AllBrickCtr::StartSoftGuid() {
    const LevelController* level = ActiveLevelController();
    const LevelScene* scene = ActiveLevelScene();
    if (!scene || !scene->mSoftGuidObj) return;
    // The saved progress is checked too, so a player who is past chapter 1 gets no hint when
    // replaying the level.
    if (UserModel::Instance().mChapterID > 1 || level->mCurChapterID != 1 || level->mCurLevelID != 0) return;
    const BrickCtr* brick = GetChooseBrickCtr();
    if (!brick) return;
    scene->mSoftGuidObj->SetActive(true);
    scene->mSoftGuidObj->GetOrAdd<UiRect>().SetAnchoredPosition(
        scene->mWorldCanvas->WorldToCanvas(brick->GetNode().XY()));
}

void AllBrickCtr::EndSoftGuid() {
    const LevelScene* scene = ActiveLevelScene();
    if (scene && scene->mSoftGuidObj) scene->mSoftGuidObj->SetActive(false);
}

BrickCtr* AllBrickCtr::GetChooseBrickCtr() const {
    std::vector<BrickCtr*> bricks = Bricks();
    // Red bricks go before the corner is measured, so that one lying apart cannot shift it.
    std::erase_if(bricks, [](const BrickCtr* brick) { return brick->IsRed(); });
    float left = std::numeric_limits<float>::max(), top = -left;
    for (const BrickCtr* brick : bricks) {
        left = std::min(left, brick->GetNode().XY().x);
        top = std::max(top, brick->GetNode().XY().y);
    }
    // With the leftmost brick at x 5 and the top one at y 10, this keeps bricks with x from 6.75
    // to 8.5 and y from 7 to 8.
    std::erase_if(bricks, [&](const BrickCtr* brick) {
        const Vec2 inset(brick->GetNode().XY().x - left, top - brick->GetNode().XY().y);
        return inset.x < kHintNearest.x || inset.x > kHintFarthest.x || inset.y < kHintNearest.y ||
               inset.y > kHintFarthest.y;
    });
    return RandomHelper::RandomItem(bricks);
}

}  // namespace keld
