#pragma once

// What skills can do to the wall, its bricks and the car. The level's components derive from these.

#include <string>

#include "app/core/CustomBehaviour.h"
#include "config/AttributeType.h"

namespace keld {

/// One brick of the wall.
class IBrick : public CustomBehaviour {
public:
    /// Gives a brick that carries nothing this prop; `isSpecial` shows it as a special brick.
    virtual void SetPropID(const std::string& propId, bool isSpecial) = 0;
    /// Knocks the brick loose by moving it to a physics layer.
    virtual void ChangeLayer(const std::string& layer) = 0;
    /// An impulse of `direction` x `force`, raised by the brick's own bonus.
    virtual void AddBoomForce(float force, Vec2 direction) = 0;
    /// Draws the brick towards `target` until that is gone or `mIsAddTempForce` is cleared.
    virtual void AddTempForce(Node* target, float force) = 0;
    virtual void SetPhysicsMaterial(const std::string& name) = 0;
    virtual void SetIceSpriteRender() = 0;
    virtual void DestorySpecialBrickIcon() = 0;

    /// The prop that it carries; empty for a plain brick.
    std::string mPropID;
    bool mIsAddTempForce = false;
};

/// A wall of bricks.
class IBrickWall : public CustomBehaviour {
public:
    /// A random brick that carries a prop, or null.
    virtual IBrick* GetRandomBrickPropCtr() = 0;
    /// A random brick that could carry one, or null.
    virtual IBrick* GetRandomNoPropBrickCtr() = 0;
    /// A random x above the wall.
    virtual float GetStarRandomPosX() = 0;
    /// Puts the prop on up to `count` plain bricks.
    virtual void RandomBrickCount(int count, const std::string& propId) = 0;

    /// The mass of its lightest brick.
    float mSmallMass = 0;
};

/// The player's car.
class ICar : public CustomBehaviour {
public:
    /// Raises the pull force for a while and spends one `propId`, if that names a prop.
    virtual void AddCarAttribute(AttributeType type, float value, const std::string& propId) = 0;
    virtual void ChangeCarAttribute(AttributeType type, float value) = 0;
    /// An empty name stops the clip.
    virtual void PlayCarAnim(const std::string& name, bool loop) = 0;
    virtual void ClearAnim() = 0;
};

}  // namespace keld
