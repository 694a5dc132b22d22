#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

/// The shape against which distances to an object are measured.
struct BattleBodyComponent {
    const BattleBaseObjectData* mOwner = nullptr;
    BattleBodyType mBattleBodyType = BattleBodyType::Point;
    float mRange = 0;
    float mWidth = 0;
    float mHeight = 0;

    Vec2 GetCenterPos() const;
    /// The distance from a point body at `point`.
    float DistanceTo(Vec2 point) const;
};

/// Between two points, or from a point to the edge of a rectangle (-10 inside it). Any other pair measures 0.
float GetDisByBodyComponent(const BattleBodyComponent& a, const BattleBodyComponent& b);

/// The logic half of a unit, bullet or effect. The controller advances it; its view half then shows it.
/// Always make one with `std::make_shared`.
class BattleBaseObjectData : public std::enable_shared_from_this<BattleBaseObjectData> {
public:
    BattleBaseObjectData() { mBattleBodyComponent.mOwner = this; }
    BattleBaseObjectData(const BattleBaseObjectData&) = delete;
    BattleBaseObjectData& operator=(const BattleBaseObjectData&) = delete;
    virtual ~BattleBaseObjectData() = default;

    /// An override calls this first and then sets `mBaseType`.
    virtual void Init() { mPos = {}; }
    virtual void BattleUpdate(float /*dt*/) {}
    /// The controller has dropped the object. It stays readable, but lets go of whatever may point back at it.
    virtual void OnRemoved() {}
    /// Keeps a unit inside the battlefield; other objects go where they like.
    virtual void CheckPosBoundary() {}
    virtual float GetMoveSpeed() const { return 0.3f; }
    /// How fast a line attack travels, as the scene's battle settings say.
    float GetLineMoveSpeed() const;
    void EnterStaticState() { mIsStatic = true; }
    void CancelStaticState() { mIsStatic = false; }

    /// Takes both halves off the field at the end of their passes.
    void End();

    void SetPos(Vec3 pos);
    void SetPosWithOutZ(Vec2 pos);
    void ChangePosWithOutZ(Vec2 offset);
    void SetPosZ(float z) { mPos.z = z; }
    void ChangePosZ(float dz) { mPos.z += dz; }
    /// Faces left from 90 to 270 degrees, else right.
    void ChangeDirectionByAngle(float angle);
    /// The centre of the body.
    Vec3 BodyPos() const { return mPos + mBodyPos; }
    bool IsUnit() const { return mBaseType == BattleBaseObjectType::UNIT; }

    /// z is the draw depth, which the controller sets every frame.
    Vec3 mPos;
    /// From `mPos` to the body's centre; a unit's view sets it from its template.
    Vec3 mBodyPos;
    BattleBodyComponent mBattleBodyComponent;
    BattleBaseObjectType mBaseType{};
    BattleObjectCampType mCampType{};
    BattleObjectDirectionType mCurDirection = BattleObjectDirectionType::LEFT;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    float mAdditionalPosZ = 0;
    int mUniqueKey = 1;
    /// The view half; null before it is made and after the scene has released it.
    ViewPtr View() const { return mView.lock(); }
    /// For the view, as it binds itself to this object and as it is released.
    void BindView(const ViewPtr& view) { mView = view; }
    void ReleaseView(const BattleBaseObjectUnit& view) {
        if (View().get() == &view) mView.reset();
    }

    bool mIsActive = true;
    bool mIsHide = false;
    bool mIsInvincible = false;
    bool mIsStatic = false;
    /// Off while the scene moves the hero's node itself.
    bool mIsEnableUpdatePos = true;
    /// A bullet that seeks the most hit points is on its way to this unit.
    bool mLineChooseState = false;

private:
    std::weak_ptr<BattleBaseObjectUnit> mView;
};

inline Vec2 BattleBodyComponent::GetCenterPos() const { return mOwner->BodyPos().XY(); }

}  // namespace keld
