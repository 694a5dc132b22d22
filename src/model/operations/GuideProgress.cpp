/*
 * Writes the running tutorial step and the finished tutorial groups into the player's record, each
 * time before `Done` gives the caller its answer.
 */
#include "model/operations/GuideProgress.h"

#include "model/operations/Steps.h"
#include "model/record/UserModel.h"

namespace keld::ApiHelper {

void RefreshGuide(int groupID, int guideIndx, const ResultCallback& callBack) {
    UserModel::Instance().UpdateGuide(groupID, guideIndx);
    Done(callBack);
}

void AddFinishedGuideGroupID(int groupId, const ResultCallback& callBack) {
    UserModel::Instance().AddFinishedGuideGroupID(groupId);
    Done(callBack);
}

}  // namespace keld::ApiHelper
