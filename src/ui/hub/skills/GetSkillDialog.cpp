/*
 * Presents a list of obtained skill cards, one cell for each id in the "skillIDs" parameter. The
 * dialog reads the list when it starts and fills its cells from the front; each cell draws its
 * icon and quality frame from the Skill table and keeps its id for the tap that opens the detail.
 */
#include "app/core/ConstantDialogs.h"
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/SkillTables.h"
#include "engine/ui/Image.h"
#include "model/GameFunction.h"
#include "ui/hub/skills/SkillCards.h"

namespace keld {

/// A newly obtained skill card in the pop-up that presents them; a tap opens its detail.
class GetSkillItem : public Component {
public:
    void Init(const std::string& skillID) {
        // Kept before the lookup, so a tap still passes this cell's own id when the row is missing
        // and nothing was drawn.
        mSkillID = skillID;
        const auto* row = StaticDataInterface::Skill().GetSkillData(skillID);
        if (!row) return ReportMissingRow("Skill", skillID);
        SkillCards::ShowIcon(mSkillIcon, *row);
        ShowQualityFrame(mFrameImg, row->Quality);
    }

private:
    void Describe(Fields& fields) override {
        FIELD(mSkillIcon), FIELD(mFrameImg);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void ButtonClick() const {
        PlayClickSound();
        // The detail opens without closing this pop-up, so the player can go through several
        // cards.
        GameFunction::OpenScreen(Constant::SkillMsgDialog, {{"skillID", mSkillID}});
    }

    Ref<Image> mSkillIcon, mFrameImg;
    std::string mSkillID;
};

REGISTER_CLASS(GetSkillItem);

/// Presents the skill cards that the player has just obtained.
class GetSkillDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mGetSkillItems);
        CloseOnAction(fields, "CloseBtnClick", *this);
    }

    void OnStart() override {
        const auto skillIDs = GetParameter("skillIDs").To<std::vector<std::string>>();
        // Cell `i` takes id `i`, so the cards appear in the order in which the caller listed them.
        FillFromFront(mGetSkillItems, skillIDs.size(), [&](GetSkillItem& cell, size_t i) { cell.Init(skillIDs[i]); });
    }

    std::vector<Ref<GetSkillItem>> mGetSkillItems;
};

REGISTER_CLASS(GetSkillDialog);

}  // namespace keld
