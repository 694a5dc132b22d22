/*
 * Keeps every stat as five parts in an array without gaps and combines them on the first read
 * after a write. Ids below `AttributeType::Max` name stats, and larger ones name a single part of
 * a stat. Each read or write first turns its id into a slot and a part, and stops there if the id
 * has no slot.
 */
#include "battle/unit/AttributeComponent.h"

namespace keld {
namespace {

constexpr int kFirstPartId = static_cast<int>(AttributeType::Max);
constexpr int kIdsPerStat = 100;
constexpr int kNoSlot = -1;

/// Where in the store each stat id lies.
constexpr auto kSlots = [] {
    std::array<int16_t, kFirstPartId> slots{};
    slots.fill(kNoSlot);
    int16_t next = 0;
#define KELD_STAT_SLOT(name, id) slots[id] = next++;
    KELD_STATS(KELD_STAT_SLOT)
#undef KELD_STAT_SLOT
    return slots;
}();

struct Address {
    int slot = kNoSlot;
    AttributeData::Part part = AttributeData::kBase;
};

int SlotOf(int stat) { return stat >= 0 && stat < kFirstPartId ? kSlots[stat] : kNoSlot; }

Address AddressOf(AttributeType type) {
    const int id = static_cast<int>(type);
    if (id < kFirstPartId) return {SlotOf(id)};
    // The last digit, 1 to 5, is the part and the hundreds upwards are the stat: 1203 would be
    // `kPercent` of stat 12.
    const int part = id % 10 - 1;
    if (part < 0 || part >= AttributeData::kPartCount) return {};
    return {SlotOf(id / kIdsPerStat), static_cast<AttributeData::Part>(part)};
}

}  // namespace

float AttributeData::Get() const {
    if (mIsChange) {
        // With base 100, fixed 20, percent 0.5, final fixed 10 and final percent 0.1 this is (10 +
        // 120 * 1.5) * 1.1 = 209.
        const float sum = mParts[kFinalFixed] + (mParts[kBase] + mParts[kFixed]) * (mParts[kPercent] + 1);
        mfinalValue = sum * (mParts[kFinalPercent] + 1);
        mIsChange = false;
    }
    return mfinalValue;
}

float AttributeComponent::GetAbilityByType(AttributeType type) const {
    const auto [slot, part] = AddressOf(type);
    if (slot == kNoSlot) return 0;
    return type < AttributeType::Max ? mAttributeList[slot].Get() : mAttributeList[slot].GetPart(part);
}

void AttributeComponent::SetAbilityByType(AttributeType type, float value) {
    const auto [slot, part] = AddressOf(type);
    if (slot != kNoSlot) mAttributeList[slot].SetPart(part, value);
}

void AttributeComponent::ChangeAbilityByType(AttributeType type, float value) {
    const auto [slot, part] = AddressOf(type);
    if (slot != kNoSlot) mAttributeList[slot].SetPart(part, mAttributeList[slot].GetPart(part) + value);
}

AttributeType AttributeComponent::PartOf(AttributeType stat, AttributeData::Part part) {
    const int id = static_cast<int>(stat);
    // `Max` stands for no stat here, which works only as long as `AddressOf` finds no slot for it.
    return SlotOf(id) == kNoSlot ? AttributeType::Max : static_cast<AttributeType>(id * kIdsPerStat + part + 1);
}

}  // namespace keld
