/*
 * Shows a shop entry that leads out of the ads and picks one of two looks from the remote config
 * whenever it is initialised. Init sets the picture, title, button state and visibility, and
 * leaves in mVipID either nothing, for the ticket look, or the ID of a card. ButtonClick goes by
 * that string alone to choose the screen. It hands the screen a callback that runs Init again, so
 * the entry can be brought up to date from there.
 */
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "app/dialog/Screens.h"
#include "app/remote/RemoteConfigLoader.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/shop/Vip.h"

namespace keld {

/// The entry to the ways out of the ads: the ticket shop while the publisher sells tickets, else an ad-free card.
/// It goes away once the player holds tickets, or a card that spares all ads.
class VipLabelItem : public Component {
public:
    static constexpr int kCardLook = 0, kTicketLook = 1;

    void Describe(Fields& fields) override {
        FIELD(mRootObj), FIELD(mBgImg), FIELD(mBgSprites), FIELD(mBuyBtnObj), FIELD(mBuyedObj), FIELD(mTitleText);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override { Init(); }

    void Init() {
        // Cleared first because the ticket branch returns without setting it; an ID left from an
        // earlier pass would send the click to the card dialog.
        mVipID.clear();
        const RemoteConfigAdFreeCard& switches = RemoteConfigLoader::Instance()->mRemoteConfigAdFreeCard;
        const bool isUnlocked = GameFunction::IsUnlockFunction(Constant::Function_Key_FunctionOpenInorgeAdShow);
        const bool skipsAds = GameFunction::HasVipEntry(VipEntryType::InorgeAD);
        const bool hasTickets = UserModel::Instance().PropCount(Constant::AdFreeCoupons) >= 1;
        if (switches.RvSkipTicketEnable) {
            SetShown(mRootObj, isUnlocked && !hasTickets && !skipsAds);
            mTitleText->SetKey("Ad-Skip Ticket");
            ShowListedPicture(*mBgImg, mBgSprites, kTicketLook);
            SetShown(mBuyBtnObj, true);
            SetShown(mBuyedObj, false);
            return;
        }
        ShowListedPicture(*mBgImg, mBgSprites, kCardLook);
        mVipID = switches.WeeklyAdFreeCardEnable ? "Vip_Week_Ad" : "Vip_Ad";
        mTitleText->SetKey("Ad-Free Card");
        SetShown(mBuyBtnObj, !skipsAds);
        SetShown(mBuyedObj, skipsAds);
        // Either switch is enough to keep the entry. With only the lifetime card on sale, mVipID
        // above is "Vip_Ad"; with both on, the weekly card wins.
        const bool anyCardOnSale = switches.WeeklyAdFreeCardEnable || switches.LifetimeAdFreeCardEnable;
        SetShown(mRootObj, isUnlocked && !skipsAds && anyCardOnSale && !hasTickets);
    }

    void ButtonClick() {
        PlayClickSound();
        // Wrapped because the callback captures this and the screen may use it later, when the
        // component could be gone.
        const std::function<void()> refresh = WhileAlive(this, [this] { Init(); });
        if (mVipID.empty()) return GameFunction::OpenScreen(Constant::ShopInorgeAdDialog, {{"callBack", refresh}});
        GameFunction::OpenScreen(Constant::VipOneDialog, {{"callBack", refresh}, {"vipID", mVipID}});
    }

    Ref<Node> mRootObj, mBuyBtnObj, mBuyedObj;
    Ref<Image> mBgImg;
    std::vector<Picture> mBgSprites;
    Ref<Label> mTitleText;
    std::string mVipID;
};

REGISTER_CLASS(VipLabelItem);

}  // namespace keld
