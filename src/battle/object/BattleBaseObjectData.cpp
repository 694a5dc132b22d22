/*
 * Measures distances between bodies and carries out an object's moves, turns and exit from the
 * field. The planar setters end in `SetPos`, so `CheckPosBoundary` sees each new position and may
 * correct it.
 */
#include "battle/object/BattleBaseObjectData.h"

#include "battle/records/BattleConfigData.h"
#include "battle/view/BattleBaseObjectUnit.h"

namespace keld {
namespace {

/// Nearer than any point outside.
constexpr float kInsideDistance = -10;

}  // namespace

float BattleBodyComponent::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - GetCenterPos();
    if (mBattleBodyType == BattleBodyType::Point) return offset.Length();
    if (mBattleBodyType != BattleBodyType::Rectangle) return 0;
    const Vec2 gap{std::abs(offset.x) - mWidth / 2, std::abs(offset.y) - mHeight / 2};
    // On the edge itself a gap is 0, which falls through and measures 0.
    if (gap.x < 0 && gap.y < 0) return kInsideDistance;
    // For a rectangle 4 wide and 2 high, an offset of (5, 5) leaves gaps of 3 and 4, so the
    // distance is 5.
    return Vec2(std::max(gap.x, 0.0f), std::max(gap.y, 0.0f)).Length();
}

float GetDisByBodyComponent(const BattleBodyComponent& a, const BattleBodyComponent& b) {
    if (a.mBattleBodyType == BattleBodyType::Point) return b.DistanceTo(a.GetCenterPos());
    if (b.mBattleBodyType == BattleBodyType::Point) return a.DistanceTo(b.GetCenterPos());
    return 0;
}

float BattleBaseObjectData::GetLineMoveSpeed() const { return LineAttackMoveSpeed(); }

void BattleBaseObjectData::End() {
    mIsActive = false;
    if (const ViewPtr view = View()) view->mNeedDestroy = true;
}

void BattleBaseObjectData::SetPos(Vec3 pos) {
    mPos = pos;
    CheckPosBoundary();
}

void BattleBaseObjectData::SetPosWithOutZ(Vec2 pos) { SetPos({pos, mPos.z}); }

void BattleBaseObjectData::ChangePosWithOutZ(Vec2 offset) { SetPosWithOutZ(mPos.XY() + offset); }

void BattleBaseObjectData::ChangeDirectionByAngle(float angle) {
    // The angle is not wrapped, so bring it into 0 to 360 first.
    mCurDirection = angle >= 90 && angle <= 270 ? BattleObjectDirectionType::LEFT : BattleObjectDirectionType::RIGHT;
}

}  // namespace keld
