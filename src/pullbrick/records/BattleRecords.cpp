/*
 * Registers the unit canvas with its described fields, and places sea-scene objects along x.
 */
#include "pullbrick/records/BattleRecords.h"

#include "engine/animation/RigView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(UnitCanvasComponent);

void SeaSceneObject::Update(float offset) const {
    // The offset is not accumulated: place 100 with offset 20 gives x 120 on every call.
    if (mObj) mObj->SetLocalPosition({mRelativePosition + offset, 0, 0});
}

void UnitCanvasComponent::Describe(Fields& fields) {
    FIELD(mSkillEffectObject), FIELD(mCanvasGroupStatusObject), FIELD(mSkeletonGraphicExpressionList);
    FIELD(mMsgObject), FIELD(mTextMsg);
}

}  // namespace keld
