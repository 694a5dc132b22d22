// The small dialogs that only explain something. Nothing but their templates names these classes.

#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ManorTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace keld {

/// A box with a description and one button, which closes it.
class MessageDialog : public BaseDialog {
public:
    // Derived dialogs that add fields call this first, which also gives them the button that
    // closes the box.
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mTitleTxt), FIELD(mDesTxt);
        CloseOnAction(fields, "ButtonClick", *this);
    }

protected:
    Ref<Label> mTitleTxt, mDesTxt;
};

/// Shows the text whose key is the parameter "des".
class CommonMsgDialog : public MessageDialog {
    void OnStart() override { mDesTxt->SetKey(GetParameter("des").ToString()); }
};

/// Describes the prop or manor reward "goodInfo" (a `GoodsInfo`).
class CommonGoodMsgDialog : public MessageDialog {
    void Describe(Fields& fields) override {
        MessageDialog::Describe(fields);
        FIELD(mGoodsItem);
    }

    void OnStart() override {
        // Goods of other types leave the texts and the cell as the template has them. A manor
        // reward without a level is looked up as -1.
        const auto goods = GetParameter("goodInfo").To<GoodsInfo>();
        if (goods.type == GoodsType::Props) ShowProp(goods.ID);
        if (goods.type == GoodsType::ManorReward) ShowManorReward(goods.parameters.manorAllLv.value_or(-1));
    }

    void ShowProp(const std::string& propID) {
        const auto* prop = StaticDataInterface::Props().GetProps(propID);
        if (!prop) return;
        mTitleTxt->SetKey(prop->Name);
        mDesTxt->SetKey(prop->Des);
        // `Init` allows taps again, so `SetCanClick(false)` has to follow it; otherwise a tap on
        // the cell would open details from within the details. The count of 1 is only a filler for
        // `OfProp` and is hidden below.
        mGoodsItem->Init(GoodsInfo::OfProp(propID, 1));
        mGoodsItem->SetCanClick(false);
        mGoodsItem->ShowCountTxt(false);
    }

    void ShowManorReward(int totalLevel) {
        const auto* level = StaticDataInterface::ManorStrengthLv().GetDataByAllLv(totalLevel);
        if (!level) return LogError("no exit lv");
        // A level that unlocks a feature is described by that feature, and the attribute entry is
        // consulted only when no feature is found. If neither exists the description stays as it
        // was, but the cell is still filled.
        if (const auto* feature = StaticDataInterface::Unlock().GetUnlockValue(level->UnlockFunctionID)) {
            mDesTxt->SetKey(feature->Remark);
        } else if (const auto* entry = StaticDataInterface::ManorAttribute().GetManorAttributeData(level->EntryID)) {
            mDesTxt->SetKey(entry->Des);
        }
        mGoodsItem->InitManorReward(totalLevel);
    }

    Ref<GoodsItem> mGoodsItem;
};

/// Describes the skill "skillID".
class CommonSkillMsgDialog : public MessageDialog {
    void Describe(Fields& fields) override {
        MessageDialog::Describe(fields);
        FIELD(mSkillQualityBg), FIELD(mSkillIcon);
    }

    void OnStart() override {
        // An unknown skill leaves the dialog as its template has it, without a log entry.
        const auto* skill = StaticDataInterface::Skill().GetSkillData(GetParameter("skillID").ToString());
        if (!skill) return;
        mTitleTxt->SetKey(skill->SkillName);
        mDesTxt->SetKey(skill->Des);
        ShowPropIcon(mSkillIcon, skill->SkillIcon);
        // The quality goes straight into the picture's file name, so each quality in the skill
        // table needs a frame picture with that number.
        ShowQualityFrame(mSkillQualityBg, skill->Quality);
    }

    Ref<Image> mSkillQualityBg, mSkillIcon;
};

// Only the three concrete dialogs are registered; `MessageDialog` serves purely as their base.
REGISTER_CLASS(CommonMsgDialog);
REGISTER_CLASS(CommonGoodMsgDialog);
REGISTER_CLASS(CommonSkillMsgDialog);

}  // namespace keld
