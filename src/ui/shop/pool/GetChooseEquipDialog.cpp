/*
 * Offers the current suit's pieces and claims the one that the player marks. Init deals the IDs to
 * the cells by position, so a cell's index is also its index in equipIDs. A click returns through
 * ChooseCallBack, which stores the index and updates the marks; RecieveBtnClick turns it back into
 * an ID and sends the claim.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "model/operations/Boxes.h"
#include "model/rules/rewards/Popups.h"
#include "ui/shop/pool/EquipChooseItem.h"
#include "ui/shop/pool/SuitPieces.h"

namespace keld {

/// The free pick of the S pool: one piece of the featured suit, chosen and claimed.
class GetChooseEquipDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mEquipChooseItems);
        fields.Method("RecieveBtnClick", [this](const Value&) { RecieveBtnClick(); });
        CloseOnAction(fields, "CloseBtnClick", *this);
    }

    void OnStart() override { Init(); }

    void Init() {
        equipIDs = SuitPieces::CurrentSuitPieceIDs();
        // Cutting the list keeps it in step with the cells: 6 pieces over 5 cells leave the
        // indices 0 to 4.
        if (equipIDs.size() > mEquipChooseItems.size()) {
            ReportMissingEntry("mEquipChooseItems", static_cast<int>(mEquipChooseItems.size()));
            equipIDs.resize(mEquipChooseItems.size());
        }
        FillFromFront(mEquipChooseItems, equipIDs.size(), [this](EquipChooseItem& cell, size_t k) {
            cell.Init(static_cast<int>(k), SuitPieces::PoolPiece(equipIDs[k]),
                      [this](int index) { ChooseCallBack(index); });
        });
    }

    void ChooseCallBack(int index) {
        mChooseIndex = index;
        for (const auto& cell : mEquipChooseItems) cell->SetChooseSign(index);
    }

    void RecieveBtnClick() {
        PlayClickSound();
        // Both no choice and an index without an entry give null, and so end in the tip.
        const std::string* chosen = mChooseIndex == -1 ? nullptr : EntryAt(equipIDs, mChooseIndex, "equipIDs");
        if (!chosen) return GameFunction::ShowTip("No Selection");
        // The answer may come after the dialog has gone. The reward still shows then, but Close
        // needs a living dialog behind `this`. A failed claim leaves the dialog open with its
        // choice.
        ApiHelper::RecieveAutoChooseSEquip(*chosen, [id = Id(), this](int code, const GoodsList& goods) {
            if (code != ResultCode::kDone) return;
            GameFunction::OpenRewardDialog(goods);
            if (id.IsAlive()) Close();
        });
    }

    std::vector<Ref<EquipChooseItem>> mEquipChooseItems;
    std::vector<std::string> equipIDs;
    int mChooseIndex = -1;
};

REGISTER_CLASS(GetChooseEquipDialog);

}  // namespace keld
