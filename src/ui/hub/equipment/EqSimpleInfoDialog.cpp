/*
 * The dialog draws itself once, when it starts, from the piece its opener passes as the Info
 * parameter, and offers no action of its own but closing. The piece's id leads to the static row
 * that gives name, icon, position and effects, while its quality selects the frame, the images and
 * the quality name. The main value, the skill and the entry lines are filled by EquipDetail, which
 * receives plain pointers to the labels held here.
 */
#include <fmt/format.h>

#include "app/dialog/BaseDialog.h"
#include "app/util/ViewHelper.h"
#include "cells/EquipKeys.h"
#include "cells/EquipLooks.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hub/equipment/EffectLabel.h"
#include "ui/hub/equipment/EquipDetail.h"

namespace keld {

/// The short detail of any piece, owned or not, as it would be in a slot of level 1: for reward previews, the merge
/// result and the break-down preview.
class EqSimpleInfoDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mNameText), FIELD(mTypeText), FIELD(mLvText), FIELD(mQualityNameText), FIELD(mTittleQuaImg);
        FIELD(mQualityLabelImg), FIELD(mQualityImg), FIELD(mEquipIcon), FIELD(mIsSSSObj), FIELD(mAttrNameTexts);
        FIELD(mBaseValueTexts), FIELD(mGrowValueTexts), FIELD(mAttrIcon), FIELD(mSSSEffect), FIELD(mEffects);
        FIELD(mSkillName), FIELD(mSkillContent), FIELD(mRemainUpTxt), FIELD(mSkill), FIELD(mColor32s);
        CloseOnAction(fields, "CloseBtnClick", *this);
    }

private:
    void OnStart() override { Init(EquipParam::Info.Get(GetParameter())); }

    void Init(const EquipRef& piece) {
        const auto* row = piece ? EquipLooks::Row(piece->equipID) : nullptr;
        // A null piece, or an id without an equipment row, ends the drawing here: the dialog stays
        // open with its labels untouched.
        if (!row) return;
        SetShown(mIsSSSObj, EquipLooks::HasTopEntry(*row));
        // The same level 1 is passed to ShowMainValue below; change both together, or the value
        // will not belong to the level shown.
        SetNumberText(*mLvText, "Lv.<number>", 1);
        EquipDetail::ShowSkill(mSkill.Get(), mSkillName.Get(), mSkillContent.Get(), mRemainUpTxt.Get(), *row,
                               piece->quality, mColor32s);
        // The tier is part of two file names, so each tier needs both images: tier 3 loads
        // img_zb_hongfu3.png and img_zb_hongfuxiao3.png.
        const int tier = EquipLooks::Tier(piece->quality);
        ShowQualityFrame(mQualityImg, tier);
        EquipLooks::ShowIcon(mEquipIcon, *row);
        EquipDetail::ShowMainValue(
            {First(mAttrNameTexts), mAttrIcon.Get(), First(mBaseValueTexts), First(mGrowValueTexts)}, piece, *row, 1,
            false);
        if (const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality))
            mQualityNameText->SetKey(step->QualityName);
        ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Image/img_zb_hongfu{}.png", tier), mTittleQuaImg);
        ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Image/img_zb_hongfuxiao{}.png", tier),
                                 mQualityLabelImg);
        if (const auto* position = EquipLooks::PositionRow(*row)) mTypeText->SetKey(position->Name);
        mNameText->SetKey(row->Name);
        EquipDetail::ShowEntries(mEffects, mSSSEffect.Get(), *row, piece->quality);
    }

    // An empty list gives null, which ShowMainValue accepts for the name, value and gain labels by
    // skipping them.
    static Label* First(const std::vector<Ref<Label>>& labels) {
        return labels.empty() ? nullptr : labels.front().Get();
    }

    Ref<Label> mNameText, mTypeText, mLvText, mQualityNameText;
    Ref<Image> mTittleQuaImg, mQualityLabelImg, mQualityImg, mEquipIcon, mAttrIcon;
    Ref<Node> mIsSSSObj, mSkill;
    std::vector<Ref<Label>> mAttrNameTexts, mBaseValueTexts, mGrowValueTexts;
    Ref<EffectLabel> mSSSEffect;
    std::vector<Ref<EffectLabel>> mEffects;
    Ref<Label> mSkillName, mSkillContent, mRemainUpTxt;
    // Indexed by a quality step's EquipQuality less one, for the colour of the unlock hint.
    std::vector<Color> mColor32s;
};

REGISTER_CLASS(EqSimpleInfoDialog);

}  // namespace keld
