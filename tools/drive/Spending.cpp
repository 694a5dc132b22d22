#include "drive/Spending.h"

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/EventTables.h"
#include "config/ShopTables.h"
#include "config/SkillTables.h"
#include "config/TalentTables.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

using GameFunction::IsUnlockFunction;

/// A tier of a card counts for as much as this many of its levels.
constexpr int kLevelsPerTier = 2;
/// Boxes bought at once at the bulk price.
constexpr int kTenBoxes = 10;
/// The share off at which a daily offer is worth its gold.
constexpr float kDeepDiscount = 0.3f;

UserModel& User() { return UserModel::Instance(); }

/// Runs an operation with a callback of its own as the last argument; true when it was done.
template <class Operation, class... Arguments>
bool Try(Operation operation, const Arguments&... arguments) {
    bool isDone = false;
    operation(arguments..., [&](int code, const auto&...) { isDone = code == ResultCode::kDone; });
    return isDone;
}

void ClaimChallengeRewards() {
    for (int day = 1; day <= User().mChallengeTaskDayIndex; ++day) {
        for (const auto* task :
             StaticDataInterface::Task().GetChallengeTaskByRound(User().mChallengeTaskRoundIndex, day))
            ApiHelper::ReceiveChallengeTaskReward(task->ID);
    }
    for (const std::string& rewardID : User().mChallengeTaskRoundRewards.Keys()) {
        if (!User().mChallengeTaskRoundRewards.Get(rewardID)) ApiHelper::ReceiveChallengeTaskRoundReward(rewardID);
    }
}

void ClaimRewards() {
    for (const auto* chapter : StaticDataInterface::Chapter().All()) {
        if (chapter->ID <= User().mChapterID) ApiHelper::RecieveChapterLevelBox(chapter->ID);
    }
    if (IsUnlockFunction(Constant::Function_Key_Sign)) ApiHelper::SignIn();
    if (IsUnlockFunction(Constant::Function_Key_HangUp))
        ApiHelper::RececiveOnHookReward(1, User().mOnHookCumulativeTime, GoodRuleType::Free);
    if (IsUnlockFunction(Constant::Function_Key_SevenDayTask)) ClaimChallengeRewards();
}

void OpenBoxesWithKeys() {
    for (const std::string& boxID : User().mGoodRuleInfoDic.Keys()) {
        const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
        if (!box || !GameFunction::IsBoxInShop(*box)) continue;
        const auto costsNothing = [&] {
            const GoodRuleType way = GameFunction::GetGoodRuleType(User().mGoodRuleInfoDic.Find(boxID)).type;
            return way == GoodRuleType::Free || way == GoodRuleType::ExclusiveProp;
        };
        while (costsNothing() && Try(ApiHelper::OpenOneShopCardBox, boxID)) {
        }
    }
}

/// Diamonds kept for the next car that is sold for them, whether or not its chapter has come yet.
int64_t DiamondsForTheNextCar() {
    for (const auto* car : StaticDataInterface::Car().All()) {
        if (car->UnlockPropID == Constant::Diamond_ID && !GameFunction::IsUnlockCarFunction(car->ID))
            return car->CosumeDiamod;
    }
    return 0;
}

int64_t SpareDiamonds() { return User().PropCount(Constant::Diamond_ID) - DiamondsForTheNextCar(); }

/// Buys today's offers that last: with the diamonds that no car waits for, and with gold only at a deep discount,
/// since gold is what the lasting upgrades run short of.
void BuyDailyOffers() {
    for (const std::string& shopID : User().mDailyShopGoodInfoDic.Keys()) {
        const auto* good = StaticDataInterface::Shop().GetShopGoodsData(shopID);
        if (!good || good->UnlockChapterID >= User().mChapterID || good->RewardID == Constant::Physical_ID) continue;
        const ShopGoodInfo offer = User().mDailyShopGoodInfoDic.Get(shopID);
        const bool isDiamondPrice = good->CostGoodsID == Constant::Diamond_ID;
        if (!isDiamondPrice && offer.discount < kDeepDiscount) continue;
        const int64_t price = GameFunction::GetDiscountPrice(good->CostGoodsCount, offer.discount);
        const auto canSpare = [&] {
            return (isDiamondPrice ? SpareDiamonds() : User().PropCount(good->CostGoodsID)) >= price;
        };
        while (canSpare() && Try(ApiHelper::BuyShopGood, shopID)) {
        }
    }
}

/// Opens gold gear boxes with the diamonds that no car waits for, ten at once where they reach.
void OpenGearBoxesForDiamonds() {
    for (const std::string& boxID : StaticDataInterface::ShopBox().GetShopBoxIdsByBoxKinds({ShopBoxKindType::Box3})) {
        while (SpareDiamonds() >= GameFunction::GetBulkBoxPrice(boxID, kTenBoxes) &&
               Try(ApiHelper::OpenTenShopCardBox, boxID, kTenBoxes)) {
        }
        const auto paysWithDiamonds = [&] {
            const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(boxID);
            const GoodRuleType way = GameFunction::GetGoodRuleType(User().mGoodRuleInfoDic.Find(boxID)).type;
            return rule && way == GoodRuleType::CommonProp && SpareDiamonds() >= rule->CommonPropCount;
        };
        while (paysWithDiamonds() && Try(ApiHelper::OpenOneShopCardBox, boxID)) {
        }
    }
}

/// Drives the car that pulls hardest, buying it when it can, and raises only that one.
void ImproveCar() {
    for (const auto* car : StaticDataInterface::Car().All()) {
        if (car->Pull <= StaticDataInterface::Car().GetCarData(User().mOnWarCarID)->Pull) continue;
        if (!GameFunction::IsUnlockCarFunction(car->ID) && GameFunction::JudgeCarIsCanUnlockOrUp(car->ID))
            ApiHelper::UnlockCar(car->ID);
        if (GameFunction::IsUnlockCarFunction(car->ID)) ApiHelper::OnWarCar(car->ID);
    }
    const std::string carID = User().mOnWarCarID;
    ApiHelper::CancleCarNew(carID);
    while (GameFunction::JudgeCarIsCanUnlockOrUp(carID) && Try(ApiHelper::UpLvCar, carID)) {
    }
}

void FieldBestSkills() {
    std::vector<std::string> skillIDs = User().mSkillInfoDic.Keys();
    std::erase_if(skillIDs, [](const std::string& skillID) {
        return skillID == GameFunction::kNormalAttackSkillID || !User().mSkillInfoDic.Find(skillID)->isCanUse;
    });
    std::ranges::stable_sort(skillIDs, std::greater(), [](const std::string& skillID) {
        return StaticDataInterface::Skill().GetSkillData(skillID)->Quality * kLevelsPerTier +
               GameFunction::GetOwnedSkillLevel(skillID);
    });
    for (const std::string& skillID : std::vector(User().mOnWarSkillIDs)) ApiHelper::OnWarSkillID(skillID);
    for (const std::string& skillID : skillIDs) {
        if (!Try(ApiHelper::OnWarSkillID, skillID)) break;
    }
}

void ImproveSkills() {
    for (const std::string& skillID : User().mSkillInfoDic.Keys()) {
        while (GameFunction::JudgeSkillIsCanUp(skillID) && Try(ApiHelper::UpSkillLv, skillID)) {
        }
    }
    FieldBestSkills();
}

/// Merges one piece with spare copies of itself; false when no piece has enough.
bool MergeCopies() {
    for (const auto& [uid, piece] : User().mEquipInfoDic) {
        std::vector<int64_t> copies;
        for (const auto& [otherUid, other] : User().mEquipInfoDic) {
            const bool isCopy = other != piece && other->equipID == piece->equipID && other->quality == piece->quality;
            if (isCopy && !GameFunction::IsEquipWorn(otherUid)) copies.push_back(otherUid);
        }
        const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality);
        if (copies.empty() || std::ssize(copies) < step->NeedCount) continue;
        copies.resize(step->NeedCount);
        if (Try(ApiHelper::EquipSyna, int64_t(uid), copies)) return true;
    }
    return false;
}

/// Raises the lowest slot that can be raised; false when there is none.
bool RaiseASlot() {
    std::vector<EquipSlotType> slots = User().mEquipSlotInfoDic.Keys();
    std::ranges::stable_sort(slots, {}, [](EquipSlotType slot) { return GameFunction::GetOnWarEquip(slot)->level; });
    return std::ranges::any_of(slots, [](EquipSlotType slot) {
        return (GameFunction::JudgeEquipSlotIsCanUp(slot) && Try(ApiHelper::EquipSlotUpLv, slot)) ||
               (GameFunction::JudgeEquipSlotIsCanUpStage(slot) && Try(ApiHelper::EquipSlotUpStage, slot));
    });
}

void ImproveEquipment() {
    while (MergeCopies()) {
    }
    for (const int64_t uid : User().mEquipInfoDic.Keys()) {
        if (GameFunction::JudgeEquipHasHighQuality(uid)) ApiHelper::OnWarEquip(uid);
    }
    while (RaiseASlot()) {
    }
}

/// Raises the manor's lowest strength; false when it cannot.
bool RaiseManor() {
    const ManorStrengthType lowest =
        std::ranges::min({ManorStrengthType::Attack, ManorStrengthType::Hp, ManorStrengthType::Force}, {},
                         [](ManorStrengthType type) { return User().mManorStrengthInfoDic.Get(type).level; });
    if (!Try(ApiHelper::ManorStrengthUp, lowest)) return false;
    ApiHelper::ManorStrengthAllLvPropReward();
    ApiHelper::ManorStageUp();
    return true;
}

bool BuyTalent() {
    return std::ranges::any_of(StaticDataInterface::Drill().All(), [](const auto* node) {
        return GameFunction::IsTalentAffordable(node) && Try(ApiHelper::UnlockDrillTree, node->ID);
    });
}

void ImproveHero() {
    while (GameFunction::IsShowTalentUp() && (GameFunction::IsTalentTreeInUse() ? BuyTalent() : RaiseManor())) {
    }
}

}  // namespace

void ClaimAndSpend() {
    ClaimRewards();
    if (IsUnlockFunction(Constant::Function_Key_Shop)) OpenBoxesWithKeys();
    if (IsUnlockFunction(Constant::Function_Key_Car)) ImproveCar();
    if (IsUnlockFunction(Constant::Function_Key_Skill)) ImproveSkills();
    if (IsUnlockFunction(Constant::Function_Key_Equip)) ImproveEquipment();
    if (IsUnlockFunction(Constant::Function_Key_Tree)) ImproveHero();
    // What the lasting upgrades left over goes to the shop, and what it brings to the next round of upgrades.
    if (IsUnlockFunction(Constant::Function_Key_Shop)) BuyDailyOffers();
    if (IsUnlockFunction(Constant::Function_Key_Shop) && IsUnlockFunction(Constant::Function_Key_Equip))
        OpenGearBoxesForDiamonds();
}

}  // namespace keld
