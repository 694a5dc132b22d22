/*
 * Turns the finders and numbers of action records into units, points, rotations and values,
 * reading the context that a starter filled in. GetUnit is the base: it selects one of the
 * context's units by the finder's reason. GetPosition and GetDirection build on it and call each
 * other, since an offset needs a direction and a two-point direction needs two positions. The
 * context itself is not changed here. Absent finders and units that cannot be found give null, a
 * zero point or a zero rotation instead of stopping the action.
 */
#include "combat/actions/ExecData.h"

#include "app/util/MathHelper.h"
#include "combat/abilities/BuffAbility.h"
#include "combat/unit/UnitEntity.h"
#include "engine/core/Logging.h"

namespace QV::Combat {
namespace {

// Same limit as below, given there as a square: 1e-5 times 1e-5 is 1e-10.
constexpr float kShortestDirection = 1e-5f;
constexpr float kSamePointSquared = 1e-10f;

}  // namespace

// Returns a reference into this context, so it must not outlive it; take a copy of the pointer
// when the context is a temporary.
const std::shared_ptr<UnitEntity>& ExecData::operator[](SkillReleaseSelectUnitType type) const {
    return type == SkillReleaseSelectUnitType::AttackedUnit ? mSkillAttackedUnit : mSkillReleaseUnit;
}

const std::shared_ptr<UnitEntity>& ExecData::operator[](BehaviorSelectUnitType type) const {
    return type == BehaviorSelectUnitType::TargetUnit ? mBehaviorInputUnit : mBehaviorExcutorUnit;
}

const std::shared_ptr<UnitEntity>& ExecData::operator[](BuffSelectUnitType type) const {
    return type == BuffSelectUnitType::TriggerUnit ? mBuffTriggerUnit : mBuffBindUnit;
}

std::shared_ptr<UnitEntity> ExecData::GetUnit(const UnitFinder* finder) const {
    if (!finder) return nullptr;
    // Comes before the reason, so a unit set at run time is found even by a finder whose reason is
    // None.
    if (finder->mSpecifyUnit) return finder->mSpecifyUnit;
    switch (finder->mReason) {
        case ActionExcutionReason::Behavior: return (*this)[finder->mBehaviorSelectUnitType];
        case ActionExcutionReason::SkillRelease: return (*this)[finder->mSkillReleaseSelectUnitType];
        case ActionExcutionReason::Buff: return (*this)[finder->mBuffSelectUnitType];
        case ActionExcutionReason::None: break;
    }
    return nullptr;
}

float ExecData::GetNumber(const NumberValue& number, const UnitEntity* attackUnit,
                          const UnitEntity* /*attckedUnit*/) const {
    if (number.NumberValueType == NumberValueType::ConstantNumber) return number.ConstantNumber;
    // The other formulas, and this one outside a buff, quietly count as 0.
    if (number.BuiltInFormulaType != BuiltInFormulaType::B1XMaxHp || !mBuffAbilityEntity) return 0;
    const keld::BuffDataObject* buff = mBuffAbilityEntity->mBuffData.get();
    if (!buff || buff->ParameterList.empty()) return 0;
    if (!attackUnit || !attackUnit->mAttributeComponent) {
        keld::LogWarn("GetNumber: no unit for the formula {}", keld::EnumName(number.BuiltInFormulaType));
        return 0;
    }
    const keld::SkillParameter& first = buff->ParameterList.front();
    // Level 1 gets the plain value. With Value 0.05, Grow 0.01 and level 3 the share is 0.07, so a
    // MaxHP of 2000 gives 140.
    const float share = first.Value + first.Grow * static_cast<float>(mBuffAbilityEntity->mLevel - 1);
    return share * static_cast<float>((*attackUnit->mAttributeComponent)[AttributeType::MaxHP]);
}

keld::Vec3 ExecData::GetPosition(const UnitEntity* excutor, const PositionFinder* finder) const {
    if (!finder) return {};
    keld::Vec3 point = finder->mCustomPosition;
    if (finder->mPositionFinderType == PositionFinderType::Input) point = mInputPoint;
    if (finder->mPositionFinderType == PositionFinderType::UnitPosition) {
        const auto unit = GetUnit(finder->mUnitFinder.get());
        if (!unit) {
            keld::LogWarn("GetPosition: the position's unit was not found");
            return {};
        }
        point = unit->mPosition();
    }
    const OffsetPositionFinder* offset = finder->mOffsetPositionFinder.get();
    if (!offset || !offset->Enable) return point;
    keld::Vec3 direction =
        keld::MathHelper::GetDirectionByRotation(GetDirection(excutor, offset->mOffsetDirectionFinder.get()));
    // A direction too short to normalize becomes zero, which leaves the point where it was.
    // Otherwise the length is 1, so mOffsetLength is the real distance moved.
    direction = direction.Length() <= kShortestDirection ? keld::Vec3() : direction.Normalized();
    return point + direction * offset->mOffsetLength;
}

float ExecData::GetDirection(const UnitEntity* excutor, const DirectionFinder* finder) const {
    if (!finder) return 0;
    float rotation = 0;
    switch (finder->mDirectionType) {
        case DirectionType::TwoDotDirection:
            rotation =
                keld::MathHelper::GetRotationByDirection(GetPosition(excutor, finder->mPositionFinderEnd.get()) -
                                                         GetPosition(excutor, finder->mPositionFinderStart.get()));
            break;
        case DirectionType::UnitDirection:
            if (const auto unit = GetUnit(finder->mUnitFinder.get())) {
                rotation = unit->mRotation();
            } else {
                keld::LogWarn("GetDirection: the direction's unit was not found");
            }
            break;
        case DirectionType::InputDirection:
            if (!excutor) {
                keld::LogWarn("GetDirection: an input direction without an executor");
                break;
            }
            // An input point on top of the executor has no usable heading, so the way the unit
            // already faces is used.
            if ((mInputPoint - excutor->mPosition()).LengthSquared() < kSamePointSquared) {
                rotation = excutor->mRotation();
            } else {
                rotation = keld::MathHelper::GetRotationByDirection(mInputPoint - excutor->mPosition());
            }
            break;
    }
    // The offset is added in the fallback cases too: a missing unit with an offset of 30 gives 30.
    return rotation + finder->mAngelOffset;
}

}  // namespace QV::Combat
