/*
 * Answers shop look-ups by type, kind, product and fund. Two of them depend on more than the
 * tables: the chapter gift asks `PlayerFacts` what has been bought, and the steps of a talent or
 * chapter fund follow the id named by the remote configuration. Results are worked out anew on
 * each call, so they can change while the tables stay the same.
 */
#include "config/ShopTables.h"

#include "app/core/ConstantFunctions.h"
#include "app/remote/RemoteConfigLoader.h"
#include "config/PlayerFacts.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr int kUnlockByChapter = 1;

/// The talent or chapter fund that the remote configuration asks for; empty for the type's first.
std::string RemoteFundID(FundsType type) {
    // Without a loader the result is empty, which makes the caller use the first fund. Any type
    // but Talent is handled as the chapter fund, so callers must pass only those two.
    const RemoteConfigLoader* remote = RemoteConfigLoader::Instance();
    if (!remote) return {};
    if (type == FundsType::Talent) return remote->mRemoteConfigTalentFund.TalentFundID;
    // While this function is unlocked the remote level fund is ignored in favour of the first one
    // in the table.
    if (remote->mRemoteConfigFunctionController.IsUnlockFunction(Constant::Function_Key_FunctionChapterFund)) return {};
    return remote->mRemoteConfigLevelFund.LevelFundID;
}

}  // namespace

Rows<Static_Shop_t> StaticShop::GetShopDataByShopType(int shopType) const {
    return Where([&](const auto& row) { return row.ShopType == shopType; });
}

std::vector<std::string> StaticShopBox::GetShopBoxIdsByBoxKinds(const std::vector<ShopBoxKindType>& kinds) const {
    return KeysOf(Where([&](const auto& row) {
        // Ids come out in table order, not in the order of `kinds`, and an empty `kinds` yields
        // none.
        return std::find(kinds.begin(), kinds.end(), ShopBoxKindType{row.BoxKind}) != kinds.end();
    }));
}

const Static_ShopGift_t* StaticShopGift::GetShopGiftDataByRealGiftID(const std::string& realGiftID) const {
    return FirstWhere([&](const auto& row) { return row.RealGiftID == realGiftID; });
}

const Static_ShopGift_t* StaticShopGift::GetShopGiftDataByProductionId(const std::string& productionId) const {
    return FirstWhere([&](const auto& row) { return row.ProductionId == productionId; });
}

Rows<Static_ShopGift_t> StaticShopGift::GetShopGiftList(ShopGiftType kind) const {
    return Where([&](const auto& row) { return ShopGiftType{row.GiftKind} == kind; });
}

const Static_ShopGift_t* StaticShopGift::GetNewShopGiftByChapterIDAndCanBuy(int chapterID) const {
    const Static_ShopGift_t* candidate = nullptr;
    const Static_ShopGift_t* fallback = nullptr;
    for (const Static_ShopGift_t* gift : GetShopGiftList(ShopGiftType::ChapterGift)) {
        if (gift->UnlockType != kUnlockByChapter || gift->UnlockID.empty()) continue;
        const auto opensAt = NumberIn<int>(*gift, "UnlockID", gift->UnlockID);
        if (!opensAt) continue;
        // Set before the break, so that it ends as the first gift still closed, or the last gift
        // when all are open. The break needs gifts in rising `UnlockID`. With gifts opening at 2,
        // 4 and 6 and chapter 5, buying the second leaves the first as candidate; buying both
        // returns the one for 6.
        fallback = gift;
        if (*opensAt > chapterID) break;
        if (!PlayerFacts::Current().HasBoughtChapterGift(gift->GiftID)) candidate = gift;
    }
    return candidate ? candidate : fallback;
}

const Static_ShopVip_t* StaticShopVip::GetShopVipData(VipType type) const {
    return LastWhere([&](const auto& row) { return VipType{row.Type} == type; });
}

Rows<Static_ShopFunds_t> StaticShopFunds::StepsOfType(int fundType) const {
    return Where([&](const auto& row) { return row.FundsType == fundType; });
}

Rows<Static_ShopFunds_t> StaticShopFunds::GetShopFundListByFundType(int fundType) const {
    auto steps = StepsOfType(fundType);
    const FundsType type{fundType};
    // Other types return all their steps, whatever their `ShopID`.
    if (type != FundsType::Talent && type != FundsType::Chapter) return steps;
    if (steps.empty()) {
        ReportMissing("fund of type " + std::to_string(fundType));
        return steps;
    }
    std::string fundID = RemoteFundID(type);
    if (fundID.empty()) fundID = steps.front()->ShopID;
    auto chosen = Where([&](const auto& row) { return row.FundsType == fundType && row.ShopID == fundID; });
    // A remote id that matches no step of this type yields the steps of all its funds together,
    // not just the first fund's.
    return chosen.empty() ? steps : chosen;
}

std::string StaticShopFunds::GetShopIDByFundType(int fundType) const {
    // The remote choice plays no part here, so this can differ from the fund whose steps
    // `GetShopFundListByFundType` returns.
    const auto* first = FirstWhere([&](const auto& row) { return row.FundsType == fundType; });
    return first ? first->ShopID : std::string();
}

std::string StaticShopFunds::GetChangeUniqID(const std::string& uniqID, int fundType) const {
    const Static_ShopFunds_t* step = Find(uniqID);
    if (!step || step->FundsType != fundType) return {};
    Rows<Static_ShopFunds_t> own;
    Rows<Static_ShopFunds_t> others;
    // Splits the type's steps into the fund of `step` and the rest, both in table order, so that
    // positions can be compared. With own steps A1, A2, A3 and others B1, B2, A2 maps to B2, while
    // A3 has no counterpart and gives an empty id.
    for (const auto* row : StepsOfType(fundType)) (row->ShopID == step->ShopID ? own : others).push_back(row);
    const auto place = static_cast<size_t>(std::find(own.begin(), own.end(), step) - own.begin());
    return place < others.size() ? others[place]->UniqID : std::string();
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticShop& StaticDataInterface::Shop() { return Global<StaticShop>(); }
const StaticShopBox& StaticDataInterface::ShopBox() { return Global<StaticShopBox>(); }
const StaticShopGift& StaticDataInterface::ShopGift() { return Global<StaticShopGift>(); }
const StaticShopBuyRule& StaticDataInterface::ShopBuyRule() { return Global<StaticShopBuyRule>(); }
const StaticShopVip& StaticDataInterface::ShopVip() { return Global<StaticShopVip>(); }
const StaticShopGiftPush& StaticDataInterface::ShopGiftPush() { return Global<StaticShopGiftPush>(); }
const StaticShopFunds& StaticDataInterface::ShopFunds() { return Global<StaticShopFunds>(); }
const StaticShopBoxRule& StaticDataInterface::ShopBoxRule() { return Global<StaticShopBoxRule>(); }

}  // namespace keld
