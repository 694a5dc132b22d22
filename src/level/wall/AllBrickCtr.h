#pragma once

#include "level/wall/BrickCtr.h"

namespace keld {

class ParticleEmitter;

/// A wall: it prepares its bricks for the chapter, puts props on them, and tells how much of it stands and whether it
/// is at rest. Its bricks are its children; a `WallLayout` beside it builds them when it is first active.
class AllBrickCtr : public IBrickWall {
public:
    // Readying a new wall, in this order.

    /// Gives the bricks the material of the wall group or the chapter, and the theme's pictures.
    void RefreshBrick(const std::string& brickGroupID);
    /// Lets some bricks roll for a random prop.
    void RandomSpecialBrick(const std::string& brickGroupID);
    /// Places the props of the run's upgrades.
    void RandomBrick();
    void ResetMass(int chapterID);
    /// Ties neighbouring bricks together, a moment later. The wall must be active.
    Routine ExcuteRigidJoint();

    // The wall in play.

    /// The share of its bricks that is still in the wall; 0 for a wall that never had any.
    float GetSurplusPrefect() const;
    /// Every brick is at rest.
    bool JudgeIsStatic() const;
    /// The bricks that are still there, in the order of the layout.
    std::vector<BrickCtr*> Bricks() const;
    /// A nail that holds this brick and has never been hooked, or null.
    BrickCtr* GetNailCtr(const BrickCtr& brick) const;
    Node* GetGuidBrickObj() const { return mGuid10102Obj; }
    float GetStarRandomPosX() override;

    /// Puts the zone that catches stray bricks to the right of this x.
    void SetEmptyWallPos(float x);
    /// The level starts: fires the props that act then.
    void ShowSpecialBrickDeal();
    void RaiseDust(Vec2 position);

    /// Shows the hint hand over a good first brick, in a new player's first level.
    void StartSoftGuid();
    void EndSoftGuid();
    BrickCtr* GetChooseBrickCtr() const;

    // Props (WallProps.cpp).

    void RandomBrickCount(int count, const std::string& propId) override;
    BrickCtr* GetRandomNoPropBrickCtr() override;
    BrickCtr* GetRandomBrickPropCtr() override;
    /// The bricks that carry this prop now, and the upgrade props of this id that were ever placed.
    int GetCurSkillBrickCount(const std::string& propId) const;
    int GetAllSkillBrickCount(const std::string& propId) const { return mBrickSkillCountDic.Get(propId); }
    int GetMaxSkillBrickCount() const { return mSkillBrickCount; }
    /// A wall gives out each random prop once.
    void AddRandomPropId(const std::string& propId) { mRandomPropIds.push_back(propId); }
    bool IsRandomPropId(const std::string& propId) const;

    void Describe(Fields& fields) override;

    /// The remaining share at or below which the wall counts as pulled down.
    float mBlickRemainingPercentage = 0.5f;

private:
    void OnCreate() override;

    /// Two markers between which stars fall.
    std::vector<Ref<Node>> mStarTrans;
    float mEmptyWallOffsetX = 0;
    Ref<Node> mGuid10102Obj;
    Ref<ParticleEmitter> mDust;
    /// The zone for stray bricks. It waits far off until the scene knows where the screen ends.
    Ref<Node> mEmptyCheckObj;

    /// Every brick that the wall started with.
    std::vector<Ref<BrickCtr>> mBrickCtrs;
    std::vector<std::string> mRandomPropIds;
    std::vector<Ref<BrickCtr>> mHavePropIdBrickCtrList;
    int mSkillBrickCount = 0;
    OrderedMap<std::string, int> mBrickSkillCountDic;
};

}  // namespace keld
