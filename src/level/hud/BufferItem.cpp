/*
 * Fills one entry of the upgrades in effect, taking the icon from the config table and the rounds
 * from the record.
 */
#include "level/hud/BufferItem.h"

#include "app/util/ViewHelper.h"
#include "config/LevelTables.h"
#include "engine/ui/Label.h"
#include "model/record/BattleRecords.h"

namespace keld {

REGISTER_CLASS(BufferItem);

void BufferItem::Describe(Fields& fields) {
    FIELD(mSignImg);
    FIELD(mRoundTxt);
}

void BufferItem::Init(const IntensifyData& upgrade) {
    // An id without a row keeps the icon as it was, while the rounds are still updated.
    if (const auto* row = StaticDataInterface::Intensify().GetIntensifyData(upgrade.intensifyID)) {
        ViewHelper::UpdateSprite("Common/ImageRes/TalentTree/" + row->Icon + ".png", mSignImg);
    }
    mRoundTxt->SetText(std::to_string(upgrade.roundCount));
}

}  // namespace keld
