/*
 * Turns reward entries into the concrete goods that a dialog can show. The preview of a chapter's
 * extra reward scales each table entry by the levels played and passes it to GetGoodInfoList,
 * which sorts by goods type and leaves props to Expand. Expand draws cards or equipment, and sends
 * time-based rewards back through GetGoodInfoList, so that what they yield is expanded too.
 */
#include "level/dialogs/RewardPreview.h"

#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "model/rules/rewards/Draws.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/rewards/Rewards.h"

namespace keld {
namespace {

GoodsList CardsOf(const std::vector<std::string>& skillIDs, int64_t countOfEach) {
    GoodsList cards;
    for (const std::string& skillID : skillIDs) {
        // An empty id stands for no card and is left out, so a list with nothing else gives no
        // goods.
        if (!skillID.empty()) cards.push_back(GoodsInfo::OfProp(skillID, countOfEach));
    }
    return cards;
}

GoodsList Expand(const Static_Prop_t& prop, int64_t count) {
    // Equipment is told apart before the switch on the type. It shows a single piece whatever the
    // count, and nothing if the draw finds none.
    if (GameFunction::IsEquipProp(prop)) {
        const auto piece = GameFunction::DrawEquip(prop);
        return piece ? GoodsList{GoodsInfo::OfShownEquip(piece->equipID, piece->quality)} : GoodsList();
    }
    switch (static_cast<PropType>(prop.Type)) {
        // Here the count goes into the draw and each drawn id becomes one card; the next case
        // draws a single id and gives it the whole count.
        case PropType::RandomSkill: return CardsOf(GameFunction::DrawSkillCards(prop, count), 1);
        case PropType::TargetSkillQualityCard: return CardsOf({GameFunction::DrawSkillOfQuality(prop)}, count);
        case PropType::XMinGoldReward:
        case PropType::XMinDiamondReward:
        case PropType::XMinCarPieceReward:
        case PropType::XMinSkillCardReward:
        case PropType::XMinStrengthReward: {
            // The result may be another prop that needs expanding, hence the way back through
            // GetGoodInfoList with the new type, id and count.
            const auto earned = GameFunction::GetGoodsInfo(GoodsType::Props, prop.Id, count);
            return earned ? GetGoodInfoList(earned->type, earned->ID, earned->count) : GoodsList();
        }
        default: return {GoodsInfo::OfProp(prop.Id, count)};
    }
}

}  // namespace

GoodsList GetGoodInfoList(GoodsType type, const std::string& id, int64_t count) {
    if (count <= 0) return {};
    if (type == GoodsType::Equip)
        return {GoodsInfo::OfShownEquip(id, StaticDataInterface::EquipSynthesis().GetRandomEquipQuality())};
    // Types other than equipment and props have no preview and give an empty list.
    if (type != GoodsType::Props) return {};
    if (const Static_Prop_t* prop = StaticDataInterface::Props().GetProps(id)) return Expand(*prop, count);
    GameFunction::ShowTip("找不到道具id:" + id);
    return {};
}

GoodsList PreviewExtraReward(int chapterID, int levelCount) {
    const StaticChapterReward& table = StaticDataInterface::ChapterReward();
    const Static_ChapterReward_t* row = table.GetChapterRewardData(chapterID);
    // A chapter without a row of its own uses the last row of the table.
    if (!row) row = table.GetLastChapterRewardData();
    if (!row) return {};
    GoodsList goods;
    // The three columns are read in parallel, so the shortest one sets how many entries count.
    const size_t rewards =
        std::min({row->LevelOnceRewardTypes.size(), row->LevelOnceRewardIDs.size(), row->LevelAdRewardCounts.size()});
    for (size_t i = 0; i < rewards; ++i) {
        // The fraction is dropped after the multiplication: 1.5 for 3 levels gives 4. A result of
        // 0 adds no goods.
        const auto count = Truncate<int64_t>(row->LevelAdRewardCounts[i] * static_cast<float>(levelCount));
        const GoodsList more =
            GetGoodInfoList(static_cast<GoodsType>(row->LevelOnceRewardTypes[i]), row->LevelOnceRewardIDs[i], count);
        goods.insert(goods.end(), more.begin(), more.end());
    }
    return goods;
}

}  // namespace keld
