/*
 * Shows the worn pieces in six slots and the remaining ordinary pieces in a recycling grid.
 * FreshUI is the full redraw: it reads the worn uids, fills the slots, rewrites the totals,
 * rebuilds the bag and refreshes the grid, which draws on GetAllDataCount and UpdateItem.
 * Equipment messages trigger that redraw or just the part they affect. The sort button only
 * switches between the bag's two ready lists, so the grid has to be refreshed after a change of
 * list or order.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/widgets/ReuseScrollRectCtrl.h"
#include "cells/EqItemCtrl.h"
#include "cells/EquipKeys.h"
#include "cells/ScreenHelpers.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "publisher/localization/Figures.h"
#include "ui/hub/equipment/EquipOrders.h"
#include "ui/hub/equipment/SlotItem.h"

namespace keld {

/// The page of the equipment tab: the six slots with the totals that the worn pieces give, and the bag of every
/// other piece in a recycling grid, in rarity or slot order. It opens the merge dialog.
class EquipmentListDialog : public Component, public IMessageHandler, public IReuseScrollRect {
public:
    void Describe(Fields& fields) override {
        FIELD(mEqOnWarList), FIELD(mEqListRoot), FIELD(mEqItem), FIELD(mHPText), FIELD(mATKText), FIELD(mForceText);
        FIELD(mSortText), FIELD(mReuseScrollRectCtrl), FIELD(mNullEqTip);
        fields.Method("ButtonClick", [this](const Value& action) { OnButtonClick(action.ToString()); });
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        // Wearing changes both the slots and the bag, so everything is redrawn. A level-up moves
        // no piece, and neither bag order compares levels, so new totals are enough.
        if (route == Constant::MSG_NOTIFY_EQUIP_ONWAR) FreshUI();
        if (route == Constant::MSG_NOTIFY_EQUIP_LV_UP) FreshAttr();
        if (route == Constant::MSG_NOTIFY_EQUIP_RESET) {
            // A worn piece that was reset gives less, so the totals change too.
            FreshAttr();
            FreshIndex();
            mReuseScrollRectCtrl->RefreshScroll(-1);
        }
    }

    Vec2 GetItemSize() override { return {168, 174}; }
    Vec2 GetItemGap() override { return {15, 15}; }
    int GetEachLineCount() override { return 5; }
    int GetTopSpace() override { return 25; }
    int GetBottomSpace() override { return 400; }
    int GetAllDataCount() override { return static_cast<int>(InUse().size()); }

    std::vector<Ref<Node>> CreateUIItems(int count) override {
        std::vector<Ref<Node>> made;
        for (int i = 0; i < count; ++i) {
            Node* cell = mEqItem.Instantiate(&mReuseScrollRectCtrl->Content());
            cell->SetLocalScale(1);
            // Cells are kept in creation order, which is how UpdateItem finds them by itemIndex.
            mEqItemList.emplace_back(cell->Get<EqItemCtrl>());
            made.emplace_back(cell);
        }
        return made;
    }

    void UpdateItem(int itemIndex, int dataIndex) override {
        const std::vector<int64_t>& uids = InUse();
        const auto* cell = EntryAt(mEqItemList, itemIndex, "mEqItemList");
        if (dataIndex >= std::ssize(uids) || !cell || !*cell) return;
        const int64_t uid = uids[static_cast<size_t>(dataIndex)];
        // Named by place, so that a script or test can find the n-th piece shown.
        (*cell)->GetNode().SetName(fmt::format("Piece{}", dataIndex + 1));
        (*cell)->Init(uid, std::ranges::count(mOnWarUids, uid) > 0, mCanAnim ? dataIndex : -1);
    }

    /// Redraws the slots, the totals and the bag.
    void FreshUI() {
        // Read before the grid is refreshed, as UpdateItem looks pieces up in this list.
        mOnWarUids = GameFunction::GetOnWarUids();
        for (int slotType = 1; slotType <= kSlots; ++slotType) {
            // Slot types count from 1 and the list from 0, so type 6 uses entry 5.
            const auto* cell = EntryAt(mEqOnWarList, slotType - 1, "mEqOnWarList");
            if (!cell || !*cell) continue;
            const EquipSlotInfo* slot = GameFunction::GetOnWarEquip(static_cast<EquipSlotType>(slotType));
            if (!slot || slot->equipUid == kNoEquipUid) {
                (*cell)->InitNullSlot(slotType);
            } else {
                (*cell)->Init(*slot);
            }
        }
        FreshAttr();
        FreshIndex();
        mReuseScrollRectCtrl->RefreshScroll(-1);
    }

private:
    static constexpr int kSlots = 6;

    void OnStart() override {
        for (const char* route :
             {Constant::MSG_NOTIFY_EQUIP_ONWAR, Constant::MSG_NOTIFY_EQUIP_LV_UP, Constant::MSG_NOTIFY_EQUIP_RESET})
            MessageManager::Instance().AddListener(route, this);
        // The bag is filled before the grid gets this object, because GetAllDataCount and
        // UpdateItem read it.
        FreshIndex();
        mHasSort = false;
        mSortText->SetKey("Sort By Rarity");
        // While this is set, UpdateItem hands each cell its place in the list. Afterwards cells
        // get -1, so scrolling and later redraws pass no place.
        mCanAnim = true;
        mReuseScrollRectCtrl->InitComponent(this);
        FreshUI();
        mCanAnim = false;
    }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    const std::vector<int64_t>& InUse() const { return mHasSort ? mBag.byPosition : mBag.byQuality; }

    // Both lists hold the same uids, so one of them being empty settles the hint for either order.
    void FreshIndex() {
        mBag = EquipOrders::BuildBag();
        // Set on every rebuild, so that the hint leaves once the bag gains a piece.
        SetShown(mNullEqTip, mBag.byQuality.empty());
    }

    void FreshAttr() {
        mHPText->SetText(fmt::format("{:.0f}", GameFunction::GetHeroHp()));
        // The factor becomes a percent figure here: 1.25 is handed over as 125.
        const double attack = GameFunction::GetHeroAttack() * 100;
        mATKText->SetWritten([attack] { return Figures::Current().Percent(attack); });
        // Pull is rounded up, so 12.1 shows as 13, whereas health is rounded to the nearest whole
        // number.
        mForceText->SetText(fmt::format("{:.0f}", std::ceil(GameFunction::GetCarPull())));
    }

    void OnButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "sort") return SwitchOrder();
        if (action == "Synthesize") {
            // The merge dialog calls this after a merge, when pieces have been used up or raised,
            // so slots, totals and bag are all redrawn.
            const std::function<void()> fresh = WhileAlive(this, [this] { FreshUI(); });
            GameFunction::OpenScreen(Constant::SynthesizeDialog, {EquipParam::Fresh(fresh)});
        }
    }

    // BuildBag has already made both orders, so nothing is sorted here; InUse follows the flag and
    // the refresh rebinds the cells.
    void SwitchOrder() {
        mHasSort = !mHasSort;
        mSortText->SetKey(mHasSort ? "Sort By Slot" : "Sort By Rarity");
        mCanAnim = true;
        mReuseScrollRectCtrl->RefreshScroll(-1);
        mCanAnim = false;
    }

    std::vector<Ref<SlotItem>> mEqOnWarList;
    std::vector<int64_t> mOnWarUids;
    Ref<Node> mEqListRoot;
    Template mEqItem;
    std::vector<Ref<EqItemCtrl>> mEqItemList;
    EquipOrders::Bag mBag;
    /// False: rarity order; true: slot order.
    bool mHasSort = false;
    Ref<Label> mHPText, mATKText, mForceText, mSortText;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;
    bool mCanAnim = false;
    Ref<Node> mNullEqTip;
};

REGISTER_CLASS(EquipmentListDialog);

}  // namespace keld
