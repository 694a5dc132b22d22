/*
 * Lists what a kind of box may give, using the rule row of the kind passed as parameter. That row
 * holds parallel lists of types, IDs, weights and equipment qualities; Init walks them with one
 * index and lets a BoxRuleItem draw each entry. A kind without a rule row is reported and the list
 * stays empty.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/assets/Template.h"
#include "model/record/GoodsInfo.h"
#include "ui/shop/ShopKeys.h"
#include "ui/shop/boxes/BoxRuleItem.h"

namespace keld {
namespace {

constexpr float kRowScale = 0.9f;

}  // namespace

/// The drop rates of a kind of box: one row for each thing that it may give, with its chance.
class ShopBoxRuleDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mBoxRuleItem), FIELD(mParentTran);
        CloseOnAction(fields, "ButtonClick", *this);
    }

    void OnStart() override { Init(); }

    void Init() {
        const int boxKind = ShopParam::BoxKind.Get(GetParameter());
        const auto* rule = StaticDataInterface::ShopBoxRule().GetShopBoxRuleData(boxKind);
        if (!rule) return ReportMissingRow("ShopBoxRule", std::to_string(boxKind));
        // GoodTypes sets the number of entries. An entry that lacks an ID or a weight is skipped
        // before its row is created, so it leaves no blank line.
        for (size_t i = 0; i < rule->GoodTypes.size(); ++i) {
            const std::string* id = EntryAt(rule->GoodIDs, static_cast<int>(i), "GoodIDs");
            const float* weight = EntryAt(rule->GoodWeights, static_cast<int>(i), "GoodWeights");
            if (!id || !weight) continue;
            Node* row = mBoxRuleItem.Instantiate(mParentTran);
            if (!row) continue;
            row->SetLocalScale(kRowScale);
            auto* item = row->Get<BoxRuleItem>();
            switch (static_cast<GoodsType>(rule->GoodTypes[i])) {
                // The weight goes on unchanged as the chance, so the table has to hold fractions:
                // 0.125 is shown as 12.5%.
                case GoodsType::Props: item->InitProp(*id, *weight); break;
                case GoodsType::Equip:
                    // Only equipment needs this list, since a prop's quality is read from its own
                    // table row.
                    if (const int* quality = EntryAt(rule->EquipQualitys, static_cast<int>(i), "EquipQualitys"))
                        item->InitEquip(*id, *quality, *weight);
                    break;
                default: break;
            }
        }
    }

    Template mBoxRuleItem;
    Ref<Node> mParentTran;
};

REGISTER_CLASS(ShopBoxRuleDialog);

}  // namespace keld
