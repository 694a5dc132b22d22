/*
 * Keeps a unit's buffs and pushes: takes them in, advances them, drops the finished ones and
 * answers questions about them. A buff's effect is applied when it enters the list and taken back
 * when it leaves, so both should go through the methods here rather than through the list itself.
 * The view's looks are derived from the same list.
 */
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"

namespace keld {

void BattleUnitObjectData::AddBuffData(const BuffPtr& buff) {
    const float resistance = Stat(AttributeType::DebuffResistance);
    if (resistance < 1) {
        // A resistance of 0.25 turns 8 seconds into 6. This writes to the buff itself, so each
        // unit needs a buff object of its own.
        buff->mDuration *= 1 - resistance;
    } else if (!buff->mIsBeneficial) {
        return;
    }
    // The newcomer only feeds the older buff: it is neither listed nor given its own AddEffect
    // here, which keeps one buff per unique id.
    if (const BuffPtr older = buff->mIsmIsUniqueness ? GetBattleBuffDataByUniquenessId(buff->mUniquenessId) : nullptr) {
        older->Absorb(*buff, *this);
        return;
    }
    mBuffDataList.push_back(buff);
    buff->AddEffect(*this);
}

void BattleUnitObjectData::AddBuffDataByValue(AttributeType type, float value, float duration) {
    const auto buff = std::make_shared<BattleBuffData>();
    buff->Init(type, value, duration);
    AddBuffData(buff);
}

BuffPtr BattleUnitObjectData::GetBattleBuffDataByUniquenessId(std::string_view id) const {
    for (const BuffPtr& buff : mBuffDataList) {
        if (buff->mIsmIsUniqueness && buff->mUniquenessId == id) return buff;
    }
    return nullptr;
}

void BattleUnitObjectData::RemoveBuffsWhere(bool (*condition)(const BattleBuffData&)) {
    // Backwards, so that an erase does not shift the entries still to be visited.
    for (size_t i = mBuffDataList.size(); i-- > 0;) {
        if (!condition(*mBuffDataList[i])) continue;
        mBuffDataList[i]->RemoveEffect(*this);
        mBuffDataList.erase(mBuffDataList.begin() + static_cast<ptrdiff_t>(i));
    }
}

void BattleUnitObjectData::RemoveBuffByCondition() {
    RemoveBuffsWhere([](const BattleBuffData& buff) { return buff.mIsExitByOtherRound; });
}

void BattleUnitObjectData::RemoveAllBuff() {
    RemoveBuffsWhere([](const BattleBuffData&) { return true; });
}

void BattleUnitObjectData::UpdateBuffData(float dt) {
    // The index and the copied pointer hold even if an update adds buffs. Expired ones go only
    // after the loop, so a buff still acts in the step in which it ends.
    for (size_t i = 0; i < mBuffDataList.size(); ++i) {
        const BuffPtr buff = mBuffDataList[i];
        buff->battleUpdate(dt);
        buff->UpdateByUnitObjectData(*this, dt);
    }
    RemoveBuffsWhere([](const BattleBuffData& buff) { return buff.mIsOver; });
}

void BattleUnitObjectData::UpdateBuffEffectPaint() {
    const ViewPtr view = View();
    if (!view) return;
    StatusLooks looks;
    for (const BuffPtr& buff : mBuffDataList) {
        const std::string& id = buff->mUniquenessId;
        looks.frozen |= id == BuffId::kFrozen;
        looks.slowed |= id == BuffId::kSlowed;
        looks.burning |= id == BuffId::kBurning;
        looks.stunned |= id == BuffId::kStunned;
        looks.poisoned |= id == BuffId::kPoisoned;
        looks.charged |= id == BuffId::kStatic;
        looks.excited |= id == BuffId::kExcited;
    }
    view->SetStatusLooks(looks);
}

bool BattleUnitObjectData::HasBuff(std::string_view id) const {
    // Also true for a buff whose effect RemoveBuffData took back, until it leaves the list.
    return std::ranges::any_of(mBuffDataList, [id](const BuffPtr& buff) { return buff->mUniquenessId == id; });
}

bool BattleUnitObjectData::IsInvincibleState() const {
    return std::ranges::any_of(
        mBuffDataList, [](const BuffPtr& buff) { return buff->mAttributeType == AttributeType::InvincibleState; });
}

std::string BattleUnitObjectData::GetPoisonEffectSkillID() const {
    for (size_t i = mBuffDataList.size(); i-- > 0;) {
        if (mBuffDataList[i]->mUniquenessId == BuffId::kPoisoned) return mBuffDataList[i]->mBelongSkillName;
    }
    return {};
}

void BattleUnitObjectData::AddBattleForceData(const BattleForceData& force) {
    if (!mIsBoss) mBattleForceDataList.push_back(force);
}

void BattleUnitObjectData::UpdateBattleForceDataList(float dt) {
    // A push must not add another to this unit from its BattleUpdate, as a growing vector would
    // invalidate the reference.
    for (BattleForceData& force : mBattleForceDataList) force.BattleUpdate(dt, *this);
    std::erase_if(mBattleForceDataList, [](const BattleForceData& force) { return !force.mIsActive; });
}

}  // namespace keld
