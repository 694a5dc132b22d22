/*
 * Both triggers end in `BrickCtr::Collect`, one directly and one through the brick's own timer,
 * while the third component only compares its position with the camera's.
 */
#include "level/wall/BrickDropCheck.h"

#include "battle/level/ActiveLevel.h"
#include "engine/core/Logging.h"
#include "engine/render/Camera.h"
#include "level/wall/BrickCtr.h"

namespace keld {

REGISTER_CLASS(BrickDropCheck);
REGISTER_CLASS(EmptyTigggerCollider);
REGISTER_CLASS(BrickDropCheck2);

void BrickDropCheck::OnTriggerEnter(Collider2D& other) {
    if (other.GetNode().Tag() != BrickCtr::kTag) return;
    if (auto* brick = other.GetNode().GetInParents<BrickCtr>()) return brick->Collect();
    LogError("{} is tagged as a brick but is none", other.GetNode().Path());
}

void EmptyTigggerCollider::OnTriggerEnter(Collider2D& other) {
    BrickCtr* brick = BrickCtr::IsBrickPart(other.GetNode()) ? other.GetNode().GetInParents<BrickCtr>() : nullptr;
    // A red brick is already on its way out and needs no second timer. Bricks with props stay
    // uncoloured and may start another, but `Collect` ignores repeats.
    if (brick && !brick->IsRed()) brick->CollectSoon();
}

void BrickDropCheck2::OnFixedUpdate() {
    constexpr float kLeftBehind = 12;
    const BattleController* level = ActiveController();
    if (!Camera::Main() || (level && level->mBattleState == BattleState::Battle)) return;
    // With the camera at x 30, a node at 17 is switched off and one at 18 stays.
    if (Camera::Main()->GetNode().XY().x - GetNode().XY().x > kLeftBehind) GetNode().SetActive(false);
}

}  // namespace keld
