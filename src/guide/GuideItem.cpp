/*
 * Links a tutorial step to its table row and to the nodes it names. Neither is cached: each call
 * looks them up again, so a node made or removed while the scene runs is noticed.
 */
#include "guide/GuideItem.h"

#include "config/GeneralTables.h"
#include "engine/scene/World.h"

namespace keld {

// Callers must rule out null before they read the row; GuideManager does so in CheckGuide and
// AddGuide, ahead of ExecGuid.
const Static_Guide_t* GuideItem::Row() const { return StaticDataInterface::Guide().GetGuideData(mGuideID); }

void GuideItem::Describe(Fields& fields) {
    FIELD(mGuideID), FIELD(mGuideGroupID), FIELD(mGuideInx);
    FIELD(mTriggerCommand), FIELD(mFinishedCommand), FIELD(mWaitFor), FIELD(mDelayTime), FIELD(mMaskTouchDelayTime);
    FIELD(mGuideType), FIELD(mGuideShape), FIELD(mGuideTipsPosition), FIELD(mIsMaskBlack);
    FIELD(mIsShowHand), FIELD(mHandAngle);
    FIELD(mClickImage), FIELD(mIsTempArea), FIELD(mSceneFixSpriteRenderer), FIELD(mEnablePass);
    FIELD(mClickGuideContineType), FIELD(mDrawStart), FIELD(mDrawEnd), FIELD(mIsNotCheckDrawLen);
    FIELD(mOnGuideStart), FIELD(mOnGuideEnd);
}

void UnforceGuideItem::Describe(Fields& fields) {
    FIELD(mRequireGuideGroupID), FIELD(mRequireStageMin), FIELD(mRequireStageMax), FIELD(mPositionObj);
}

Node* FindGuideNode(const std::string& path) {
    Node* node = path.empty() ? nullptr : World::Find(path);
    // A node that is hidden or being destroyed counts as missing, so a waiting step keeps waiting
    // for it.
    return node && node->IsActive() && !node->IsDestroying() ? node : nullptr;
}

}  // namespace keld
