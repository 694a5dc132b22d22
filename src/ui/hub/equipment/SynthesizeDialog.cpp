/*
 * Lets the player merge a main piece with consumables, or merge all suitable triples at once. A
 * select message goes to Pick, which chooses the main piece, places a consumable, or takes either
 * back. Each such change updates the uids that cannot be placed and rebinds the grid, whose cells
 * get their masks from them. Once the placed count reaches the needed count, Synth may send the
 * merge. Both ways of merging end in AfterMerge, which reloads the lists from the user's record,
 * since uids held before a merge may be gone.
 */
#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/dialog/BaseDialog.h"
#include "app/util/ViewHelper.h"
#include "app/widgets/ReuseScrollRectCtrl.h"
#include "cells/EqItemCtrl.h"
#include "cells/EquipKeys.h"
#include "cells/EquipLooks.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Figures.h"
#include "ui/hub/equipment/EquipMerge.h"
#include "ui/hub/equipment/EquipOrders.h"

namespace keld {
namespace {

constexpr int kConsumeSlots = 2;
/// A piece's health as it comes, to a hundredth at most.
constexpr int kMostHpDigits = 2;
// The index is the filter number: 0 for all, and 1 to 4 for the slot kinds, whose lists lie one
// lower in mKindLists. Filter 3 shows "Accessory" and reads list 2. The entries of mFilterBtns
// have to follow the same order.
constexpr std::array<const char*, 5> kFilterNames = {"All", "Weapon", "Clothes", "Accessory", "Tool"};
// What a ladder step accepts as consumables: pieces of the same id and quality, pieces of the same
// slot kind and quality, or ids from the step's own list. The numbers are compared with the
// table's NeedType, so they must keep their values.
enum NeedType { kSamePiece = 1, kSamePosition = 2, kTargetPieces = 3 };

bool Contains(const std::vector<int64_t>& uids, int64_t uid) { return std::ranges::count(uids, uid) > 0; }

// Answers 0 for a piece without a row. The kind lists start at 1, so such a piece joins none of
// them.
int PositionOf(const EquipInfo& piece) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(piece.equipID);
    return row ? row->Position : 0;
}

GoodsInfo RewardOf(const EquipRef& piece) {
    GoodsInfo goods = GoodsInfo::OfEquip(piece);
    goods.count = 1;
    return goods;
}

}  // namespace

/// Merges pieces: a main piece and the consumables that its quality asks for rise it one step of the quality ladder.
/// An auto-merge takes every three identical unlocked pieces of the lowest qualities at once. The grid lists every
/// piece, worn ones marked, and a filter narrows it to one kind.
class SynthesizeDialog : public BaseDialog, public IMessageHandler, public IReuseScrollRect {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mEqItem), FIELD(mEqListRoot), FIELD(mAttributes), FIELD(mNameText), FIELD(mIcon), FIELD(mKey);
        FIELD(mValue), FIELD(mEndQualityImg), FIELD(mEndEqIcon), FIELD(mEndForgingLvText), FIELD(mEndForgingLv);
        FIELD(mEndEquip), FIELD(mSynthSSSSignOBj), FIELD(mAddImg), FIELD(mSynthBtnImg), FIELD(mStartQualityImg);
        FIELD(mStartEqIcon), FIELD(mStartForgingLvText), FIELD(mStartForgingLv), FIELD(mStartEquip);
        FIELD(mStartSSSSignOBj), FIELD(mNeedQualityImgs), FIELD(mNeedEqIcons), FIELD(mNeedForgingLvTexts);
        FIELD(mNeedForgingLvs), FIELD(mNeedEquips), FIELD(mNeedSlots), FIELD(mNeedMasks), FIELD(mEquipIsSSSObjs);
        FIELD(mSortMenu), FIELD(mFilterIcon), FIELD(mFilterMask), FIELD(mFilterText), FIELD(mFilterBtns);
        FIELD(mReuseScrollRectCtrl), FIELD(mNullEqTip), FIELD(mHint);
        fields.Method("ButtonClick", [this](const Value& action) { OnButtonClick(action.ToString()); });
        fields.Method("OnFliterBtnClick", [this](const Value& index) { OnFliterBtnClick(index.ToInt()); });
    }

    void MessageCallbackHandler(const std::string& route, const Value& msg) override {
        if (route == Constant::MSG_NOTIFY_EQUIP_SELECT) Pick(msg.ToLong(kNoEquipUid));
    }

    Vec2 GetItemSize() override { return {168, 174}; }
    Vec2 GetItemGap() override { return {15, 15}; }
    int GetEachLineCount() override { return 5; }
    int GetTopSpace() override { return 25; }
    int GetBottomSpace() override { return 400; }
    int GetAllDataCount() override { return static_cast<int>(UseEqList().size()); }

    std::vector<Ref<Node>> CreateUIItems(int count) override {
        std::vector<Ref<Node>> made;
        for (int i = 0; i < count; ++i) {
            Node* cell = mEqItem.Instantiate(&mReuseScrollRectCtrl->Content());
            cell->SetLocalScale(1);
            // The size is taken before the entry is added, so keys run 0, 1, 2 in creation order
            // and a later call goes on from there. UpdateItem finds the cell by that key.
            mEqItemList[mEqItemList.Size()] = cell->Get<EqItemCtrl>();
            made.emplace_back(cell);
        }
        return made;
    }

    void UpdateItem(int itemIndex, int dataIndex) override {
        const std::vector<int64_t>& uids = UseEqList();
        const Ref<EqItemCtrl>* cell = mEqItemList.Find(itemIndex);
        if (dataIndex >= std::ssize(uids) || !cell || !*cell) return;
        const int64_t uid = uids[static_cast<size_t>(dataIndex)];
        // Named by place, so that a script or test can find the n-th piece shown.
        (*cell)->GetNode().SetName(fmt::format("Piece{}", dataIndex + 1));
        (*cell)->SetOnEnhance();
        (*cell)->Init(uid, Contains(mOnWarUids, uid), mCanDoAnim ? dataIndex : -1);
        (*cell)->FreshMasks(MaskOf(uid));
    }

private:
    void OnStart() override {
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EQUIP_SELECT, this);
        Init();
    }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    // The order counts: the worn uids and lists come first, then the filter that picks a list,
    // then a blank choice, and the grid last, since its callbacks read all of these. It is filled
    // with mCanDoAnim set, so that these first cells are given their place instead of -1.
    void Init() {
        mOnWarUids = GameFunction::GetOnWarUids();
        FreshData();
        // No filter has this number, so ChooseFilter(0) counts as a change and draws the buttons.
        mLastFilterCon = -1;
        ChooseFilter(0);
        ResetChoice();
        mIsFilterShow = true;
        CloseFilterMenu();
        mCanDoAnim = true;
        mReuseScrollRectCtrl->InitComponent(this);
        mCanDoAnim = false;
    }

    // ---- Lists ------------------------------------------------------------------------------------------------

    std::vector<int64_t>& UseEqList() { return mLastFilterCon <= 0 ? mAllEqList : mKindLists[mLastFilterCon - 1]; }

    // Rebuilds the lists from the record. A piece goes into the full list and, when its kind is 1
    // to 4, into that kind's list as well: kind 2 goes to index 1. Pieces of other kinds show only
    // when the filter is 0.
    void FreshData() {
        mAllEqList.clear();
        for (auto& list : mKindLists) list.clear();
        for (const EquipRef& piece : UserModel::Instance().mEquipInfoDic.Values()) {
            mAllEqList.push_back(piece->equipUid);
            const int position = PositionOf(*piece);
            if (position >= 1 && position <= std::ssize(mKindLists))
                mKindLists[static_cast<size_t>(position - 1)].push_back(piece->equipUid);
        }
        mAllEqList = EquipOrders::SortMergeList(mAllEqList);
        for (auto& list : mKindLists) list = EquipOrders::SortMergeList(list);
    }

    void Rebind() { mReuseScrollRectCtrl->RefreshScroll(-1); }

    // The main piece and the placed ones are also in mUnSatisfiedList, so they are tested first;
    // otherwise they would be dimmed rather than marked as picked.
    int MaskOf(int64_t uid) const {
        if (mSelectUid == kNoEquipUid || mUnSatisfiedList.empty()) return EqItemCtrl::kNoMask;
        if (uid == mSelectUid || IsPlaced(uid)) return EqItemCtrl::kPicked;
        return Contains(mUnSatisfiedList, uid) ? EqItemCtrl::kDimmed : EqItemCtrl::kNoMask;
    }

    bool IsPlaced(int64_t uid) const { return SlotOf(uid).has_value(); }

    // ---- Filter -----------------------------------------------------------------------------------------------

    void FreshFilter() {
        // The flag tells what the next press does: true means that the menu is closed and will
        // open.
        if (mIsFilterShow) {
            SetShown(mSortMenu, true);
            SetShown(mFilterMask, true);
            ShowFilterButtons();
            if (mFilterIcon) mFilterIcon->GetNode().SetLocalRotation(180);
            mIsFilterShow = false;
        } else {
            CloseFilterMenu();
        }
    }

    void CloseFilterMenu() {
        SetShown(mSortMenu, false);
        SetShown(mFilterMask, false);
        if (mFilterIcon) mFilterIcon->GetNode().SetLocalRotation(0);
        mIsFilterShow = true;
    }

    void ShowFilterButtons() {
        for (int i = 0; i < std::ssize(mFilterBtns); ++i) {
            ViewHelper::UpdateSprite(i == mLastFilterCon ? "Dialog/EquipmentDialog/Image/img_zb_sxd3.png"
                                                         : "Dialog/EquipmentDialog/Image/img_zb_sxd2.png",
                                     mFilterBtns[static_cast<size_t>(i)]);
        }
    }

    // Takes 0 to 4 and reports other numbers without touching the filter. The grid is not redrawn
    // here; the caller binds it afterwards.
    void ChooseFilter(int filter) {
        if (filter < 0 || filter >= std::ssize(kFilterNames)) return ReportMissingEntry("filters", filter);
        mFilterText->SetKey(kFilterNames[static_cast<size_t>(filter)]);
        if (filter != mLastFilterCon) {
            mLastFilterCon = filter;
            ShowFilterButtons();
        }
        // Set on every choice, so that the hint never stands over pieces.
        SetShown(mNullEqTip, UseEqList().empty());
    }

    void OnFliterBtnClick(int filter) {
        PlayClickSound();
        ChooseFilter(filter);
        CloseFilterMenu();
        Rebind();
    }

    // ---- Choice -----------------------------------------------------------------------------------------------

    void Pick(int64_t uid) {
        // A tap is read in this order: with no main piece the tapped one is tried as such, the
        // main piece again drops the whole choice, a placed piece is taken back, and another piece
        // is placed if there is room and it fits.
        if (mSelectUid == kNoEquipUid) return FreshSynthUI(uid);
        if (uid == mSelectUid) return Cancel();
        if (const auto slot = SlotOf(uid)) return CancelConsumes(*slot);
        if (mSelectCount < mNeedCount) {
            if (Contains(mUnSatisfiedList, uid) || Contains(mOnWarUids, uid)) return;
            // The count is raised after the placing, because FreshConsumeEqUI may use the old
            // count as the slot number: 0 for the first piece.
            FreshConsumeEqUI(uid);
            ++mSelectCount;
        }
        if (mSelectCount == mNeedCount) {
            mCanSynth = true;
            FreshSynthBtn();
        }
    }

    std::optional<int> SlotOf(int64_t uid) const {
        for (const auto& [slot, placed] : mSelectConsumeUids) {
            if (placed == uid) return slot;
        }
        return std::nullopt;
    }

    struct CellLooks {
        Image* frame;
        Image* icon;
        Node* forging;
        Label* forgingText;
        Node* special;
    };

    CellLooks NeedCell(int slot) {
        const auto at = [slot](const auto& list) {
            return slot < std::ssize(list) ? list[static_cast<size_t>(slot)].Get() : nullptr;
        };
        return {at(mNeedQualityImgs), at(mNeedEqIcons), at(mNeedForgingLvs), at(mNeedForgingLvTexts),
                at(mEquipIsSSSObjs)};
    }

    static void ShowPieceIn(const CellLooks& cell, const EquipInfo& piece, const Static_Equip_t& row) {
        EquipLooks::ShowCellFrame(cell.frame, piece.quality);
        EquipLooks::ShowIcon(cell.icon, row);
        SetShown(cell.special, EquipLooks::HasTopEntry(row));
        EquipLooks::ShowForging(cell.forging, cell.forgingText, piece.quality);
    }

    void FreshSynthUI(int64_t uid) {
        const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
        const auto* row = piece ? EquipLooks::Row(piece->equipID) : nullptr;
        // The refusals come before the choice is written, so a refused tap leaves the dialog
        // without a main piece, and the next tap is again tried as one.
        if (!row) return;
        if (EquipLooks::Tier(piece->quality) == GameFunction::GetMaxTrueQuality())
            return GameFunction::ShowTip("Max Merge Level!");
        if (GameFunction::IsEquipMaterial(piece->equipID))
            return GameFunction::ShowTip("Cannot be used as the main equipment");
        const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality);
        if (!step) return ReportMissingRow("EquipSynthesis", piece->quality);

        SetShown(mStartEquip, true);
        SetShown(mAddImg, true);
        mSelectUid = uid;
        mNeedMask = true;
        // The main piece can meet its own conditions, so it is barred by hand before the rest is
        // collected.
        mUnSatisfiedList = {uid};
        ShowPieceIn({mStartQualityImg, mStartEqIcon, mStartForgingLv, mStartForgingLvText, mStartSSSSignOBj}, *piece,
                    *row);
        mNeedCount = step->NeedCount;
        mNeedType = step->NeedType;
        if (mNeedCount > kConsumeSlots) LogError("quality {} asks for {} pieces", piece->quality, mNeedCount);
        for (int slot = 0; slot < kConsumeSlots; ++slot) ShowEmptyNeedSlot(slot, *piece, *row, slot < mNeedCount);
        CollectUnSatisfied(*piece);
        // Worn pieces may be the main piece but not a consumable, so they are barred even if they
        // match. Entries of kNoEquipUid name no piece and are skipped.
        for (const int64_t worn : mOnWarUids) {
            if (worn != kNoEquipUid && !Contains(mUnSatisfiedList, worn)) mUnSatisfiedList.push_back(worn);
        }
        FreshEndEqUI();
        Rebind();
    }

    void ShowEmptyNeedSlot(int slot, const EquipInfo& main, const Static_Equip_t& row, bool isUsed) {
        const auto at = [slot](const auto& list) {
            return slot < std::ssize(list) ? list[static_cast<size_t>(slot)].Get() : nullptr;
        };
        const CellLooks cell = NeedCell(slot);
        SetShown(at(mNeedSlots), isUsed);
        SetShown(at(mNeedEquips), isUsed);
        SetShown(cell.special, isUsed && EquipLooks::HasTopEntry(row) && mNeedCount == kConsumeSlots);
        if (!isUsed) return;
        // A shown mask marks the slot as empty: placing a piece hides it, and CancelConsumes turns
        // back when it sees it.
        SetShown(at(mNeedMasks), true);
        // Just one id fits a same-piece step, so its own icon can be shown. The other steps may
        // accept several ids, so an icon of the main piece's slot kind is used.
        if (mNeedType == kSamePiece) {
            EquipLooks::ShowIcon(cell.icon, row);
        } else {
            ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Res/icon_zy_ty{}.png", row.Position),
                                     cell.icon);
        }
        EquipLooks::ShowCellFrame(cell.frame, main.quality);
        EquipLooks::ShowForging(cell.forging, cell.forgingText, main.quality);
    }

    void CollectUnSatisfied(const EquipInfo& main) {
        const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(main.quality);
        // The full list is walked whatever the filter, so the masks stay right when the filter
        // changes.
        for (const int64_t uid : mAllEqList) {
            const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
            bool cannot = false;
            if (mNeedType == kSamePiece) {
                // For a main piece of quality "2", an unlocked piece of the same id and quality
                // passes, while the same id at "1" or "3" does not.
                cannot = !piece || piece->quality != main.quality || piece->equipID != main.equipID || piece->isLock;
            } else if (mNeedType == kSamePosition) {
                // Two pieces without rows would both have kind 0 and seem to match, so 0 is
                // refused outright.
                cannot = !piece || piece->quality != main.quality || PositionOf(*piece) == 0 ||
                         PositionOf(*piece) != PositionOf(main);
            } else if (mNeedType == kTargetPieces) {
                cannot = !piece || !step || std::ranges::count(step->TargetEquip, piece->equipID) == 0;
            }
            if (cannot && !Contains(mUnSatisfiedList, uid)) mUnSatisfiedList.push_back(uid);
        }
    }

    // Previews the result as the main piece's id at the next quality, so mSelectUid must be set
    // before the call. Without a row or a next quality, the hint takes the place of the preview.
    void FreshEndEqUI() {
        const EquipRef main = GameFunction::GetEquipInfoByUID(mSelectUid);
        const auto* row = main ? StaticDataInterface::Equip().GetEquipData(main->equipID) : nullptr;
        const auto* next =
            main ? StaticDataInterface::EquipSynthesis().GetNextEquipSynthesisByEquipQualityID(main->quality) : nullptr;
        const bool shows = row && next;
        SetShown(mEndEquip, shows);
        SetShown(mAttributes, shows);
        SetShown(mHint, !shows);
        // Cleared before the early return, so that the "end" action has nothing to open when there
        // is no result.
        mNewEqInfo = nullptr;
        if (!shows) return;
        mNewEqInfo = std::make_shared<EquipInfo>();
        mNewEqInfo->equipUid = kNoEquipUid;
        mNewEqInfo->equipID = main->equipID;
        mNewEqInfo->quality = next->EquipQualityID;
        ShowPieceIn({mEndQualityImg, mEndEqIcon, mEndForgingLv, mEndForgingLvText, mSynthSSSSignOBj}, *mNewEqInfo,
                    *row);
        mNameText->SetKey(row->Name);
        const auto* position = EquipLooks::PositionRow(*row);
        if (!position) return;
        mKey->SetKey(position->AttributeName);
        ViewHelper::UpdateSprite(EquipLooks::AttributeIconPath(position->AttributeName), mIcon);
        const float value = EquipLooks::MainValue(mNewEqInfo, *position, 1);
        // "Hp" reads as the number it is; "Attack" as a percentage; any other value as the detail shows it.
        mValue->SetWritten([name = position->AttributeName, value] {
            return name == "Hp" ? Figures::Current().Number(value, kMostHpDigits)
                                : EquipLooks::MainValueText(name, value);
        });
    }

    void FreshConsumeEqUI(int64_t uid) {
        // Slots fill as 0, then 1, unless one was given back. With pieces in both, taking back
        // slot 0 sets mLastConsumeSlot to 0 and the count to 1; the next piece must go to 0, as
        // slot 1 is still taken.
        const int slot = mLastConsumeSlot == -1 ? mSelectCount : mLastConsumeSlot;
        const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
        const auto* row = piece ? EquipLooks::Row(piece->equipID) : nullptr;
        if (!row || slot >= kConsumeSlots) return;
        if (slot < std::ssize(mNeedMasks)) SetShown(mNeedMasks[static_cast<size_t>(slot)], false);
        ShowPieceIn(NeedCell(slot), *piece, *row);
        mSelectConsumeUids[slot] = uid;
        // Worked out after the piece is stored. With two needed, the first placing gives 1 and the
        // second gives -1; with one needed, the first gives -1 at once.
        mLastConsumeSlot = FreeSlot();
        mUnSatisfiedList.push_back(uid);
        Rebind();
    }

    /// The slot that an earlier take-back left empty while others stay filled, else -1.
    int FreeSlot() const {
        if ((mSelectConsumeUids.Size() == 0)) return -1;
        for (int slot = 0; slot < std::min(mNeedCount, kConsumeSlots); ++slot) {
            if (!mSelectConsumeUids.Contains(slot)) return slot;
        }
        return -1;
    }

    void CancelConsumes(int slot) {
        if (slot < std::ssize(mNeedMasks) && mNeedMasks[static_cast<size_t>(slot)]->IsActiveSelf()) return;
        // Read before the entry is removed, since the uid is still needed below to make the piece
        // available for placing again.
        const int64_t uid = mSelectConsumeUids.Get(slot);
        --mSelectCount;
        mSelectConsumeUids.Remove(slot);
        // While another piece stays placed, this slot is the gap to fill next; with none left,
        // filling starts at slot 0 again.
        mLastConsumeSlot = (mSelectConsumeUids.Size() == 0) ? -1 : slot;
        std::erase(mUnSatisfiedList, uid);
        if (slot < std::ssize(mNeedMasks)) SetShown(mNeedMasks[static_cast<size_t>(slot)], true);
        const EquipRef main = GameFunction::GetEquipInfoByUID(mSelectUid);
        const auto* row = main ? StaticDataInterface::Equip().GetEquipData(main->equipID) : nullptr;
        const CellLooks cell = NeedCell(slot);
        // The cell still has the look of the piece taken back, so the main piece's frame and the
        // outline of its kind replace it.
        if (main && row) {
            EquipLooks::ShowCellFrame(cell.frame, main->quality);
            ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Image/img_zb_kongcao{}.png", row->Position),
                                     cell.icon);
            SetShown(cell.special, EquipLooks::HasTopEntry(*row));
            EquipLooks::ShowForging(cell.forging, cell.forgingText, main->quality);
        }
        mCanSynth = false;
        FreshSynthBtn();
        Rebind();
    }

    /// Drops the main piece and the consumables.
    void ResetChoice() {
        // The fields of the choice are cleared together, as Pick and MaskOf read them in
        // combination: no main uid means no masks, and the next tap names a main piece. The grid
        // is not rebound here, so callers see to that.
        mUnSatisfiedList.clear();
        mSelectConsumeUids.Clear();
        mSelectUid = kNoEquipUid;
        mNeedMask = false;
        for (int slot = 0; slot < kConsumeSlots; ++slot) {
            if (slot < std::ssize(mNeedSlots)) SetShown(mNeedSlots[static_cast<size_t>(slot)], false);
            if (slot < std::ssize(mNeedEquips)) SetShown(mNeedEquips[static_cast<size_t>(slot)], false);
        }
        mNeedCount = 0;
        mSelectCount = 0;
        SetShown(mStartEquip, false);
        SetShown(mAddImg, false);
        SetShown(mEndEquip, false);
        SetShown(mAttributes, false);
        SetShown(mHint, true);
        mNewEqInfo = nullptr;
        mCanSynth = false;
        FreshSynthBtn();
        mLastConsumeSlot = -1;
    }

    void Cancel() {
        ResetChoice();
        Rebind();
    }

    // Changes the picture only. The button still reacts while no merge is possible, and Synth then
    // answers with a tip.
    void FreshSynthBtn() {
        ViewHelper::UpdateSprite(mCanSynth ? "Common/ImageBest/btn_ty_lan2.png" : "Common/ImageBest/btn_ty_lan4.png",
                                 mSynthBtnImg);
    }

    // ---- Merging ----------------------------------------------------------------------------------------------

    void OnButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "close") return Close();
        if (action == "synth") return Synth();
        if (action == "synthAll") return AutoSynth();
        if (action == "filter") return FreshFilter();
        if (action == "cancel") return Cancel();
        if (action == "end" && mNewEqInfo)
            GameFunction::OpenScreen(Constant::EqSimpleInfoDialog,
                                     {EquipParam::Info(std::make_shared<EquipInfo>(*mNewEqInfo))});
    }

    void Synth() {
        if (!mCanSynth) return GameFunction::ShowTip("Cannot Merge!");
        std::vector<int64_t> consumed;
        for (const auto& [slot, uid] : mSelectConsumeUids) consumed.push_back(uid);
        // Kept apart from mSelectUid, which ResetChoice clears before AfterMerge needs the uid.
        const int64_t main = mSelectUid;
        ApiHelper::EquipSyna(main, consumed, WhileAlive(this, [this, main](int code) {
                                 // On failure the choice is left as it was, so the player can
                                 // press again.
                                 if (code != ResultCode::kDone) return GameFunction::ShowTip("Merge Failed!");
                                 ResetChoice();
                                 GameFunction::ShowTip("Merge Successful!");
                                 AfterMerge({main});
                             }));
    }

    void AutoSynth() {
        // A manual choice would name pieces that the auto-merge uses up.
        Cancel();
        // A copy, because the merge removes consumed pieces from the lists it is given; mKindLists
        // itself is rebuilt from the record in AfterMerge.
        EquipMerge::KindLists lists = mKindLists;
        // Shared, because the second callback may run after this function has returned. The first
        // one borrows local variables and so has to run before that.
        auto merged = std::make_shared<std::vector<int64_t>>();
        ApiHelper::KeepTogether(
            [&] { *merged = EquipMerge::AutoSynth(lists, std::max(mLastFilterCon, 0), mOnWarUids); },
            WhileAlive(this, [this, merged] {
                // With nine identical pieces of "1", three merges make three of "2" and a fourth
                // makes one of "3", so the list names just that one piece. It is empty when no
                // triple was found.
                if (merged->empty()) return GameFunction::ShowTip("Cannot Merge!");
                GameFunction::ShowTip("Merge Successful!");
                AfterMerge(*merged);
            }));
    }

    // The lists are reloaded first, since the hint and the grid read them. The opener's callback
    // is optional and lets it redraw its own view. The rewards are looked up last, so they show
    // the pieces as the record now holds them, and uids without a piece are skipped.
    void AfterMerge(const std::vector<int64_t>& merged) {
        FreshData();
        SetShown(mNullEqTip, UseEqList().empty());
        if (const auto fresh = EquipParam::Fresh.Get(GetParameter())) fresh();
        Rebind();
        GoodsList rewards;
        for (const int64_t uid : merged) {
            if (const EquipRef piece = GameFunction::GetEquipInfoByUID(uid)) rewards.push_back(RewardOf(piece));
        }
        GameFunction::OpenRewardDialog(rewards);
    }

    Template mEqItem;
    Ref<Node> mEqListRoot;
    OrderedMap<int, Ref<EqItemCtrl>> mEqItemList;
    // Read once in Init and kept through merges, which do not consume worn pieces.
    std::vector<int64_t> mOnWarUids;
    /// Asks for a piece while none is chosen; the chosen one's attributes take its place.
    Ref<Node> mHint;
    Ref<Node> mAttributes, mEndEquip, mEndForgingLv, mAddImg, mStartEquip, mStartForgingLv;
    Ref<Label> mNameText, mKey, mValue, mEndForgingLvText, mStartForgingLvText;
    Ref<Image> mIcon, mEndQualityImg, mEndEqIcon, mSynthBtnImg, mStartQualityImg, mStartEqIcon;
    Ref<Node> mSynthSSSSignOBj, mStartSSSSignOBj;
    std::vector<Ref<Image>> mNeedQualityImgs, mNeedEqIcons;
    std::vector<Ref<Label>> mNeedForgingLvTexts;
    std::vector<Ref<Node>> mNeedForgingLvs, mNeedEquips, mNeedSlots, mNeedMasks, mEquipIsSSSObjs;
    Ref<Node> mSortMenu, mFilterMask;
    Ref<Image> mFilterIcon;
    Ref<Label> mFilterText;
    std::vector<Ref<Image>> mFilterBtns;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;

    std::vector<int64_t> mAllEqList;
    /// Weapons, clothes, accessories and tools.
    EquipMerge::KindLists mKindLists;
    Ref<Node> mNullEqTip;
    bool mIsFilterShow = true;
    // It is -1 before the first choice, then the filter number; both -1 and 0 stand for the full
    // list.
    int mLastFilterCon = -1;
    int64_t mSelectUid = kNoEquipUid;
    bool mNeedMask = false;
    // The uids that cannot be placed now: the main piece, unfit pieces, worn pieces and those
    // already placed. It is empty while no main piece is chosen.
    std::vector<int64_t> mUnSatisfiedList;
    int mNeedCount = 0, mSelectCount = 0;
    int mNeedType = 0;
    OrderedMap<int, int64_t> mSelectConsumeUids;
    bool mCanSynth = false;
    // The slot for the next consumable, or -1 to go by mSelectCount.
    int mLastConsumeSlot = -1;
    bool mCanDoAnim = false;
    /// The merge's result, shown only.
    EquipRef mNewEqInfo;
};

REGISTER_CLASS(SynthesizeDialog);

}  // namespace keld
