/*
 * Decides which upgrade cards a run is offered, and picks single upgrades and skills by how much
 * has been put into them. Candidates reduces the upgrade table to the rows that pass IsOffered,
 * and DrawPlannedOffer lets an OfferDraw fill the slots of the chapter's plan from them, one after
 * another. What the run already has is read from mAllIntensifyIDs on each call, so a new upgrade
 * counts from the next draw on.
 */
#include "app/util/RandomHelper.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "level/controller/LevelController.h"
#include "level/controller/UpgradeRules.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"

namespace keld {
namespace {

using Upgrade = Static_Intensify_t;

// `IntensifyType`
constexpr int kInThreeChoose = 1, kInShop = 2, kInBoth = 3;
// `AppearType`
constexpr int kNeverForAd = 1, kOnlyForAd = 2;
// `UnlockType`
constexpr int kByChapter = 0, kByCarSkill = 1, kBySkillEntry = 2;
/// The upgrades of its skill that a conditional ad card waits for.
constexpr int kPicksBeforeAdCard = 4;

template <class List, class Item>
bool Has(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

/// The card skill that an upgrade belongs to; empty when it names none that exists.
std::string MainSkillOf(const Upgrade& row) {
    const Static_Skill_t* skill =
        row.FactorIds.empty() ? nullptr : StaticDataInterface::Skill().GetSkillData(row.FactorIds);
    if (!skill) return {};
    // A skill that belongs to a group stands for the group: if FactorIds names B and B's GroupID
    // is A, the answer is A.
    return skill->GroupID.empty() ? row.FactorIds : skill->GroupID;
}

bool AppearsIn(const Upgrade& row, OfferKind kind) {
    // Only ThreeChoose has a type of its own here; offers for an ad draw on the shop's cards.
    const int ownType = kind == OfferKind::ThreeChoose ? kInThreeChoose : kInShop;
    return row.IntensifyType == ownType || row.IntensifyType == kInBoth;
}

/// Some cards are only, or never, offered for an ad.
bool FitsAds(const Upgrade& row, OfferKind kind) {
    // Only the one opposing type is shut out, so a row with another AppearType fits both sorts of
    // offer.
    return row.AppearType != (kind == OfferKind::Ad ? kNeverForAd : kOnlyForAd);
}

bool IsUnlocked(const Upgrade& row) {
    const UserModel& user = UserModel::Instance();
    // The chapter itself must be passed: a factor of 3 opens the card once mChapterID is 4.
    if (row.UnlockType == kByChapter) return row.UnlockFactor < user.mChapterID;
    if (row.UnlockType == kByCarSkill) return !PlayerCarPropID().empty();
    // A type that is not listed counts as unlocked.
    if (row.UnlockType != kBySkillEntry) return true;
    const std::string skillID = MainSkillOf(row);
    const SkillInfo* skill = user.mSkillInfoDic.Find(skillID);
    if (!skill) return false;
    // With a negative factor it is enough to own the skill. Otherwise the entries opened by the
    // skill's level have to name this card.
    return row.UnlockFactor < 0 ||
           Has(StaticDataInterface::SkillEntry().GetUnlockThreeChooseBySkillID(skillID, skill->level), row.ID);
}

/// A weighted pick among the rows that `accepts`; empty when it accepts none.
std::string PickAmong(const Rows<Upgrade>& rows, const std::function<bool(const Upgrade&)>& accepts) {
    std::vector<std::string> ids;
    std::vector<int> weights;
    for (const Upgrade* row : rows) {
        if (!accepts(*row)) continue;
        // The two lists must stay in step, as a weight belongs to the id at the same place.
        ids.push_back(row->ID);
        weights.push_back(row->RandomWeight);
    }
    return ids.empty() ? std::string() : RandomHelper::RandomItemByWeights(ids, weights);
}

/// Draws the cards of one offer. A draw that finds nothing of its kind falls back on a free one.
class OfferDraw {
public:
    // `taken` is kept by reference and must outlive the draw. The test for room reads
    // mOwnedSystems, not the parameter, which has been moved from by then; this works because the
    // member is declared before mHasRoom.
    OfferDraw(Rows<Upgrade> candidates, std::vector<int> ownedSystems, const std::vector<std::string>& taken)
        : mPool(std::move(candidates)),
          mOwnedSystems(std::move(ownedSystems)),
          mTaken(taken),
          mHasRoom(std::ssize(mOwnedSystems) < StaticDataInterface::Configs().GetIntDataById("OnceMaxSkillCount")) {}

    /// Empty when the candidates have run out.
    std::string Next(InvestmentType type, const std::string& targetID) {
        std::string id;
        switch (type) {
            case InvestmentType::HaveStudyRandomOne: id = GetHaveStudyRandomIntensifyID(); break;
            case InvestmentType::NoStudyRandomOne: id = GetHaveNoStudyRandomIntensifyID(); break;
            case InvestmentType::TargetOne: id = GetTargetIntensifyID(targetID); break;
            case InvestmentType::RandomOne: break;
            // An unknown type leaves its slot empty, without falling back on a free card.
            default: return {};
        }
        if (id.empty()) id = GetRandomIntensifyID();
        // A drawn card leaves the pool, so that later picks from it cannot bring the same one
        // again.
        std::erase_if(mPool, [&](const Upgrade* row) { return row->ID == id; });
        return id;
    }

private:
    bool IsOwned(const Upgrade& row) const { return Has(mOwnedSystems, row.SkillSystemType); }

    std::string GetRandomIntensifyID() const {
        return PickAmong(mPool, [&](const Upgrade& row) {
            // Without room for another system, only cards of the owned systems and those outside
            // any particular system remain.
            return mHasRoom || IsOwned(row) || row.SkillSystemType == kNoSkillSystem ||
                   row.SkillSystemType == kCommonSkillSystem;
        });
    }

    std::string GetHaveStudyRandomIntensifyID() const {
        return PickAmong(mPool, [&](const Upgrade& row) { return IsOwned(row); });
    }

    std::string GetHaveNoStudyRandomIntensifyID() const {
        return PickAmong(mPool, [&](const Upgrade& row) {
            // A run without room gets nothing here, and Next then turns to a free pick.
            return mHasRoom && !IsOwned(row) && row.SkillSystemType != kCommonSkillSystem;
        });
    }

    std::string GetTargetIntensifyID(const std::string& targetID) const {
        const Upgrade* target = FindUpgrade(targetID);
        // A target is refused when the run already has it, or when it would bring in a new system
        // without room for one. An empty target comes back empty, so Next replaces it in the same
        // way.
        return !Has(mTaken, targetID) && (mHasRoom || (target && IsOwned(*target))) ? targetID : std::string();
    }

    Rows<Upgrade> mPool;
    std::vector<int> mOwnedSystems;
    const std::vector<std::string>& mTaken;
    /// The run may still take up another skill system.
    bool mHasRoom;
};

}  // namespace

bool LevelController::IsAllowed(const Upgrade& row, OfferKind kind) const {
    // A card that cannot be added repeatedly is out once the run has it.
    if (!AppearsIn(row, kind) || (!row.IsCanMultAdd && Has(mAllIntensifyIDs, row.ID)) || !IsUnlocked(row)) return false;
    if (!row.FactorIds.empty()) {
        const std::string skillID = MainSkillOf(row);
        if (skillID.empty()) LogWarn("Upgrade {} names the unknown skill {}", row.ID, row.FactorIds);
        // An unknown skill has an empty id here, which is not expected among the skills taken
        // along, so the card drops out after the warning.
        if (!Has(mCurBattleChapterData.onWarSkillIDs, skillID)) return false;
    }
    // Every precondition must have been chosen in this run; a card without any passes.
    return std::ranges::all_of(row.Preconditions, [&](const std::string& id) { return Has(mAllIntensifyIDs, id); });
}

bool LevelController::IsOffered(const Upgrade& row, OfferKind kind) const {
    if (!IsAllowed(row, kind) || !FitsAds(row, kind)) return false;
    // Outside ad offers, a conditional ad card stays out while its skill has 3 upgrades and comes
    // in with the fourth. The offer for an ad does not wait.
    const bool waitsForPicks = kind != OfferKind::Ad && row.IsCanByAdGet && row.AdGetConditional;
    return !waitsForPicks || GetCurSkillChooseCount(row.FactorIds) >= kPicksBeforeAdCard;
}

Rows<Upgrade> LevelController::Candidates(OfferKind kind) const {
    Rows<Upgrade> rows = StaticDataInterface::Intensify().GetAllIntensifyData();
    std::erase_if(rows, [&](const Upgrade* row) { return !IsOffered(*row, kind); });
    return rows;
}

std::vector<std::string> LevelController::GetRandomIntensifyIDs(OfferKind kind, const std::string& guideID) {
    // The guided shop shows these three cards in this order, whatever the plan and the filters
    // say.
    if (guideID == kGuidedShopID) return {"20021", "10011", "20011"};
    return DrawPlannedOffer(kind, {}, true);
}

std::vector<std::string> LevelController::RedrawIntensifyIDs(OfferKind kind, const std::vector<std::string>& shown) {
    // The cards on show are left out of the new draw, and slots with a fixed target become random
    // ones, or the same card would return each time.
    return DrawPlannedOffer(kind, shown, false);
}

std::vector<std::string> LevelController::DrawPlannedOffer(OfferKind kind, const std::vector<std::string>& left,
                                                           bool keepsFixedSlots) {
    const bool isShop = kind == OfferKind::Shop;
    const Static_Investment_t* plan =
        StaticDataInterface::Investment().GetInvestmentData(mCurChapterID, isShop ? mShopIndex : mThreeIndex, isShop);
    // A chapter without a plan for this index yields an empty offer.
    if (!plan) return {};
    Rows<Upgrade> candidates = Candidates(kind);
    std::erase_if(candidates, [&](const Upgrade* row) { return Has(left, row->ID); });
    OfferDraw draw(std::move(candidates), GetMyHaveSkillSystemType(), mAllIntensifyIDs);
    std::vector<std::string> offer;
    for (size_t slot = 0; slot < plan->InvestmentTypes.size(); ++slot) {
        auto type = static_cast<InvestmentType>(plan->InvestmentTypes[slot]);
        if (!keepsFixedSlots && type == InvestmentType::TargetOne) type = InvestmentType::RandomOne;
        // Both lists of the plan run by slot, but the ids may be fewer; the slots beyond them have
        // no target.
        const std::string targetID = slot < plan->IntensifyIDs.size() ? plan->IntensifyIDs[slot] : "";
        std::string id = draw.Next(type, targetID);
        // When the cards run out, the offer gets shorter and does not hold empty ids.
        if (!id.empty()) offer.push_back(std::move(id));
    }
    return offer;
}

std::string LevelController::GetRandomIntensifyID() {
    const Rows<Upgrade> candidates = Candidates(OfferKind::Ad);
    const OrderedMap<std::string, int> scores = ScoreBySkill();
    std::vector<std::string> skillIDs = mCurBattleChapterData.onWarSkillIDs;
    // The skill with the highest score goes first, and equal ones keep their order. With A at 5
    // and B at 9, a card for A is looked for only if B has none among the candidates.
    std::ranges::stable_sort(skillIDs, std::greater(), [&](const std::string& id) { return scores.Get(id); });
    for (const std::string& skillID : skillIDs) {
        const std::string id = PickAmong(candidates, [&](const Upgrade& row) { return MainSkillOf(row) == skillID; });
        if (!id.empty()) return id;
    }
    return {};
}

std::string LevelController::GetRandomSkillID() const {
    OrderedMap<std::string, int> scores = ScoreBySkill();
    // The normal attack must not win, however much has been put into it.
    scores.Remove(GameFunction::kNormalAttackSkillID);
    // This also protects the call below, which needs a list that is not empty: each scored skill
    // comes from onWarSkillIDs, so one score means at least one entry there.
    if (scores.Empty()) return {};
    return std::ranges::max(mCurBattleChapterData.onWarSkillIDs, {},
                            [&](const std::string& id) { return scores.Get(id); });
}

OrderedMap<std::string, int> LevelController::ScoreBySkill() const {
    OrderedMap<std::string, int> scores;
    for (const Upgrade* row : FindUpgrades(mAllIntensifyIDs)) {
        const std::string skillID = MainSkillOf(*row);
        // The scores are gathered under the main skill, so upgrades for different members of a
        // group add up.
        if (Has(mCurBattleChapterData.onWarSkillIDs, skillID)) scores[skillID] += row->Score;
    }
    return scores;
}

std::vector<int> LevelController::GetMyHaveSkillSystemType() const {
    std::vector<int> systems;
    for (const Upgrade* row : FindUpgrades(mAllIntensifyIDs)) {
        const int system = row->SkillSystemType;
        // Common upgrades take up none of the places that OnceMaxSkillCount allows, and each other
        // system is listed once however many of its upgrades were chosen.
        if (system != kCommonSkillSystem && !Has(systems, system)) systems.push_back(system);
    }
    return systems;
}

int LevelController::GetCurSkillChooseCount(const std::string& skillID) const {
    // Compares FactorIds as written, without going through MainSkillOf, so upgrades that name
    // another member of the group are not counted.
    return static_cast<int>(std::ranges::count(FindUpgrades(mAllIntensifyIDs), skillID, &Upgrade::FactorIds));
}

}  // namespace keld
