// Equipment slots, pieces and the counters of the equipment boxes.

#include "app/util/IdGenerater.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"

namespace keld {

namespace {

/// The `Type` of equipment that is worn; all else is kept in stacks.
constexpr int kWearableType = 1;

// The piece is not in the record yet, and its id may already be taken there; AddNewEquip settles
// both.
EquipRef NewPiece(const std::string& equipID, const std::string& quality) {
    auto piece = std::make_shared<EquipInfo>();
    piece->equipUid = IdGenerater::GenerateId();
    piece->equipID = equipID;
    piece->quality = quality;
    return piece;
}

}  // namespace

// The piece is shared with the record, so a write through the result changes the saved one.
// Whoever writes must set mDataIsChanged and test for null first.
EquipRef UserModel::FindEquip(int64_t equipUid) const { return mEquipInfoDic.Get(equipUid); }

// Stores the uid as given, which lets OffWarEquip empty a slot through here with kNoEquipUid. A
// slot that the record lacks is not created.
void UserModel::OnWarEquip(EquipSlotType equipSlotType, int64_t equipUid) {
    EquipSlotInfo* slot = mEquipSlotInfoDic.Find(equipSlotType);
    if (!slot) return;
    slot->equipUid = equipUid;
    mDataIsChanged = true;
}

void UserModel::OffWarEquip(EquipSlotType equipSlotType) { OnWarEquip(equipSlotType, kNoEquipUid); }

// Neither the cost nor a top level is looked at here; the caller decides whether the step is
// allowed.
void UserModel::EquipSlotUpLv(EquipSlotType equipSlotType) {
    EquipSlotInfo* slot = mEquipSlotInfoDic.Find(equipSlotType);
    if (!slot) return;
    ++slot->level;
    mDataIsChanged = true;
}

void UserModel::EquipSlotUpStage(EquipSlotType equipSlotType) {
    EquipSlotInfo* slot = mEquipSlotInfoDic.Find(equipSlotType);
    if (!slot) return;
    ++slot->stage;
    mDataIsChanged = true;
}

void UserModel::EquipCancleNew(int64_t equipUid) {
    const EquipRef piece = FindEquip(equipUid);
    if (!piece) return;
    piece->isNew = false;
    mDataIsChanged = true;
}

void UserModel::EquipLock(int64_t equipUid) {
    const EquipRef piece = FindEquip(equipUid);
    if (!piece) return;
    piece->isLock = !piece->isLock;
    mDataIsChanged = true;
}

void UserModel::EquipSyna(int64_t equipUid, const std::vector<int64_t>& consumeEquipUids) {
    const EquipRef piece = FindEquip(equipUid);
    if (!piece) return;
    const StaticEquipSynthesis& ladder = StaticDataInterface::EquipSynthesis();
    const auto* current = ladder.GetEquipSynthesisByEquipQualityID(piece->quality);
    const auto* next = ladder.GetNextEquipSynthesisByEquipQualityID(piece->quality);
    // Checked before anything is written, so a quality without a row or without a next step costs
    // the player nothing.
    if (!current || !next) {
        LogError("EquipSynthesis has no quality \"{}\"; nothing is merged", piece->quality);
        return;
    }
    piece->quality = next->EquipQualityID;
    for (int64_t uid : consumeEquipUids) {
        const EquipRef consumed = FindEquip(uid);
        const auto* row = consumed ? StaticDataInterface::Equip().GetEquipData(consumed->equipID) : nullptr;
        // A worn type goes as a whole, and the short circuit leaves its count alone. A stack loses
        // one for each time its uid is listed: a stack of 3 listed twice keeps 1. A uid that is no
        // longer in the record is skipped.
        if (row && (row->Type == kWearableType || --consumed->count <= 0)) mEquipInfoDic.Remove(uid);
    }
    // Several steps can share one EquipQuality. The list is kept while the piece climbs within it
    // and emptied on entering the next.
    if (current->EquipQuality != next->EquipQuality) piece->forgingCosumeEquipInfoList.clear();
    mDataIsChanged = true;
}

void UserModel::ResetEquipSmallStage(int64_t equipUid) {
    const EquipRef piece = FindEquip(equipUid);
    if (!piece) return;
    piece->quality = kSEquipQuality;
    // The list is gone after this, so a caller that hands the consumed pieces back has to read it
    // beforehand.
    piece->forgingCosumeEquipInfoList.clear();
    mDataIsChanged = true;
}

// The piece must not be null. It is filed under the uid it has now, so that uid must not change
// afterwards.
void UserModel::GetEquip(const EquipRef& equipInfo) {
    if (mEquipInfoDic.Add(equipInfo->equipUid, equipInfo)) mDataIsChanged = true;
}

EquipRef UserModel::GetEquip(const std::string& equipID, const std::string& quality) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    if (!row) {
        LogError("Equip has no row \"{}\"; no piece is added", equipID);
        return nullptr;
    }
    // A row with an SSSEffectID starts at kSEquipQuality, whatever quality the caller asked for.
    const EquipRef piece = NewPiece(equipID, row->SSSEffectID.empty() ? quality : kSEquipQuality);
    piece->isNew = true;
    AddNewEquip(piece);
    return piece;
}

// Meant for equipment kept in stacks: the first entry with this equipID takes the whole count, and
// a new stack is made only when there is none. Unlike a single piece, a new stack is not marked
// isNew.
void UserModel::GetSpecialEquip(const std::string& equipID, int count) {
    for (const auto& [uid, stack] : mEquipInfoDic) {
        if (stack->equipID != equipID) continue;
        stack->count += count;
        mDataIsChanged = true;
        return;
    }
    const EquipRef stack = NewPiece(equipID, kSEquipQuality);
    stack->count = count;
    AddNewEquip(stack);
}

void UserModel::AddNewEquip(const EquipRef& piece) {
    // Ids come from the device's clock, so a run that starts on a clock set back can repeat a saved one.
    while (mEquipInfoDic.Contains(piece->equipUid)) piece->equipUid = IdGenerater::GenerateId();
    // The loop above has left a free id, so this insertion cannot meet an existing entry.
    GetEquip(piece);
}

void UserModel::SetEquipSuitID(const std::string& suitID) {
    mEquipSuitID = suitID;
    mDataIsChanged = true;
}

void UserModel::SetEquipSuitTime(int64_t time) {
    mEquipSuitTimeSpan = time;
    mDataIsChanged = true;
}

void UserModel::OpenEquipShopBox() {
    ++mBuyEquipShopCount;
    // The guaranteed-piece counter above rises with every box; the suit and choice counters only
    // while the pool is open.
    if (StaticDataInterface::Configs().GetIntDataById("SEquipPoolOpen") == 1) {
        ++mSEquipOpenBoxTimes;
        ++mAutoEquipOpenBoxTimes;
    }
    mDataIsChanged = true;
}

void UserModel::ClearEquipShopBox() {
    mBuyEquipShopCount = 0;
    mDataIsChanged = true;
}

void UserModel::ClearSEquipShopBox() {
    mSEquipOpenBoxTimes = 0;
    mDataIsChanged = true;
}

void UserModel::ClearAutoEquipShopBox() {
    const int cost = StaticDataInterface::Configs().GetIntDataById("SAutoEquipMinCount");
    // Takes off the price of one choice instead of starting from zero, so surplus boxes count
    // towards the next: at a price of 60, 75 boxes leave 15.
    mAutoEquipOpenBoxTimes = std::max(0, mAutoEquipOpenBoxTimes - cost);
    mDataIsChanged = true;
}

void UserModel::UpdateFixEquipOpenBox() {
    ++mRandomEquipFixArray;
    mDataIsChanged = true;
}

}  // namespace keld
