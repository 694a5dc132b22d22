/*
 * Fills one perk row from its table entry, and can be run again after a level change to update the
 * lock.
 */
#include "ui/hub/skills/UpGradeItem.h"

#include "cells/ScreenHelpers.h"
#include "config/SkillTables.h"
#include "engine/ui/Label.h"
#include "model/record/Records.h"
#include "ui/hub/skills/SkillCards.h"

namespace keld {

REGISTER_CLASS(UpGradeItem);

void UpGradeItem::Describe(Fields& fields) { FIELD(mLvTxt), FIELD(mDesTxt), FIELD(mDesText), FIELD(mLockObj); }

void UpGradeItem::Init(const std::string& skillID, const std::string& skillEntryID) {
    const auto* entry = StaticDataInterface::SkillEntry().GetSkillEntryData(skillEntryID);
    if (!entry) return ReportMissingRow("SkillEntry", skillEntryID);
    SetNumberText(*mLvTxt, "Lv.<number>", entry->SkillLv);
    // Either label may be absent, so each is tested before use.
    for (const auto& label : {mDesTxt, mDesText}) {
        if (label) label->SetKey(entry->Des);
    }
    const SkillInfo* owned = SkillCards::Owned(skillID);
    // A skill not owned counts as level 0. A perk of level 5 is locked at 4 and open at 5.
    SetShown(mLockObj, (owned ? owned->level : 0) < entry->SkillLv);
}

}  // namespace keld
