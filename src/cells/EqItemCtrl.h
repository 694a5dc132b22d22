#pragma once

#include <cstdint>
#include <string>

#include "app/core/MessageManager.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "model/record/EquipInfo.h"

namespace keld {

class Image;
class Label;

/// The one cell of all equipment screens: frame, icon, forging badge, top-entry mark and level or count. It shows an
/// owned piece in a bag or merge grid, the piece in a detail's header (which ignores taps), or a piece that may not be
/// owned, such as a preview or a shop's goods. A tap opens the piece's detail, or in merge-pick mode picks it.
class EqItemCtrl : public Component, public IMessageHandler {
public:
    /// The masks of the merge grid.
    enum Masks { kNoMask = 0, kDimmed = 1, kPicked = 2 };

    /// An owned piece in a grid; `animationIndex` -1 shows it at once, else it pops in after the ones before it.
    void Init(int64_t uid, bool isOnWar, int animationIndex);
    /// A piece that may not be owned. The cell keeps the record and shows it as it is.
    void Init(const EquipRef& equipInfo);
    /// The header of a detail: shown without marks, and deaf to taps.
    void InitInfo(int64_t uid);

    void FreshOnWar(bool isOnWar);
    void FreshLock(bool isLock);
    void FreshRed();
    void FreshMasks(int mask);
    void SetOnEnhance() { mIsOnEnhance = true; }

    bool IsOnInfo() const { return mIsOnInfo; }
    void SetIsOnInfo(bool isOnInfo) { mIsOnInfo = isOnInfo; }
    int64_t Uid() const { return mUid; }

    void OnButtonClick();

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    /// Draws what every mode shows of a piece; false when its row is missing.
    bool ShowPiece(const EquipInfo& piece);
    void ShowCountOrLevel(int count);
    void PopIn(int animationIndex);

    Ref<Image> mQualityImg, mEqIcon;
    Ref<Label> mLvText, mForgingLvText, mCountTxt;
    Ref<Node> mForgingLv, mOnWar, mMask, mMark, mLock, mLockMask, mRed, mSSSSignObj;

    bool mIsLock = false;
    int64_t mUid = kNoEquipUid;
    std::string mQuality, mId;
    bool mIsOnInfo = false;
    bool mIsOnEnhance = false;
    /// The piece of display mode, which need not be in the record.
    EquipRef mSpecialEquipInfoEnter;
    Sequence mPopIn;
};

}  // namespace keld
