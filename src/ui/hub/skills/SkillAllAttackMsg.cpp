#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Label.h"
#include "ui/hub/skills/SkillCards.h"

namespace keld {

/// How much the levels of skill cards add to the damage of every skill: all of them, or, with "isOneCard", one card's
/// level, which the text says so that it is not read as the sum that the list shows.
class SkillAllAttackMsg : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mAttackTxt), FIELD(mDesTxt);
        CloseOnAction(fields, "ButtonClick", *this);
    }

    void OnStart() override {
        const Label::Writer attack = [fraction = GetParameter("attackPct").ToFloat()] {
            return SkillCards::PercentText(fraction);
        };
        mAttackTxt->SetWritten(attack);
        const bool isOneCard = GetParameter("isOneCard").ToBool();
        SetNumberText(
            *mDesTxt,
            isOneCard ? "This card's level: all skill damage +<number>" : "Brick Upgrade: Global Damage +<number>",
            attack);
    }

    Ref<Label> mAttackTxt, mDesTxt;
};

REGISTER_CLASS(SkillAllAttackMsg);

}  // namespace keld
