#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "model/record/BattleRecords.h"

namespace keld {

/// What the scene, the car, the wall and the HUD share while a wall is being pulled at: the tap that waits for the
/// car, the pull and the blast that hold further taps back, the car skill being aimed, and the loads of fallen bricks
/// that wait to become pickups. The level controller owns it, for either mode; the others change it only through
/// these operations, so that each step of a pull has one name.
class PullPhase {
public:
    /// Forgets everything but the aim, for a new scene.
    void Reset();

    // A tap on the battlefield, from the scene to the car.

    /// Records a tap at this point of the screen. The scene checks first that a tap is welcome now.
    void RecordTap(Vec2 screenPoint);
    bool IsPointClick() const { return mIsPointClick; }
    /// The waiting tap, which only one taker gets.
    std::optional<Vec2> TakeTap();
    /// The tutorial points the next tap at its brick.
    void GuideNextTap() { mIsGuid10102 = true; }
    /// Whether this tap goes to the tutorial's brick; only the first one after `GuideNextTap` does.
    bool TakeGuidedTap();

    // The pull itself, and what holds the next one back.

    /// The car has thrown its hook and pulls until `EndPull`.
    void BeginPull() { mIsAddForce = true; }
    void EndPull() { mIsAddForce = false; }
    bool IsAddForce() const { return mIsAddForce; }
    /// Whether enough of the wall stands for another tap; the scene says so once a frame.
    void SetCanPull(bool canPull) { mIsCanPull = canPull; }
    bool IsCanPull() const { return mIsCanPull; }
    /// A hooked brick's own skill is running, and the car waits for it.
    void BeginBlast() { mIsInBoomState = true; }
    void EndBlast() { mIsInBoomState = false; }
    bool IsInBoomState() const { return mIsInBoomState; }

    // A car skill, from its button to its end.

    /// The prop of the car skill about to be fired or aimed.
    void HoldCarSkill(const std::string& propID) { mCurReleaseSkillID = propID; }
    /// The skill has ended, or was never fired.
    void DropCarSkill() { mCurReleaseSkillID.clear(); }
    const std::string& CurReleaseSkillID() const { return mCurReleaseSkillID; }
    bool IsHoldingCarSkill() const { return !mCurReleaseSkillID.empty(); }
    /// The next tap on the battlefield chooses the held skill's target; skill buttons wait meanwhile.
    void BeginAim() { mIsChooseSkillState = true; }
    void EndAim() { mIsChooseSkillState = false; }
    bool IsChooseSkillState() const { return mIsChooseSkillState; }

    // The loads of fallen bricks.

    /// A fallen brick: a prop waits in line, a plain brick adds its worth to the others'.
    void QueueLoad(DropGoodInfo load);
    /// The first prop in line, which leaves it.
    std::optional<DropGoodInfo> TakePropLoad();
    bool HasPropLoads() const { return !mPropPrefabStrQueue.empty(); }
    /// Takes `worth` from the plain bricks when they hold that much.
    bool TakeBrickLoad(float worth);
    float BrickLoad() const { return mBrickPrefabStr.bulletCount; }
    /// What has not become a pickup yet is lost.
    void DiscardLoads();

private:
    bool mIsPointClick = false;
    Vec2 mInputMousePos;
    bool mIsGuid10102 = false;

    bool mIsAddForce = false;
    bool mIsCanPull = true;
    bool mIsInBoomState = false;

    std::string mCurReleaseSkillID;
    bool mIsChooseSkillState = false;

    DropGoodInfo mBrickPrefabStr;
    std::deque<DropGoodInfo> mPropPrefabStrQueue;
};

}  // namespace keld
