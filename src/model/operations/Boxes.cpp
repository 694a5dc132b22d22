/*
 * Opens boxes for the shop, for rewards and for the player's own pick. The two shop calls find the
 * box and its buy rule, settle every refusal before anything changes, and leave contents and
 * counters to BoxOpening. They differ in payment: a single opening follows the type that
 * GetGoodRuleType gives, a bulk opening always costs the rule's currency. The other two take no
 * payment and do not use a BoxOpening.
 */
#include "model/operations/Boxes.h"

#include "app/core/ConstantRoutes.h"
#include "config/ShopTables.h"
#include "model/operations/BoxOpening.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/shop/Prices.h"
#include "model/rules/shop/ShopRules.h"

namespace keld::ApiHelper {

namespace {

constexpr const char* kNoSuchBoxTip = "不存在的宝箱";
constexpr int kBoxesPerKeyBundle = 10;

/// The tip that says why the next opening cannot be had in the way that is due; null when it can.
const char* ObstacleTo(const GoodRulePayment& payment, const GoodRuleInfo* uses, const Static_ShopBuyRule_t& rule) {
    constexpr const char* kUsedUp = "no free Count";
    switch (payment.type) {
        // A box without a use record is free whatever the value says.
        case GoodRuleType::Free: return uses && payment.value <= 0 ? kUsedUp : nullptr;
        case GoodRuleType::ExclusiveProp: return payment.value <= 0 ? "no use count" : nullptr;
        case GoodRuleType::Ad: return uses->adCD > 0 ? "cd" : nullptr;
        // Only checks that the rule names a currency; whether the player has enough is tested
        // later with CanPay.
        default: return rule.CommonPropID.empty() ? kUsedUp : nullptr;
    }
}

}  // namespace

void OpenOneShopCardBox(const std::string& boxID, const GoodsCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
    if (!box) return Refuse(callBack, kNoSuchBoxTip);
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(boxID);
    if (!rule) return RefuseBadRow(callBack, "ShopBuyRule", boxID);
    const GoodRuleInfo* uses = user.mGoodRuleInfoDic.Find(boxID);
    const GoodRulePayment payment = GameFunction::GetGoodRuleType(uses);
    if (const char* obstacle = ObstacleTo(payment, uses, *rule)) return Refuse(callBack, obstacle);

    const bool withKeys = payment.type == GoodRuleType::ExclusiveProp;
    const bool withCurrency = payment.type == GoodRuleType::CommonProp;
    // At 2 keys a box the bundle needs 20 keys: 20 open ten boxes, 19 open one. The floor of 1
    // keeps a key cost of 0 from lowering the threshold to 0, so ten keys are still needed.
    const bool isBundle =
        withKeys && payment.value >= kBoxesPerKeyBundle * std::max<int64_t>(rule->ExclusivePropCounts, 1);
    const int count = isBundle ? kBoxesPerKeyBundle : 1;
    BoxOpening opening(*box, count, BoxOpening::Lines::DrawOne);
    // Asked once the count is known, because the suit guarantee depends on it, and before payment,
    // so a bad row costs the player nothing.
    if (!opening.IsPossible()) return RefuseBadRow(callBack, "ShopBox", boxID);
    if (withCurrency && !CanPay(rule->CommonPropID, rule->CommonPropCount)) return Refuse(callBack);

    // The last refusal is behind, so from here the opening runs to its end. A bundle pays for all
    // ten boxes at once.
    if (withKeys) Pay(rule->ExclusivePropID, rule->ExclusivePropCounts * count, opening.Position());
    if (withCurrency) Pay(rule->CommonPropID, rule->CommonPropCount, opening.Position());
    const GoodsList contents = opening.Open();
    // Uses the type found before payment; asking again now could give another answer, since the
    // keys may be spent.
    user.ChangeGoodRuleInfo(boxID, payment.type);
    Emit(Constant::MSG_UPDATE_PROPS);
    opening.Finish(contents);
    Done(callBack, contents);
}

void OpenTenShopCardBox(const std::string& boxID, int openCount, const GoodsCallback& callBack) {
    const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
    if (!box) return Refuse(callBack, kNoSuchBoxTip);
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(boxID);
    if (!rule) return RefuseBadRow(callBack, "ShopBuyRule", boxID);
    // Bulk opening has no free, key or ad route, so a rule without a currency rules it out.
    if (openCount < 1 || rule->CommonPropID.empty()) return Refuse(callBack);
    BoxOpening opening(*box, openCount, BoxOpening::Lines::All);
    if (!opening.IsPossible()) return RefuseBadRow(callBack, "ShopBox", boxID);
    // Price and funds are settled before Open, because here the payment follows the grant.
    const int64_t price = GameFunction::GetBulkBoxPrice(boxID, openCount);
    if (!CanPay(rule->CommonPropID, price)) return Refuse(callBack);

    const GoodsList contents = opening.Open();
    Pay(rule->CommonPropID, price, opening.Position());
    opening.Finish(contents);
    Done(callBack, contents);
}

void OpenShopCardBox(const std::string& boxID, const GoodsCallback& callBack) {
    const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
    if (!box) return Refuse(callBack, kNoSuchBoxTip);
    const RewardColumns lines{box->RewardTypes, box->RewardIDs, box->RewardCounts};
    // The whole row is checked before the first line is granted, so a broken row gives nothing
    // instead of a part.
    if (!lines.IsComplete()) return RefuseBadRow(callBack, "ShopBox", boxID);
    GoodsList contents;
    for (const GoodsInfo& line : lines.AsWritten()) {
        Append(contents, UpdateProps(line.ID, line.count, ShowRewardEffectType::Fly, PropPosType::other));
    }
    // A step of a greater grant, which keeps the change once it is whole.
    if (callBack) callBack(ResultCode::kDone, GetCaluteGoodInfos(contents));
}

void RecieveAutoChooseSEquip(const std::string& equipID, const GoodsCallback& callBack) {
    // Materials never reach the grant; they end in the same empty list as a grant that failed.
    const GoodsList piece = GameFunction::IsEquipMaterial(equipID) ? GoodsList() : GrantSPiece(equipID);
    // Sent on failure too, before the result is known to the caller.
    Emit(Constant::MSG_NOTIFY_OPEN_SHOP_BOX);
    if (piece.empty()) return Answer(callBack, ResultCode::kNotGranted);
    // Runs only with a piece in hand, so a failed pick does not clear the record.
    UserModel::Instance().ClearAutoEquipShopBox();
    Done(callBack, piece);
}

}  // namespace keld::ApiHelper
