/*
 * Draws the row of levels and animates it. GenerateProcessItems comes first: it makes the nodes
 * and sets the scroll and the light without motion. Advance then raises mIsLevelIDChange, and
 * UpdateBattleMsgPaint moves both values towards their targets until they are reached. Place turns
 * the two values into node positions and the fill of the line.
 */
#include "level/hud/WaveStrip.h"

#include "app/util/ViewHelper.h"
#include "config/ChapterTables.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

constexpr int kNodesInView = 5;
constexpr int kFightWaveType = 1;
constexpr const char* kClearedBack = "Scene/BattleScene/Res/img_yxz_gjd.png";
constexpr const char* kComingBack = "Scene/BattleScene/Res/img_yxz_gjd2.png";
constexpr const char* kFightSign = "Scene/BattleScene/Res/img_yxz_gjd3.png";
constexpr const char* kStationSign = "Scene/BattleScene/Res/img_yxz_gjd6.png";

void SetLocalX(Node& node, float x) { node.SetLocalXY({x, node.LocalPosition().y}); }

}  // namespace

REGISTER_CLASS(ProcessItem);
REGISTER_CLASS(WaveStrip);

void ProcessItem::Describe(Fields& fields) {
    FIELD(mBgImg);
    FIELD(mContentImg);
    FIELD(mCountText);
}

void ProcessItem::Init(int index, int curLevel, const std::string& enemyGroupID) {
    const auto rows = StaticDataInterface::EnemyGroup().GetEnemyGroup_Ts(enemyGroupID);
    // A group without rows leaves the node looking as it did.
    if (rows.empty()) return;
    // With curLevel 2, the nodes 0 and 1 are cleared and show "1" and "2"; node 2 is the current
    // one and still shows its sign.
    const bool isCleared = index < curLevel;
    mCountText->SetText(std::to_string(index + 1));
    mCountText->GetNode().SetActive(isCleared);
    mContentImg->GetNode().SetActive(!isCleared);
    if (isCleared) return SetLight();
    ViewHelper::UpdateSprite(kComingBack, mBgImg);
    ViewHelper::UpdateSprite(rows.front()->WaveType == kFightWaveType ? kFightSign : kStationSign, mContentImg);
}

void ProcessItem::SetLight() { ViewHelper::UpdateSprite(kClearedBack, mBgImg); }

void WaveStrip::Describe(Fields& fields) {
    FIELD(mProcessItemPrefab);
    FIELD(mProcessParent);
    FIELD(mProcessStartTran);
    FIELD(mPrecessLightTran);
    FIELD(mDoneImg);
    FIELD(mProcessInterval);
    FIELD(mPrecessLightMoveSpeed);
}

void WaveStrip::GenerateProcessItems(const std::vector<std::string>& enemyGroupIDs, int curLevel) {
    mEnemyGroupIDs = enemyGroupIDs;
    mLevel = curLevel;
    for (size_t i = 0; i < enemyGroupIDs.size(); ++i) {
        if (Node* node = mProcessItemPrefab.Instantiate(mProcessParent)) {
            mProcessItemList.emplace_back(node->Get<ProcessItem>());
        }
    }
    RefreshChapterProcess();
    mProcessItemsMoveLength = ScrollOfLevel();
    mLightOffset = static_cast<float>(mLevel) * mProcessInterval - mProcessItemsMoveLength;
    Place();
}

void WaveStrip::Advance(int curLevel) {
    mLevel = curLevel;
    mIsLevelIDChange = true;
    RefreshChapterProcess();
}

void WaveStrip::RefreshChapterProcess() {
    for (size_t i = 0; i < mProcessItemList.size(); ++i) {
        mProcessItemList[i]->Init(static_cast<int>(i), mLevel, mEnemyGroupIDs[i]);
    }
}

float WaveStrip::ScrollOfLevel() const {
    const int hiddenNodes = std::max(static_cast<int>(mProcessItemList.size()) - kNodesInView, 0);
    // For 10 nodes at an interval of 96: level 1 gives 0, level 4 gives 2 * 96 = 192, and level 9
    // is held at 5 * 96 = 480, so that the row's end stays at the edge of the view.
    return static_cast<float>(Clamp(mLevel - kNodesInView / 2, 0, hiddenNodes)) * mProcessInterval;
}

void WaveStrip::UpdateBattleMsgPaint(float dt) {
    if (!mIsLevelIDChange) return;
    const float scroll = ScrollOfLevel();
    // The light is measured in the view, not along the row. In the example above, level 4 puts it
    // at 384 - 192 = 192, the middle, and level 9 at 864 - 480 = 384, the last place.
    const float light = static_cast<float>(mLevel) * mProcessInterval - scroll;
    const float step = mPrecessLightMoveSpeed * dt;
    mProcessItemsMoveLength = MoveTowards(mProcessItemsMoveLength, scroll, step);
    mLightOffset = MoveTowards(mLightOffset, light, step);
    // Comparing floats exactly works because MoveTowards ends on the target itself.
    mIsLevelIDChange = mProcessItemsMoveLength != scroll || mLightOffset != light;
    Place();
}

void WaveStrip::Place() {
    const float start = mProcessStartTran->LocalPosition().x;
    for (size_t i = 0; i < mProcessItemList.size(); ++i) {
        const float offset = static_cast<float>(i) * mProcessInterval - mProcessItemsMoveLength;
        SetLocalX(mProcessItemList[i]->GetNode(), start + offset);
    }
    SetLocalX(*mPrecessLightTran, start + mLightOffset);
    // Five nodes span four intervals, 384 units by default, so a light at 192 fills half the line.
    mDoneImg->SetFillAmount(mLightOffset / (mProcessInterval * (kNodesInView - 1)));
}

}  // namespace keld
