/*
 * From one uid the dialog draws the current piece and two preview records that it builds itself,
 * then waits for a button. Decompose sends the reset and leaves the dialog open until the answer
 * comes. Only a kDone answer shows the rewards, redraws the opener, closes the dialog and tells
 * the listeners, in that order; after another code the dialog stays as it was.
 */
#include "app/core/ConstantRoutes.h"
#include "app/dialog/BaseDialog.h"
#include "cells/EqItemCtrl.h"
#include "cells/EquipKeys.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"

namespace keld {

/// Confirms the reset of an S piece: it goes back to the first S step, and the player gets back a stack of the
/// material of its kind. It shows the piece now, the piece after the reset and the material.
class EquipDecomposeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mOrigonEquipItemCtr), FIELD(mDepsoitonEquipItemCtrs);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    }

private:
    void OnStart() override { Init(); }

    void Init() {
        // The uid is kept before the early return below, since ButtonClick sends it later.
        mEquipUID = EquipParam::DecomposeUid.Get(GetParameter(), kNoEquipUid);
        const EquipRef piece = GameFunction::GetEquipInfoByUID(mEquipUID);
        if (!piece) return;
        mOrigonEquipItemCtr->Init(mEquipUID, false, -1);
        mOrigonEquipItemCtr->SetIsOnInfo(true);

        // The preview goes into a new record, so the quality of the piece that was looked up is
        // not changed before the reset is done.
        auto after = std::make_shared<EquipInfo>();
        after->equipUid = mEquipUID;
        after->equipID = piece->equipID;
        after->quality = kSEquipQuality;
        if (const auto* cell = EntryAt(mDepsoitonEquipItemCtrs, 0, "mDepsoitonEquipItemCtrs")) (*cell)->Init(after);

        const auto* row = StaticDataInterface::Equip().GetEquipData(piece->equipID);
        // The step is looked up by the piece's present quality, not the one it goes back to,
        // because the returned count depends on how far the piece has come.
        const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality);
        auto material = std::make_shared<EquipInfo>();
        material->equipUid = mEquipUID;
        // The row's position decides the material, so pieces of one position give the same id;
        // without a row the id is empty, and without a step the count below is 0.
        material->equipID = row ? StaticDataInterface::Equip().GetTargetEquipID(row->Position) : std::string();
        material->quality = kSEquipQuality;
        material->count = step ? step->RewardEquipCount : 0;
        if (const auto* cell = EntryAt(mDepsoitonEquipItemCtrs, 1, "mDepsoitonEquipItemCtrs")) (*cell)->Init(material);
    }

    // The click sound plays for every action, including names that are then ignored.
    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "Close") return Close();
        if (action != "Decompose") return;
        ApiHelper::ResetEquipSmallStage(mEquipUID, WhileAlive(this, [this](int code, const GoodsList& goods) {
                                            if (code != ResultCode::kDone) return;
                                            GameFunction::OpenRewardDialog(goods);
                                            // The opener's callback is optional, and it is read
                                            // from the parameters before Close.
                                            if (const auto redraw = EquipParam::CallBack.Get(GetParameter())) redraw();
                                            Close();
                                            MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EQUIP_RESET);
                                        }));
    }

    Ref<EqItemCtrl> mOrigonEquipItemCtr;
    /// The piece after the reset, and the material returned.
    std::vector<Ref<EqItemCtrl>> mDepsoitonEquipItemCtrs;
    int64_t mEquipUID = kNoEquipUid;
};

REGISTER_CLASS(EquipDecomposeDialog);

}  // namespace keld
