/*
 * Opens for one talent, named by the pointId that TreePoint's ButtonDown passes, and draws it
 * through a preview TreePoint of its own. OnStart lets that preview work out its state from the
 * player's record, then picks between ShowOnly, whose button just closes, and ShowOffer, whose
 * button buys if the gold suffices. A purchase goes to ApiHelper and, once it succeeds, redraws
 * the preview and leaves through CloseMe.
 */
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "app/dialog/DialogManager.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/TalentTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/record/UserModel.h"
#include "ui/hub/talent/TreePoint.h"

namespace keld {
namespace {

/// Marks a price that the player cannot pay.
constexpr const char* kShortPriceOpen = "<color=#b7494a>";
constexpr const char* kShortPriceClose = "</color>";
/// Green buys; gold is the plain way on.
constexpr const char* kBuyButton = "Common/Kit/button_green.png";
constexpr const char* kCloseButton = "Common/Kit/button_gold.png";

}  // namespace

/// Shows a talent of the tree and sells it when it is ready and the player has the gold.
class TalentTreePointDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mPoint), FIELD(mTitle), FIELD(mButtonText), FIELD(mDescribe), FIELD(mButton), FIELD(mGoldNeed);
        FIELD(mGold), FIELD(mUnlockTxt);
        fields.Method("ButtonClick", [this](const Value&) { CloseMe(); });
    }

    void OnStart() override {
        mId = GetParameter("pointId").ToString();
        mPoint->Init(mId);
        // Init redraws the point and may turn on its red mark and price plate, so both are hidden
        // after it, not before.
        mPoint->ShowRedObj(false);
        mPoint->ShowCost(false);
        const Static_Drill_t* node = StaticDataInterface::Drill().GetDrillData(mId);
        if (!node) {
            ReportMissingRow("Drill", mId);
            return ShowOnly();
        }
        mTitle->SetKey(node->Name);
        mDescribe->SetKey(node->Describes);
        // IsLock stays true for a talent that is ready to buy, so both flags are needed: not
        // locked means already unlocked, and locked without ready means a needed talent is still
        // missing.
        if (!mPoint->IsLock()) return ShowOnly();
        if (!mPoint->IsReadyToUnlock()) return ShowOnly();
        ShowOffer(*node);
    }

    /// An unlocked or locked talent: nothing to buy, the button only closes.
    void ShowOnly() {
        SetShown(mUnlockTxt, false);
        SetShown(mGold, false);
        OfferClose();
    }

    void ShowOffer(const Static_Drill_t& node) {
        const UserModel& user = UserModel::Instance();
        SetNumberText(*mUnlockTxt, "Unlock through Level <number>", node.UnlockChapterID);
        // The note stays until the player's chapter has passed the required one: for
        // UnlockChapterID 5 it shows in chapter 5 and is gone in chapter 6.
        SetShown(mUnlockTxt, node.UnlockChapterID >= user.mChapterID);
        SetShown(mGold, true);
        const std::string price = std::to_string(node.CostGoldCount);
        // Gold equal to the price is enough: at a price of 500, holding 499 marks the price and
        // leaves a closing button, while 500 offers the purchase.
        if (user.mProps.Get(Constant::Gold_ID) < node.CostGoldCount) {
            mGoldNeed->SetText(kShortPriceOpen + price + kShortPriceClose);
            return OfferClose();
        }
        mGoldNeed->SetText(price);
        mButtonText->SetKey("Unlock");
        mButton->mOnClick = [this] { Unlock(); };
        ViewHelper::UpdateSprite(kBuyButton, mButton->GetNode().Get<Image>());
    }

    void OfferClose() {
        mButtonText->SetKey("O K");
        mButton->mOnClick = [this] { CloseMe(); };
        ViewHelper::UpdateSprite(kCloseButton, mButton->GetNode().Get<Image>());
    }

    void Unlock() {
        ApiHelper::UnlockDrillTree(mId, WhileAlive(this, [this](int code) {
                                       // A failed request leaves the dialog open with its offer
                                       // still on the button.
                                       if (code != 0) return;
                                       MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
                                       mPoint->UnlockOrLock();
                                       SetShown(mGold, false);
                                       CloseMe();
                                   }));
    }

    /// Every way out tells the tree to look at this talent again.
    void CloseMe() {
        // The message goes first because it needs mId, which belongs to the dialog about to be
        // destroyed.
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TALENT_TREE_POINT, mId);
        DialogManager::Instance()->DestroyDialog(this);
    }

    Ref<TreePoint> mPoint;
    Ref<Label> mTitle, mButtonText, mDescribe, mGoldNeed, mUnlockTxt;
    Ref<Button> mButton;
    Ref<Node> mGold;
    std::string mId;
};

REGISTER_CLASS(TalentTreePointDialog);

}  // namespace keld
