/*
 * Fills the store tab from the config tables, the user record and the remote switches. Init
 * redraws the box pairs, the daily shop, its refresh button and the fixed goods, and runs again
 * after a successful daily refresh. Lists that do not fit the cells on the page are reported and
 * cut short, not treated as fatal. Apart from that, an update timer keeps the daily countdown
 * current.
 */
#include "ui/shop/store/ValueStorePanel.h"

#include "app/core/ConstantFunctions.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/Utils.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/operations/Shop.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/progress/Unlocks.h"
#include "ui/shop/store/NewValueShopTypeItem.h"
#include "ui/shop/store/ShopGoodsCells.h"
#include "ui/shop/store/ValueShopTypeItem.h"

namespace keld {
namespace {

constexpr int kGoodsShopType = 1;
constexpr int kEquipPair = 1;

bool IsNewBrickChestOn() { return RemoteConfigLoader::Instance()->mRemoteConfigShop.IsOpenNewBrickChest; }

}  // namespace

REGISTER_CLASS(ValueStorePanel);

void ValueStorePanel::Describe(Fields& fields) {
    ShopSubPage::Describe(fields);
    FIELD(mValueShopTypeItems), FIELD(mNewValueShopTypeItem), FIELD(mNewEquipValueShopTypeItem);
    FIELD(mDayShopItems), FIELD(mDayRefreshBtnImg), FIELD(mDayRefreshBtnSprites), FIELD(mDayRefreshDownTimeTxt);
    FIELD(mShopItems), FIELD(mSEquipPoolObj), FIELD(mEquipBoxesBlock);
    fields.Method("RefreshBtn", [this](const Value&) { RefreshBtn(); });
}

void ValueStorePanel::Init() {
    ShowHeader();
    FillBoxes();
    FillDailyShop();
    if (mDayRefreshBtnImg) {
        // Picture 0 stands while the free refresh is unused, picture 1 from its first use on.
        const bool isUsed = UserModel::Instance().mDailyFreeRefreshCount >= 1;
        ShowListedPicture(*mDayRefreshBtnImg, mDayRefreshBtnSprites, isUsed ? 1 : 0);
    }
    FillGoods();
}

void ValueStorePanel::FillBoxes() {
    using enum ShopBoxKindType;
    const auto boxIds = StaticDataInterface::ShopBox().GetShopBoxIdsByBoxKinds({Box1, Box2, Box3, Box4});
    const bool equipOpen = GameFunction::IsUnlockFunction(Constant::Function_Key_Equip);
    const bool poolOpen = StaticDataInterface::Configs().GetIntDataById("SEquipPoolOpen") == 1;
    // The usual equipment pair and the pool's block exclude each other, and both stay hidden until
    // equipment is unlocked.
    if (mValueShopTypeItems.size() > kEquipPair) SetShown(mValueShopTypeItems[kEquipPair], !poolOpen && equipOpen);
    SetShown(mNewEquipValueShopTypeItem, poolOpen && equipOpen);
    SetShown(mSEquipPoolObj, poolOpen && equipOpen);
    if (!mValueShopTypeItems.empty()) SetShown(mValueShopTypeItems[0], !IsNewBrickChestOn());
    SetShown(mNewValueShopTypeItem, IsNewBrickChestOn());
    SetShown(mEquipBoxesBlock, equipOpen);

    for (size_t i = 0; i < mValueShopTypeItems.size(); ++i) {
        // With the pool open, the second pair of ids goes to the pool's block, and the pair it
        // replaces is not bound.
        ValueShopTypeItem* block =
            i == kEquipPair && poolOpen ? mNewEquipValueShopTypeItem.Get() : mValueShopTypeItems[i].Get();
        // Block i takes ids 2i and 2i + 1, so block 1 needs four ids. With three, index 3 is
        // reported and the block is left unbound.
        if (2 * i + 1 >= boxIds.size()) {
            ReportMissingEntry("ShopBox ids", static_cast<int>(2 * i + 1));
            continue;
        }
        if (block) block->Init({boxIds[2 * i], boxIds[2 * i + 1]});
    }
    if (mNewValueShopTypeItem) mNewValueShopTypeItem->Refresh();
}

void ValueStorePanel::FillDailyShop() {
    const UserModel& user = UserModel::Instance();
    // Counts filled cells, not offers, so a skipped offer leaves no gap between the goods.
    size_t filled = 0;
    for (const auto& [shopID, offer] : user.mDailyShopGoodInfoDic) {
        const auto* good = StaticDataInterface::Shop().GetShopGoodsData(shopID);
        // One good that the tables no longer sell must not keep the others off the shelf.
        if (!good) {
            ReportMissingRow("Shop", shopID);
            continue;
        }
        // The player must be past the unlocking chapter: with UnlockChapterID 3, the good appears
        // from chapter 4.
        if (good->UnlockChapterID >= user.mChapterID) continue;
        // Checked after the skips, so that only goods that can be shown use up cells.
        if (filled >= mDayShopItems.size()) {
            ReportMissingEntry("mDayShopItems", static_cast<int>(filled));
            break;
        }
        mDayShopItems[filled++]->Init(shopID);
    }
    // A shorter list than last time must not leave old goods standing in the remaining cells.
    for (size_t i = filled; i < mDayShopItems.size(); ++i) SetShown(mDayShopItems[i], false);
}

void ValueStorePanel::FillGoods() {
    const auto goods = StaticDataInterface::Shop().GetShopDataByShopType(kGoodsShopType);
    for (size_t i = 0; i < mShopItems.size(); ++i) {
        SetShown(mShopItems[i], i < goods.size());
        if (i < goods.size()) mShopItems[i]->Init(goods[i]->GoodsID);
    }
    if (goods.size() > mShopItems.size()) ReportMissingEntry("mShopItems", static_cast<int>(mShopItems.size()));
}

void ValueStorePanel::RefreshBtn() {
    PlayClickSound();
    ApiHelper::RefreshDayShopGold([id = Id(), this](int code) {
        // The answer may come after the panel is gone, so the captured id is asked before `this`
        // is touched.
        if (code == ResultCode::kDone && id.IsAlive()) Init();
    });
}

void ValueStorePanel::OnUpdate() {
    // The timer starts at 1, so the first update writes the countdown at once; later ones write it
    // about once a second.
    mDownTimer += Time::Delta();
    if (mDownTimer < 1) return;
    mDownTimer = 0;
    if (mDayRefreshDownTimeTxt) ShowDayEndCountdown(*mDayRefreshDownTimeTxt);
}

}  // namespace keld
