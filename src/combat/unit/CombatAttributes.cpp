/*
 * Stores a unit's attributes as whole numbers in one map and keeps the derived ones current. Set
 * is the central write: it stores the value, lets Recompute rebuild the attribute that a part
 * belongs to, and reports a changed Hp to the battle context. Recompute may call Set again for Hp
 * when MaxHP moves, so one write of a part can end in a health notification.
 */
#include "combat/unit/CombatAttributes.h"

#include <algorithm>

#include "combat/FrameworkAssets.h"
#include "combat/context/BattleContext.h"
#include "combat/unit/UnitEntity.h"
#include "engine/core/Logging.h"

namespace QV::Combat {
namespace {

constexpr int kFirstAttribute = AttributeId(AttributeType::MaxHP);
constexpr int kLastAttribute = AttributeId(AttributeType::RepelLen);
constexpr int kWhole = 100;

// Dividing by 10 drops the part digit: 10012 / 10 is 1001, MaxHP.
bool IsPartOf(int id, AttributeType type) { return id / 10 == AttributeId(type); }

}  // namespace

void AttributeComponent::Setup(InitValue initData) {
    Component::Setup(std::move(initData));
    mOwner = dynamic_cast<UnitEntity*>(EntityPointer());
    NumericDic[AttributeId(AttributeType::Hp)] = 0;
    for (int id = kFirstAttribute; id <= kLastAttribute; ++id) {
        NumericDic[id] = 0;
        for (int part = 1; part <= 5; ++part) NumericDic[id * 10 + part] = 0;
    }
    NumericDic[AttributeId(AttributeType::Max)] = 0;
    const keld::UnitDataObject* data = mOwner ? mOwner->mUnitDataObject.get() : nullptr;
    if (!data) return;
    for (const keld::AttributeValue& entry : data->mUnitAttributeList) {
        if (entry.AttributeType % 10 == static_cast<int>(AttributePart::Base)) {
            // Going through Set derives the attribute at once. A MaxHPBase of 500 makes MaxHP 500
            // and lifts Hp from 0 to 500.
            Set(entry.AttributeType, entry.Value);
        } else {
            keld::LogDebug("初始化属性只能设置基础值：{}", data->Id);
        }
    }
}

int AttributeComponent::operator[](int id) const {
    // Looks up with find, so that reading an unknown id does not insert it.
    const auto found = NumericDic.find(id);
    return found == NumericDic.end() ? 0 : found->second;
}

void AttributeComponent::Set(int id, int value) {
    const auto found = NumericDic.find(id);
    // An unchanged value causes neither a recomputation nor a notification.
    if (found != NumericDic.end() && found->second == value) return;
    NumericDic[id] = value;
    Recompute(id);
    if (id != AttributeId(AttributeType::Hp)) return;
    BattleContext* context = BattleContext::Instance();
    if (context && context->OnHpChanged && mOwner) context->OnHpChanged(mOwner, value, (*this)[AttributeType::MaxHP]);
}

void AttributeComponent::Recompute(int id) {
    if (id < AttributeId(AttributeType::Max)) return;
    const int attribute = id / 10;
    const auto part = [&](AttributePart which) { return (*this)[attribute * 10 + static_cast<int>(which)]; };
    const int old = (*this)[attribute];
    // Base 100, Add 20, Pct 50, FinalAdd 10 and FinalPct 10 give 120 * 150 / 100 + 10 = 190, then
    // 190 * 110 / 100 = 209. Each division drops the fraction.
    const int final =
        ((part(AttributePart::Base) + part(AttributePart::Add)) * (kWhole + part(AttributePart::Pct)) / kWhole +
         part(AttributePart::FinalAdd)) *
        (kWhole + part(AttributePart::FinalPct)) / kWhole;
    NumericDic[attribute] = final;
    // A speed of 100 gives 1 second and 40 gives 2.5; the lower limit also keeps zero out of the
    // division.
    if (IsPartOf(id, AttributeType::AttackSpeed)) {
        mAttackIntervalSeconds = final < kSlowestAttackSpeed ? kSlowestAttackInterval
                                                             : static_cast<float>(kWhole) / static_cast<float>(final);
    }
    if (IsPartOf(id, AttributeType::MaxHP)) {
        const int hp = (*this)[AttributeType::Hp];
        // With Hp 40, a rise of MaxHP from 100 to 150 gives Hp 90; a fall to 80 leaves 40, and a
        // fall to 30 cuts it to 30.
        if (final - old > 0) {
            Set(AttributeType::Hp, std::clamp(hp + final - old, 0, std::max(final, 0)));
        } else if (hp > final) {
            Set(AttributeType::Hp, final);
        }
    }
}

// A negative amount is damage. The result stays between 0 and MaxHP, and a unit already at 0 is
// not changed.
void AttributeComponent::AddHP(int hp) {
    const int current = (*this)[AttributeType::Hp];
    if ((mOwner && mOwner->mIsImmuneDamage()) || current <= 0) return;
    Set(AttributeType::Hp, std::clamp(current + hp, 0, std::max((*this)[AttributeType::MaxHP], 0)));
    keld::LogDebug("Hp={}", (*this)[AttributeType::Hp]);
}

}  // namespace QV::Combat
