/*
 * Builds the ticket shop when it opens and keeps it current through a message. Init reads the
 * removal rule, shows at most one of the removal offer and the note, and then makes a cell from
 * the template for each ticket pack. MSG_UPDATE_PROPS later refreshes the ticket count and may
 * hide the note, while the removal offer hides itself once it is bought.
 */
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "ui/shop/ads/AdOffers.h"

namespace keld {

/// The ticket shop: the ad-skip tickets held, the packs on sale, and, as the publisher decides, the offer to remove
/// the interstitials or the note that the first pack removes them. Closing runs "callBack".
class ShopInorgeAdDialog : public BaseDialog, public IMessageHandler {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mRemoveAndInorgeAdItem), FIELD(mRemoveRemainObj), FIELD(mInorgeAdItem), FIELD(mParent);
        FIELD(mPropCountText);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override {
        MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
        Init();
    }

    // The manager was given a plain pointer to this dialog, so it must drop it before the dialog
    // is gone.
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void Init() {
        mRemoveType = AdOffers::RemoveType();
        // Both start hidden, so a rule other than the two compared below shows neither.
        SetShown(mRemoveAndInorgeAdItem, false);
        SetShown(mRemoveRemainObj, false);
        if (mRemoveType == AdOffers::kRemovedByTicketPack)
            SetShown(mRemoveRemainObj, !AdOffers::HasBoughtTicketPack() && !AdOffers::IsHaveBuyRemoveIntervalAd());
        // The cell gets an empty function because the dialog has nothing of its own to do after
        // that sale.
        if (mRemoveType == AdOffers::kRemovalOffered && !AdOffers::IsHaveBuyRemoveIntervalAd())
            mRemoveAndInorgeAdItem->Init({});
        RefreshCount();

        int index = 0;
        for (const auto* pack : StaticDataInterface::ShopGift().GetShopGiftList(ShopGiftType::AdInorePack)) {
            Node* cell = mInorgeAdItem.Instantiate(mParent);
            if (!cell) continue;
            cell->SetLocalScale(1);
            // Named by its gift, so that scripts and tests can point at it.
            cell->SetName(pack->GiftID);
            // The index moves on only for cells that were made, so the pictures follow one another
            // without gaps.
            cell->Get<InorgeAdItem>()->Init(index++, pack->GiftID);
        }
    }

    void RefreshCount() {
        mPropCountText->SetText(std::to_string(UserModel::Instance().PropCount(Constant::AdFreeCoupons)));
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route != Constant::MSG_UPDATE_PROPS) return;
        RefreshCount();
        // Uses the rule kept from Init. The note can only disappear here; showing it is left to
        // Init.
        if (mRemoveType == AdOffers::kRemovedByTicketPack &&
            (AdOffers::HasBoughtTicketPack() || AdOffers::IsHaveBuyRemoveIntervalAd())) {
            SetShown(mRemoveRemainObj, false);
        }
    }

    void ButtonClick() {
        PlayClickSound();
        // Runs before Close, while the dialog and its parameters still exist; without a "callBack"
        // the function is empty and is skipped.
        if (const auto onClose = GetParameter("callBack").To<std::function<void()>>()) onClose();
        Close();
    }

    Ref<RemoveAndInorgeAdItem> mRemoveAndInorgeAdItem;
    Ref<Node> mRemoveRemainObj, mParent;
    Template mInorgeAdItem;
    Ref<Label> mPropCountText;
    int mRemoveType = 0;
};

REGISTER_CLASS(ShopInorgeAdDialog);

}  // namespace keld
