#pragma once

#include "engine/assets/Template.h"

namespace keld {

class Graphic;
class Label;

/// One level on the wave strip: its number once it is cleared, else what it holds.
class ProcessItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int index, int curLevel, const std::string& enemyGroupID);

private:
    void SetLight();

    Ref<Graphic> mBgImg, mContentImg;
    Ref<Label> mCountText;
};

/// The row of a chapter's levels, five in view, with a light on the current one. The light walks to the middle, the
/// row then scrolls beneath it, and for the last levels it walks on.
class WaveStrip : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds a node for each enemy group.
    void GenerateProcessItems(const std::vector<std::string>& enemyGroupIDs, int curLevel);
    /// Repaints the nodes and starts the move to `curLevel`, which is the next one.
    void Advance(int curLevel);
    void UpdateBattleMsgPaint(float dt);

private:
    void RefreshChapterProcess();
    /// How far the row is scrolled to the left on the current level.
    float ScrollOfLevel() const;
    void Place();

    Template mProcessItemPrefab;
    Ref<Node> mProcessParent;
    /// Where the first node stands before any scrolling.
    Ref<Node> mProcessStartTran;
    Ref<Node> mPrecessLightTran;
    /// The line from the first node in view to the last, filled up to the light.
    Ref<Graphic> mDoneImg;
    /// In screen units, and screen units a second.
    float mProcessInterval = 96;
    float mPrecessLightMoveSpeed = 192;

    std::vector<std::string> mEnemyGroupIDs;
    std::vector<Ref<ProcessItem>> mProcessItemList;
    int mLevel = 0;
    /// The scroll and the light's distance from the start as they are shown now.
    float mProcessItemsMoveLength = 0;
    float mLightOffset = 0;
    bool mIsLevelIDChange = false;
};

}  // namespace keld
