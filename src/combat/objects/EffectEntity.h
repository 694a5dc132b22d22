#pragma once

#include <memory>

#include "app/core/CustomBehaviour.h"
#include "combat/objects/ObjectConfigs.h"
#include "combat/runtime/Entity.h"

namespace QV::Combat {

class UnitEntity;

/// The scene behaviour of an effect's copy: it scales, mirrors and times itself.
class EffectBase : public keld::CustomBehaviour {
public:
    bool mIs2D = false;
    keld::EffectConfig mEffectConfig;
    std::shared_ptr<UnitEntity> mCreatorUnit;
    std::shared_ptr<UnitEntity> mTargetUnit;
    keld::Vec3 mTargetPosition;

    virtual void InitEffect(const keld::EffectConfig& effectConfig, const std::shared_ptr<UnitEntity>& creatorUnit,
                            const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 targetPosition);
    virtual void Remove() { GetNode().Destroy(); }

    void Describe(keld::Fields& fields) override;
};

class EffectNormal : public EffectBase {};

/// Owns an effect's copy in the scene, for its configured time.
class EffectEntity : public Entity {
public:
    keld::Ref<EffectBase> mEffectObj;

    void InitEffect(const keld::EffectConfig& effectConfig, const std::shared_ptr<UnitEntity>& creatorUnit,
                    const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 position);
    void Remove() { Entity::Destroy(this); }

protected:
    void OnDestroy() override;

private:
    keld::Ref<keld::Node> mCopy;
};

}  // namespace QV::Combat
