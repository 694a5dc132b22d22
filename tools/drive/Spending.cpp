#include "drive/Spending.h"

#include <fmt/format.h>

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/EventTables.h"
#include "config/ShopTables.h"
#include "config/SkillTables.h"
#include "config/TalentTables.h"
#include "drive/OperationTry.h"
#include "drive/Shopping.h"
#include "drive/SpendingTally.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

using GameFunction::IsUnlockFunction;

/// A tier of a card counts for as much as this many of its levels.
constexpr int kLevelsPerTier = 2;
/// The unlock type of a car that the garage sells.
constexpr int kBoughtCar = 1;

UserModel& User() { return UserModel::Instance(); }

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

const Static_Car_t& CarOnTheField() { return *StaticDataInterface::Car().GetCarData(User().mOnWarCarID); }

/// What the next car that pulls harder than the one on the field costs in diamonds; 0 when it is not paid in them.
int64_t DiamondsForTheNextCar() {
    for (const auto* car : StaticDataInterface::Car().All()) {
        const bool isBought =
            car->UnlockType == kBoughtCar && GameFunction::GetCarUnlockPropID(car->ID) == Constant::Diamond_ID;
        if (isBought && car->Pull > CarOnTheField().Pull && !User().mCarInfoDic.Contains(car->ID))
            return car->CosumeDiamod;
    }
    return 0;
}

/// Whether the car stops short of its next level for want of parts alone.
bool LacksOnlyParts(const std::string& carID) {
    const CarInfo* car = User().mCarInfoDic.Find(carID);
    const auto* step = car ? StaticDataInterface::CarUpLv().GetLevelData(car->level) : nullptr;
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(User().mChapterID);
    return step && chapter && !StaticDataInterface::CarUpLv().IsMaxLv(car->level) && car->level < chapter->CarLvLimit &&
           User().PropCount(Constant::Car_ID) < step->CostGoldCount;
}

/// Raises the car one level, buying the parts that it lacks; false when it cannot.
bool RaiseCar(const std::string& carID) {
    while (LacksOnlyParts(carID) && BuyGoodsFor(Constant::Car_ID, {.diamonds = DiamondsForTheNextCar()})) {
    }
    return GameFunction::JudgeCarIsCanUnlockOrUp(carID) && Try(ApiHelper::UpLvCar, carID);
}

/// Drives the car that pulls hardest, buying it when it can, and raises only that one.
void ImproveCar() {
    for (const auto* car : StaticDataInterface::Car().All()) {
        if (car->Pull <= CarOnTheField().Pull) continue;
        if (!GameFunction::IsUnlockCarFunction(car->ID) && GameFunction::JudgeCarIsCanUnlockOrUp(car->ID))
            ApiHelper::UnlockCar(car->ID);
        if (GameFunction::IsUnlockCarFunction(car->ID)) ApiHelper::OnWarCar(car->ID);
    }
    const std::string carID = User().mOnWarCarID;
    ApiHelper::CancleCarNew(carID);
    while (RaiseCar(carID)) {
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
        if (Try(ApiHelper::EquipSyna, int64_t(uid), copies)) {
            ++Tally().merges;
            return true;
        }
    }
    return false;
}

/// Raises a slot one level, or one stage when its level has reached the stage's cap.
bool RaiseSlot(EquipSlotType slot) {
    if (GameFunction::JudgeEquipSlotIsCanUp(slot) && Try(ApiHelper::EquipSlotUpLv, slot)) {
        ++Tally().slotLevels;
        return true;
    }
    if (GameFunction::JudgeEquipSlotIsCanUpStage(slot) && Try(ApiHelper::EquipSlotUpStage, slot)) {
        ++Tally().slotStages;
        return true;
    }
    return false;
}

/// Raises the lowest slot that can be raised; false when there is none.
bool RaiseASlot() {
    std::vector<EquipSlotType> slots = User().mEquipSlotInfoDic.Keys();
    std::ranges::stable_sort(slots, {}, [](EquipSlotType slot) { return GameFunction::GetOnWarEquip(slot)->level; });
    return std::ranges::any_of(slots, RaiseSlot);
}

void ImproveEquipment() {
    while (MergeCopies()) {
    }
    for (const int64_t uid : User().mEquipInfoDic.Keys()) {
        const bool isBetter = !GameFunction::IsEquipWorn(uid) && GameFunction::JudgeEquipHasHighQuality(uid);
        if (isBetter && Try(ApiHelper::OnWarEquip, uid)) ++Tally().piecesWorn;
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

int WornPieces() {
    int pieces = 0;
    for (const auto& [type, slot] : User().mEquipSlotInfoDic)
        pieces += GameFunction::GetOnWarEquipInfo(type) != nullptr;
    return pieces;
}

/// Whether the talents that lead to this one are bought; "-1" ends the list.
bool AreFrontsBought(const Static_Drill_t& node) {
    for (const std::string& frontID : node.FrontID) {
        if (frontID == "-1") break;
        if (!User().IsUnLockDrill(frontID)) return false;
    }
    return true;
}

/// What the cheapest talent that may be bought next costs; 0 when none may.
int64_t GoldForTheNextTalent() {
    if (!GameFunction::IsTalentTreeInUse()) return 0;
    std::optional<int64_t> cheapest;
    for (const auto* node : StaticDataInterface::Drill().All()) {
        if (AreFrontsBought(*node) && !User().IsUnLockDrill(node->ID) && node->UnlockChapterID < User().mChapterID)
            cheapest = std::min(cheapest.value_or(node->CostGoldCount), node->CostGoldCount);
    }
    return cheapest.value_or(0);
}

Savings Saved() { return {.diamonds = DiamondsForTheNextCar(), .gold = GoldForTheNextTalent()}; }

}  // namespace

SpendingTally& Tally() {
    static SpendingTally tally;
    return tally;
}

std::string SpendingLine() {
    const SpendingTally& tally = Tally();
    return fmt::format(
        "spent: {} boxes opened; {} boxes bought for diamonds; {} goods bought; {} pieces put on; {} slot levels "
        "raised; {} slot stages raised; "
        "{} merges; {} pieces worn; {} pieces held; {} diamonds held; {} gold held",
        tally.boxesOpened, tally.boxesForDiamonds, tally.goodsBought, tally.piecesWorn, tally.slotLevels,
        tally.slotStages, tally.merges, WornPieces(), User().mEquipInfoDic.Size(),
        User().PropCount(Constant::Diamond_ID), User().PropCount(Constant::Gold_ID));
}

void ClaimAndSpend() {
    ClaimRewards();
    const bool isShopOpen = IsUnlockFunction(Constant::Function_Key_Shop);
    if (isShopOpen) OpenBoxesWithKeys();
    if (IsUnlockFunction(Constant::Function_Key_Car)) ImproveCar();
    if (IsUnlockFunction(Constant::Function_Key_Skill)) ImproveSkills();
    // What is left after the car and the skills goes to the shop, while saving for the next car.
    if (isShopOpen) {
        BuyDailyGoods(Saved());
        OpenEquipmentBoxes(Saved());
        OpenBoxesWithKeys();
    }
    if (IsUnlockFunction(Constant::Function_Key_Skill)) ImproveSkills();
    if (IsUnlockFunction(Constant::Function_Key_Equip)) ImproveEquipment();
    if (IsUnlockFunction(Constant::Function_Key_Tree)) ImproveHero();
}

}  // namespace keld
