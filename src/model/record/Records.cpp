/*
 * Builds reward and gift entries whose type, ID and parameters agree, and turns a prop position
 * into its name.
 */
#include "model/record/Records.h"

namespace keld {

std::string_view PropPosName(PropPosType position) {
#define KELD_NAME(name) #name,
    // Expanded from the same list as the enum, so a value is the index of its own name. A value
    // past the end yields "none".
    static constexpr std::string_view kNames[] = {KELD_PROP_POSITIONS(KELD_NAME)};
#undef KELD_NAME
    const auto index = static_cast<size_t>(position);
    return index < std::size(kNames) ? kNames[index] : kNames[0];
}

GoodsInfo GoodsInfo::OfProp(std::string propID, int64_t count) { return {GoodsType::Props, std::move(propID), count}; }

GoodsInfo GoodsInfo::OfEquip(EquipRef piece) {
    // The ID is copied before the piece is moved away. `piece` must not be null.
    GoodsInfo goods{GoodsType::Equip, piece->equipID, 1};
    goods.parameters.equipInfo = std::move(piece);
    return goods;
}

GoodsInfo GoodsInfo::OfShownEquip(const std::string& equipID, std::string quality, int64_t count) {
    auto piece = std::make_shared<EquipInfo>();
    piece->equipUid = kNoEquipUid;
    piece->equipID = equipID;
    piece->quality = std::move(quality);
    GoodsInfo goods = OfEquip(std::move(piece));
    goods.count = count;
    return goods;
}

GoodsInfo GoodsInfo::OfManorLevel(int totalLevel) {
    GoodsInfo goods{GoodsType::ManorReward, "", 0};
    goods.parameters.manorAllLv = totalLevel;
    return goods;
}

// `buyCount` stays 0 until `BuyShopGift` raises it.
ShopGiftInfo ShopGiftInfo::Offer(std::string giftID, ShopGiftType kind) { return {{std::move(giftID)}, kind}; }

}  // namespace keld
