#pragma once

#include "level/dialogs/LevelDialog.h"

namespace keld {

class CanvasGroup;
class Label;

/// Offers score, or a chain with extra force, for an ad. It grants them itself; its opener counts the views.
///
/// Parameters: "adType" (a `Kind`), "scoreCallBack" or "pullCallBack", and "closeCallBack".
class InBattleAdDialog : public LevelDialog {
public:
    enum class Kind { Points = 1, MorePulls };
    static constexpr BagKey<Kind> kAdType{"adType"};

    /// Whether the running level still gives score for an ad.
    static bool OffersPoints();
    static void OpenForPoints(std::function<void()> scoreCallBack);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    const char* AdPosition() const;
    void AdBtnClick();
    void Grant();
    /// Holding the peek button shows the field behind the dialog.
    void FadeTo(float alpha) const;

    Ref<Label> mTitleTxt, mPropCountTxt, mDesTxt, mAdCount;
    Ref<Image> mPropIcon;
    Ref<Node> mLookBtnObj;
    std::vector<Ref<CanvasGroup>> mCanvasGroups;
    AdButtonLook mAdButton;
    /// One for each kind.
    std::vector<Picture> mPropSprites;
    std::vector<std::string> mTitleStrs, mDesStrs;

    Kind mAdType = Kind::Points;
    int mCurAdCount = 0;
    int mMaxAdCount = 0;
};

}  // namespace keld
