/*
 * Serves as a cell that shows either a prop or a piece of equipment and asks for a grant of it
 * when its button is pressed. One of the two Init methods must run first: it stores the ID, fills
 * the shared goods item and shows the matching root. GMButtonClick then picks the grant by the
 * action text and ignores a press whose ID was never set.
 */
#include "ui/hub/gm/GMPropWidget.h"

#include <fmt/format.h>

#include "app/text/Translation.h"
#include "app/util/RandomHelper.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "model/operations/GmGrants.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
namespace {

const std::vector<std::string> kEquipQualities = {"4", "5"};
constexpr const char* kGotEquipTip = "获得{0}个{1}";

}  // namespace

void GMPropWidget::Describe(Fields& fields) {
    FIELD(mGoodsItem), FIELD(mPropsRoot), FIELD(mEquipsRoot);
    fields.Method("GMButtonClick", [this](const Value& action) { GMButtonClick(action.ToString()); });
}

// `count` is only the number drawn in the cell; a press grants kGrantedProps whatever it says.
void GMPropWidget::InitPropsItem(const std::string& propsID, int64_t count) {
    mPropsID = propsID;
    if (mGoodsItem) mGoodsItem->InitProps(propsID, count);
    SetShown(mPropsRoot.Get(), true);
    SetShown(mEquipsRoot.Get(), false);
}

void GMPropWidget::InitEquipItem(const std::string& equipID) {
    mEquipID = equipID;
    // A special piece always arrives at the S step, so the cell shows that one.
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    const bool isSpecial = row && !row->SSSEffectID.empty();
    // The quality is drawn once and kept, so the cell shows the same quality that GMButtonClick
    // later asks for. Drawing again at the press could grant a different one from the one on show.
    mEquipQuality = isSpecial ? kSEquipQuality : RandomHelper::RandomItem(kEquipQualities);
    if (mGoodsItem)
        mGoodsItem->InitEquips(std::make_shared<EquipInfo>(EquipInfo{.equipID = equipID, .quality = mEquipQuality}));
    SetShown(mPropsRoot.Get(), false);
    SetShown(mEquipsRoot.Get(), true);
}

void GMPropWidget::GMButtonClick(const std::string& action) {
    PlayClickSound();
    if (action == "addProps" && !mPropsID.empty()) {
        ApiHelper::GmGrantProps(mPropsID, kGrantedProps, [](int code, const GoodsList& granted) {
            if (code == ResultCode::kDone) GameFunction::OpenRewardDialog(granted);
        });
    } else if (action == "addEquips" && !mEquipID.empty()) {
        const auto* row = StaticDataInterface::Equip().GetEquipData(mEquipID);
        const std::string name = row ? StringExtensions::GetTranslation(row->Name) : mEquipID;
        // The callback holds its own copy of the name and no pointer to the cell, so it does not
        // depend on the cell still being there when the answer arrives.
        ApiHelper::GmGrantEquip(mEquipID, mEquipQuality, [name](int, const EquipRef&) {
            GameFunction::ShowTip(fmt::format(fmt::runtime(StringExtensions::GetTranslation(kGotEquipTip)), 1, name),
                                  true);
        });
    }
}

REGISTER_CLASS(GMPropWidget);

}  // namespace keld
