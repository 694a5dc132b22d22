#pragma once

#include "level/dialogs/BattleShopGoodItem.h"
#include "level/dialogs/LevelDialog.h"

namespace keld {

/// One upgrade that the run has taken, and how many times.
class ChooseSkillItem : public Component {
public:
    void Init(const Static_Intensify_t& upgrade, int count);
    void Describe(Fields& fields) override;

private:
    Ref<Image> mIcon, mQualityIcon;
    Ref<Label> mRichTxt;
};

/// The level shop, where score buys upgrades. "callBack" takes each one; "closeCallBack" lets the level go on, unless
/// "IsGM" is set.
class BattleShopDialog : public LevelDialog {
public:
    const std::vector<Ref<BattleShopGoodItem>>& Cards() const { return mChooseHelpItems; }
    int RefreshCost() const;
    /// The tutorial's "Guide10105" replaces the offer by its own.
    void StartGuidEvent(const std::string& guideID);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void DrawOffer(const std::vector<std::string>& offer);
    std::vector<std::string> ShownIDs() const;
    /// The re-draw button says that nothing else can be drawn.
    void ShowNothingNew();
    void RefreshHaveChoosed();
    /// Shows the score, and what it buys.
    void ShowScore();
    void PopScore();
    void PlayGetScoreAnim();

    void ClickCallBack(const std::string& intensifyID);
    void ScoreAdCallBack();
    void RefreshBtnCLick();
    void CloseBtn();
    void GMAddScore();

    std::vector<Ref<BattleShopGoodItem>> mChooseHelpItems;
    Ref<LineLayout> mLayout;
    Ref<Label> mRefreshScoreTxt, mMyHaveScoreTxt;
    /// The re-draw button's label and its price.
    Ref<Label> mRefreshLabel;
    Ref<Node> mRefreshPrice;
    Ref<CanvasGroup> mScoreBgCanvasGroup;
    Ref<Node> mSelectSignObj;
    /// The note that the shelf is empty, which the row of taken upgrades replaces.
    Ref<Node> mEmptyShelfNote;
    std::vector<Ref<ChooseSkillItem>> mChooseSkillItems;
    /// A hidden coin, whose copies fly to the end marker.
    Ref<Node> mScoreFlyObj, mScoreFlyEndTran;

    /// The number of the next re-draw.
    int mRefreshCount = 1;
    bool mIsDrawnOut = false;
};

}  // namespace keld
