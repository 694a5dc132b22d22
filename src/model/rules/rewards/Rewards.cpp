/*
 * Turns table triples into reward entries through one path: the public functions choose a form,
 * Build sorts by goods type, and BuildProp resolves props by their kind. Some props become a
 * concrete skill or piece, and some turn their count into idle earnings at the current chapter's
 * rates. Results can therefore change between calls, with progress or by chance, so an entry that
 * was shown should be kept if the same one is to be granted.
 */
#include "model/rules/rewards/Rewards.h"

#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Draws.h"
#include "model/rules/rewards/IdleRewards.h"
#include "model/runtime/RunningManager.h"

namespace keld::GameFunction {

namespace {

/// A reward is built to be granted, or to be shown on a shelf; a few props count differently there.
enum class Form { Granted, Shown };

// For the props that use this, the count in the table means hours of idle time, not cards.
int64_t CardsOfIdleHours(int64_t hours) { return GetOnHookSkillCardReward(hours * kSecondsPerHour).count; }

std::optional<GoodsInfo> SkillCards(const std::string& skillID, int64_t count) {
    if (skillID.empty()) return std::nullopt;
    return GoodsInfo::OfProp(skillID, count);
}

/// One of the prop's skills that the player has begun to unlock; empty when there is none.
std::string DrawUnfinishedSkill(const Static_Prop_t& prop) {
    std::vector<std::string> skillIDs = Utils::ParseStrings(prop.Parameter, ';');
    std::erase_if(skillIDs, [](const std::string& skillID) {
        const SkillInfo* skill = UserModel::Instance().mSkillInfoDic.Find(skillID);
        // Skills without a record and skills already usable both drop out, leaving those that are
        // still being unlocked.
        return !skill || skill->isCanUse;
    });
    return RandomHelper::RandomItem(skillIDs);
}

std::optional<GoodsInfo> DrawSuitPiece(int64_t count) {
    // The offer is checked first so that the draw has a suit with at least one piece to choose
    // from.
    if (IsSuitOnOffer()) return GoodsInfo::OfShownEquip(DrawSuitEquipID(), kSEquipQuality, count);
    LogWarn("The suit \"{}\" has no pieces to draw from", UserModel::Instance().mEquipSuitID);
    return std::nullopt;
}

std::optional<GoodsInfo> BuildProp(const Static_Prop_t& prop, int64_t count, Form form) {
    const bool isShown = form == Form::Shown;
    // A count of 2 with a Parameter of "30" gives 2 * 30 * 60 = 3600 seconds; text that is no
    // number gives 0. It is a lambda because Parameter holds minutes only for the XMin types.
    const auto idleSeconds = [&] { return count * TryParseLong(prop.Parameter).value_or(0) * kSecondsPerMinute; };
    switch (static_cast<PropType>(prop.Type)) {
        case PropType::TargetEquipID:
            return GoodsInfo::OfShownEquip(prop.Parameter, std::to_string(prop.Quality), isShown ? 1 : count);
        case PropType::RandomSSSEquipInSuit: return DrawSuitPiece(count);
        case PropType::NewSkillCard: return SkillCards(DrawUnfinishedSkill(prop), CardsOfIdleHours(count));
        case PropType::TargetHighQualitySkillCard:
            // The shown form rounds down per hour, the granted one over the whole span. At 2.5
            // cards an hour, a count of 2 shows 2 * 2 = 4 and grants 5.
            return SkillCards(RunningManager::Instance()->mHightQualitySkillID,
                              isShown ? count * CardsOfIdleHours(1) : CardsOfIdleHours(count));
        case PropType::TargetOnWarSkillCard:
            return SkillCards(UserModel::Instance().mTargetOnWarSkillMaxUse, CardsOfIdleHours(count));
        // The entry keeps the prop's own id, so the skill is still undecided at this point.
        case PropType::TargetSkillQualityCard: return SkillCards(prop.Id, CardsOfIdleHours(count));
        case PropType::XMinGoldReward: return GetOnHookGoldReward(idleSeconds());
        case PropType::XMinDiamondReward: return GetOnHookDiamondReward(idleSeconds());
        case PropType::XMinCarPieceReward: return GetOnHookCarPieceReward(idleSeconds());
        case PropType::XMinSkillCardReward: return GetOnHookSkillCardReward(idleSeconds());
        case PropType::XMinStrengthReward: return GetOnHookEquipStrengthReward(idleSeconds());
        // Random skill and random equipment props also end here, under their own id and undrawn.
        default: return GoodsInfo::OfProp(prop.Id, count);
    }
}

std::optional<GoodsInfo> Build(GoodsType type, const std::string& id, int64_t count, Form form) {
    if (type == GoodsType::Equip) {
        // The quality is rolled on each call, so building the same triple twice can give different
        // qualities.
        return GoodsInfo::OfShownEquip(id, StaticDataInterface::EquipSynthesis().GetRandomEquipQuality(), count);
    }
    // Other goods types pass through without a table check, whereas an unknown prop id yields no
    // entry.
    if (type != GoodsType::Props) return GoodsInfo{type, id, count};
    const auto* prop = StaticDataInterface::Props().GetProps(id);
    return prop ? BuildProp(*prop, count, form) : std::nullopt;
}

GoodsList BuildAll(const std::vector<int>& types, const std::vector<std::string>& ids,
                   const std::vector<int64_t>& counts, Form form) {
    // Only positions present in all three lists are used: 3 types, 3 ids and 2 counts give 2
    // entries. Surplus ids or counts are ignored without a log line.
    const size_t complete = std::min({types.size(), ids.size(), counts.size()});
    if (complete < types.size()) {
        LogError("A reward list has {} types but {} ids and {} counts", types.size(), ids.size(), counts.size());
    }
    GoodsList list;
    for (size_t i = 0; i < complete; ++i) {
        if (auto goods = Build(static_cast<GoodsType>(types[i]), ids[i], counts[i], form)) list.push_back(*goods);
    }
    return list;
}

}  // namespace

std::optional<GoodsInfo> GetGoodsInfo(GoodsType type, const std::string& id, int64_t count) {
    return Build(type, id, count, Form::Granted);
}

std::optional<GoodsInfo> GetGoodsInfo(int type, const std::string& id, int64_t count) {
    return Build(static_cast<GoodsType>(type), id, count, Form::Granted);
}

std::optional<GoodsInfo> GetGoodsInfoNoRule(int type, const std::string& id, int64_t count) {
    return Build(static_cast<GoodsType>(type), id, count, Form::Shown);
}

GoodsList GetGoodsInfos(const std::vector<int>& types, const std::vector<std::string>& ids,
                        const std::vector<int64_t>& counts) {
    return BuildAll(types, ids, counts, Form::Granted);
}

GoodsList GetGoodsInfosNoRule(const std::vector<int>& types, const std::vector<std::string>& ids,
                              const std::vector<int64_t>& counts) {
    return BuildAll(types, ids, counts, Form::Shown);
}

GoodsList GetCaluteGoodInfos(const GoodsList& goods) {
    GoodsList merged;
    for (const GoodsInfo& entry : goods) {
        const auto same = std::ranges::find(merged, entry.ID, &GoodsInfo::ID);
        // Equipment of one id can differ in quality, so adding up counts would lose pieces. For
        // the rest, gold 10, diamond 5, gold 7 becomes gold 17, diamond 5.
        if (entry.type == GoodsType::Equip || same == merged.end()) {
            merged.push_back(entry);
        } else {
            same->count += entry.count;
        }
    }
    return merged;
}

bool JudgeIsHaveCountToGetProp(AdRewardType type) {
    const AdRewardInfo claims = UserModel::Instance().mAdRewardInfoDic.Get(type);
    // An unused free claim is enough by itself, even for a type without a table row.
    if (claims.freeCount == 0) return true;
    const auto* row = StaticDataInterface::AdReward().GetAdRewardDataByAdType(static_cast<int>(type));
    // Ads and prop exchanges have separate limits, and room under either one keeps the offer open.
    return row && (claims.adCount < row->AdCount || claims.propChangeCount < row->PropChangeCount);
}

}  // namespace keld::GameFunction
