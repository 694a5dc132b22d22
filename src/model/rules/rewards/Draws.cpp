/*
 * Picks the skills and equipment that random props turn into, reading the tables, the player's
 * records and the box being opened. Skill draws first gather the eligible skills, then weight them
 * by how far each lags behind the best-collected one. Equipment draws choose by prop type, and
 * DrawEquip checks every result against the equipment table before handing it out. The box kind
 * and count in RunningManager steer several draws, so they must be set before a box's contents are
 * drawn.
 */
#include "model/rules/rewards/Draws.h"

#include <algorithm>

#include "app/util/RandomHelper.h"
#include "app/util/Utils.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/core/Math.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/progress/Progress.h"
#include "model/runtime/RunningManager.h"

namespace keld::GameFunction {

namespace {

/// The quality of the fixed pieces that start every player off.
constexpr const char* kStartSequenceQuality = "2";

/// The cards spent on a skill's levels plus those in hand.
int64_t CardsCollected(const Static_Skill_t& row, const SkillInfo& skill) {
    // Adding back the cards already spent keeps levelling up from making a skill look less
    // collected.
    return StaticDataInterface::SkillUpLv().GetCurCostSuiAll(skill.level) +
           UserModel::Instance().PropCount(row.ConsumingPropID);
}

/// The further a skill lags behind the best-collected one, the more it weighs.
int CatchUpWeight(int64_t collected, int64_t mostCollected) {
    // With an index of 1.5 and a leader at 100 cards, a skill at 40 weighs 110 and the leader
    // itself 50. With an index below 1 the leader would come out negative, hence the floor of 0.
    const float index = StaticDataInterface::Configs().GetFloatDataById("RandomSkillIndex");
    return std::max(0, TruncToInt(index * static_cast<float>(mostCollected) - static_cast<float>(collected)));
}

ShopBoxKindType BoxBeingOpened() { return RunningManager::Instance()->mOpenBoxKindType; }

/// Among how many different skills the cards of one grant are spread.
int SkillSpread(const Static_Prop_t& prop) {
    // For these two boxes the spread comes from a table row chosen by whether one box or several
    // are opened. If that row is missing, the prop's own Parameter decides, as it does for other
    // boxes.
    const ShopBoxKindType box = BoxBeingOpened();
    if (box == ShopBoxKindType::Box1 || box == ShopBoxKindType::Box2) {
        const bool isSingle = RunningManager::Instance()->mOpenBoxCount == 1;
        if (const auto* row = StaticDataInterface::Props().GetProps(isSingle ? "P111SSSBox" : "P111SSSBox10"))
            return Utils::IntParseByString(row->Parameter);
    }
    return prop.Parameter.empty() ? 1 : Utils::IntParseByString(prop.Parameter);
}

struct Candidate {
    std::string skillID;
    int64_t collected;
    bool isPicked = false;
};

std::vector<Candidate> SkillCandidates() {
    std::vector<int> excluded;
    // Only this box leaves out qualities; for the others the list stays empty and excludes
    // nothing.
    if (BoxBeingOpened() == ShopBoxKindType::Box2)
        excluded = StaticDataInterface::Configs().GetIntArrayDataById("ShopBox2InorgeQuality");
    std::vector<Candidate> candidates;
    for (const auto& [skillID, skill] : UserModel::Instance().mSkillInfoDic) {
        const auto* row = StaticDataInterface::Skill().GetSkillData(skillID);
        if (row && skillID != kNormalAttackSkillID && skill.isCanUse &&
            std::ranges::count(excluded, row->Quality) == 0) {
            candidates.push_back({skillID, CardsCollected(*row, skill)});
        }
    }
    return candidates;
}

void PickAtRandom(std::vector<Candidate>& candidates, int count) {
    // The pool points into `candidates`, which must not grow or shrink while it is in use. Each
    // pick leaves the pool, so the picks are distinct, and a count above the number of candidates
    // simply picks them all.
    std::vector<Candidate*> pool;
    for (Candidate& candidate : candidates) pool.push_back(&candidate);
    for (; count > 0 && !pool.empty(); --count) {
        Candidate* picked = RandomHelper::RandomItem(pool);
        picked->isPicked = true;
        std::erase(pool, picked);
    }
}

EquipDraw DrawRandomEquip() {
    const std::vector<std::string> sequence =
        StaticDataInterface::Configs().GetStringArrayDataById("RandomEquipFixArray");
    const int handedOut = UserModel::Instance().mRandomEquipFixArray;
    // The starting sequence comes before any roll and ignores the box kind. The counter is only
    // read here, so repeated draws return the same piece until granting moves it on. Once it
    // reaches the length of the sequence, the weighted roll takes over.
    if (handedOut >= 0 && handedOut < std::ssize(sequence)) return {sequence[handedOut], kStartSequenceQuality, true};

    using enum EquipRanomType;
    const bool isSilverBox = BoxBeingOpened() == ShopBoxKindType::Box4;
    // The configured weights are matched to these qualities by position, so the order of this list
    // must agree with both config entries.
    const EquipRanomType drawn = RandomHelper::RandomItemByWeights<EquipRanomType>(
        {Quality1, Quality2, Quality3, Quality4, QualityS},
        StaticDataInterface::Configs().GetIntArrayDataById(isSilverBox ? "EquipBoxInorgeQualitys"
                                                                       : "EquipBoxQualityWeights"));
    if (drawn == None) return {};
    return {StaticDataInterface::Equip().GetRandomEquipID(drawn),
            drawn == QualityS ? kSEquipQuality : std::to_string(static_cast<int>(drawn))};
}

EquipDraw DrawByPropType(const Static_Prop_t& prop) {
    switch (static_cast<PropType>(prop.Type)) {
        case PropType::RandomEquip: return DrawRandomEquip();
        case PropType::TargetEquipID:
        case PropType::TargetSSSEquipQuality: return {prop.Parameter, std::to_string(prop.Quality)};
        case PropType::TargetEquipQuality:
            // Only the piece is random; the quality is fixed by the prop.
            return {StaticDataInterface::Equip().GetRandomEquipID(), std::to_string(prop.Quality)};
        case PropType::RandomSSSEquipInSuit: return {DrawSuitEquipID(), kSEquipQuality};
        default: return {};
    }
}

}  // namespace

std::vector<std::string> DrawSkillCards(const Static_Prop_t& prop, int64_t count) {
    std::vector<Candidate> candidates = SkillCandidates();
    if (candidates.empty()) return {};
    // The leader is taken from all candidates before the picking, so the weights do not depend on
    // whether the leader itself was picked.
    const int64_t mostCollected = std::ranges::max(candidates, {}, &Candidate::collected).collected;
    PickAtRandom(candidates, SkillSpread(prop));

    std::vector<std::string> skillIDs;
    std::vector<int> weights;
    for (const Candidate& candidate : candidates) {
        if (!candidate.isPicked) continue;
        skillIDs.push_back(candidate.skillID);
        weights.push_back(CatchUpWeight(candidate.collected, mostCollected));
    }
    std::vector<std::string> cards;
    // Cards are drawn with replacement, so one skill can fill several of them. The second test
    // covers a spread of 0, which leaves nothing picked.
    for (int64_t i = 0; i < count && !skillIDs.empty(); ++i)
        cards.push_back(RandomHelper::RandomItemByWeights(skillIDs, weights));
    return cards;
}

std::string DrawSkillOfQuality(const Static_Prop_t& prop) {
    std::vector<std::string> skillIDs;
    std::vector<std::optional<int64_t>> collected;
    for (const auto* row :
         StaticDataInterface::Skill().GetSkillListByQuality(Utils::IntParseByString(prop.Parameter))) {
        if (row->SkillID == kNormalAttackSkillID) continue;
        const SkillInfo* owned = UserModel::Instance().mSkillInfoDic.Find(row->SkillID);
        skillIDs.push_back(row->SkillID);
        // A skill without a record stays in the list with no value, to be told apart from one that
        // has a record but no cards.
        collected.push_back(owned ? std::optional(CardsCollected(*row, *owned)) : std::nullopt);
    }
    if (skillIDs.empty()) return {};
    // An empty optional sorts below any number, so this finds the best recorded skill, or 0 when
    // none has a record.
    const int64_t mostCollected = std::ranges::max(collected).value_or(0);
    std::vector<int> weights;
    // With an index of 1.5 and totals of none, 30 and 50, the weights are 0, 45 and 25.
    for (const auto& cards : collected) weights.push_back(cards ? CatchUpWeight(*cards, mostCollected) : 0);
    return RandomHelper::RandomItemByWeights(skillIDs, weights);
}

bool IsEquipProp(const Static_Prop_t& prop) {
    using enum PropType;
    // These types must match the cases of DrawByPropType: one listed only here would draw nothing
    // and be logged by DrawEquip.
    const auto type = static_cast<PropType>(prop.Type);
    return type == RandomEquip || type == TargetEquipID || type == TargetEquipQuality ||
           type == TargetSSSEquipQuality || type == RandomSSSEquipInSuit;
}

std::optional<EquipDraw> DrawEquip(const Static_Prop_t& prop) {
    EquipDraw draw = DrawByPropType(prop);
    // This covers ids from the fixed sequence and from Parameter as well as rolled ones, so a draw
    // that is returned always has a table row.
    if (StaticDataInterface::Equip().GetEquipData(draw.equipID)) return draw;
    LogError("The tables offer no equipment for the prop {}", prop.Id);
    return std::nullopt;
}

bool IsSuitOnOffer() {
    const auto* suit = StaticDataInterface::EquipGroup().GetEquipGroupBySuitID(UserModel::Instance().mEquipSuitID);
    return suit && !suit->IncludeEquipID.empty();
}

std::string DrawSuitEquipID() {
    const auto* suit = StaticDataInterface::EquipGroup().GetEquipGroupBySuitID(UserModel::Instance().mEquipSuitID);
    return suit ? RandomHelper::RandomItem(suit->IncludeEquipID) : std::string();
}

}  // namespace keld::GameFunction
