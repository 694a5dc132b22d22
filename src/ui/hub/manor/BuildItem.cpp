/*
 * Draws one manor building from the config row of its level and replays its rebuild when that
 * level changes. Refresh records the drawn level in mOldLevel. The message handler compares that
 * with the record's level, starts the effect and leaves the new picture, and with it mOldLevel, to
 * a delayed Refresh.
 */
#include "ui/hub/manor/BuildItem.h"

#include "app/core/ConstantRoutes.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/ManorTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"
#include "engine/ui/Image.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

constexpr const char* kPictures = "Dialog/ManorDialog/Res/";
constexpr float kEffectScale = 2;
/// When the new picture comes out from under the scaffolding.
constexpr float kSwapSeconds = 2.6f;
constexpr const char* kBuildClip = "jianzao";
constexpr const char* kFinishClip = "wancheng";

}  // namespace

void BuildItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mManorBuildType), FIELD(mBuildImg), FIELD(mBuildSkeletonG);
}

void BuildItem::OnStart() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_BUILD_UP, this);
    Refresh();
}

void BuildItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// A building without an entry in the record counts as level 1.
int BuildItem::Level() const {
    const ManorBuildInfo* info =
        UserModel::Instance().mManorBuildInfoDic.Find(static_cast<ManorBuildType>(mManorBuildType));
    return info ? info->level : 1;
}

void BuildItem::Refresh() {
    const int level = Level();
    mOldLevel = level;
    const auto& builds = StaticDataInterface::ManorBuild();
    const auto* row = builds.GetDataByBuildIDAndLv(mManorBuildType, level);
    // A level without a row of its own is drawn with the building's last row.
    if (!row) row = builds.GetDataByBuildIDAndLastLv(mManorBuildType);
    if (!row) return ReportMissingRow("ManorBuild", std::to_string(mManorBuildType));
    ViewHelper::UpdateSprite(kPictures + row->Icon + ".png", mBuildImg.Get());
}

void BuildItem::MessageCallbackHandler(const std::string& route, const Value&) {
    // The payload is ignored, so a building learns whether it is meant only by comparing its level
    // with the one last drawn.
    if (route != Constant::MSG_NOTIFY_BUILD_UP || Level() == mOldLevel) return;
    PlayBuildUp();
    StartSchedulerOnce([this] { Refresh(); }, kSwapSeconds);
}

void BuildItem::PlayBuildUp() {
    Node* effect = mBuildSkeletonG.Instantiate(&GetNode());
    Rig* rig = effect ? effect->Get<Rig>() : nullptr;
    if (!rig) {
        if (effect) effect->Destroy();
        return LogError("The build effect of building {} has no rig", mManorBuildType);
    }
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalScale(kEffectScale);
    effect->SetActive(true);
    // The effect may be gone before the second clip ends, so the callback holds a Ref and tests it
    // first.
    const Ref<Node> shown = effect;
    rig->Play(kBuildClip, false);
    rig->Queue(kFinishClip, false, [shown] {
        if (!shown) return;
        shown->SetActive(false);
        shown->Destroy();
    });
}

REGISTER_CLASS(BuildItem);

}  // namespace keld
