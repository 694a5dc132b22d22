#pragma once

#include "battle/level/WallInterfaces.h"
#include "engine/core/Value.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Picture.h"

namespace keld {

class AllBrickCtr;
class FixedJoint2D;
class LevelScene;
class SpriteRenderer;

/// One block of the wall. It notices by itself when it rests, when it has been knocked out and when it lies beyond the
/// drop line, and then hands its load to the level.
class BrickCtr : public IBrick, public ContactListener {
public:
    static constexpr const char* kTag = "Brick";
    static constexpr const char* kSpecialTag = "SpecialBrick";
    static constexpr const char* kNailLayer = "Nail";

    /// Whether the node is tagged as a brick or as a brick's special icon.
    static bool IsBrickPart(const Node& node) { return node.Tag() == kTag || node.Tag() == kSpecialTag; }

    bool IsProp() const { return !mPropID.empty(); }
    bool IsStatic() const { return mIsStatic; }
    bool IsRed() const { return mIsRed; }
    /// It carries a charge that goes off when it is hooked.
    bool IsClickStaticBrick() const { return mIsClickStaticBrick; }
    /// Active, and neither collected nor blown up.
    bool IsInWall() const { return GetNode().IsActiveSelf() && !GetNode().IsDestroying(); }
    /// Whether an upgrade's prop may be put on it.
    bool TakesUpgradeProp() const;

    /// Hands the brick's load to the level and destroys it. Only the first call counts.
    void Collect();
    /// The same after a second or two, for which a plain brick turns red.
    void CollectSoon();
    void SetRedColor();
    void HideSpriteRender();

    // The body (BrickCtr.cpp).

    /// Ties the brick to those that it has touched above it and to its left.
    void SetJoint2D();
    /// The body weighs the brick's own mass times 1 + `factor`; forces of skills grow by the sum of all factors.
    void ResetRigidMass(float factor);
    float GetMass() const;
    void RefreshPhysicsMaterial(int index);
    void SetPhysicsMaterial(const std::string& name) override;
    void ChangeLayer(const std::string& layer) override;
    void AddBoomForce(float force, Vec2 direction) override;
    void AddTempForce(Node* target, float force) override;
    void RemoveTempForce() { mIsAddTempForce = false; }
    void ChangeRigidBodyType(BodyType type);
    void ClearFixedJoint();
    /// For a nail, the brick that it holds; else null.
    BrickCtr* HeldBrick() const;

    // Props and looks (BrickProps.cpp).

    /// Rolls for one of the chapter's props that the wall has not given out yet; it appears a second later.
    void GenerateProp();
    void SetPropID(const std::string& propId, bool isSpecial) override;
    /// Sets off a hooked charge; `onBlast` runs when its skill reports.
    void StartSpecialDeal(std::function<void()> onBlast);
    /// The two reports of a charge's skill: it has gone off, and it is over.
    void MastCallBack1();
    void MastCallBack2();
    /// Fires a prop that acts when the level starts.
    void ShowDealSpecialBrick();
    void DestorySpecialBrickIcon() override;
    /// Shows this picture of the brick's kind, from 0.
    void RefreshBrickSprite(int index);
    void SetIceSpriteRender() override;

    void Describe(Fields& fields) override;

    /// The brick's kind in the Brick table.
    std::string mParentBrickID;
    /// A prop that the brick gets by itself.
    std::string mTargetPropID;
    bool mIsChangeSpecialBrick = false;
    bool mIsNail = false;
    float mMass = 1;
    /// Its worth when collected.
    float mBulletCount = 1;
    /// How often the car has hooked this nail.
    int mClickCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(Collider2D& other) override;

    void CheckRest();
    void CheckNail();
    void PullToTarget();
    void StartDrop();
    /// In the active level's scene; 0 without one.
    float DistancePastDropLine(const LevelScene* scene) const;
    /// Over the pit a slab falls apart; in one piece it would bridge it.
    void BreakJoints();
    void AnnounceCharge();
    /// Starts the skill of the brick's prop; false when it has none.
    bool RunPropSkill(Bag parameters);

    bool mIsSignRandomProp = false;
    /// How far the brick must sink to count as knocked out.
    float mCheckPosY = 3;
    /// Added to 1 as factors on the strength of its joints.
    float mHorizontalForce = 0, mVerticalForce = 0;
    Ref<SpriteRenderer> mSpriteRender, mSpecialBrickSpriteRender;
    Picture mIceBrickIcon;

    Ref<AllBrickCtr> mWall;
    Ref<RigidBody2D> mRigidBody2D;
    /// The bricks that it has touched, until the joints are made.
    std::vector<Ref<RigidBody2D>> mCollisionStay2DObjs;
    bool mIsJointed = false;
    Vec3 mOldPos;
    /// The height at which it was built in.
    float OldPosY = 0;
    /// Before the last step, and so before what it has just hit stopped it.
    float mLastSpeed = 0;
    bool mIsStatic = false;
    bool mIsRed = false;
    /// It is dropping, and a timer will collect it.
    bool mIsExcuteRed = false;
    /// The layer that a skill has knocked it into.
    std::string mLayer;
    float mForceAddPct = 0;
    float mAddTempForceValue = 0;
    Ref<Node> mTargetObj;

    /// What `HeldBrick` found last: the nail's joint, and the brick on the body that it holds.
    mutable Ref<FixedJoint2D> mNailJoint;
    struct HeldByNail {
        ObjectId body;
        Ref<BrickCtr> brick;
    };
    mutable HeldByNail mHeld;

    std::string mOrigonBrickSpriteName;
    bool mIsClickStaticBrick = false;
    /// Its charge's skill is running.
    bool mIsDoSpecialDeal = false;
    std::function<void()> mSpecialCallback;
};

}  // namespace keld
