#pragma once

// Small components for the templates of things on the battlefield.

#include "engine/tween/Tween.h"

namespace keld {

class ParticleEmitter;
class SpriteRenderer;

/// Lets a sprite fade out and in for ever.
class SpriteRenderBreath : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SpriteRenderer> mSpriteRender;
    float mDuration = 0.5f;
    float mMinAlpha = 0.5f;
    float mMaxAlpha = 1;
};

/// A trail of two emitters: the first while its node moves slowly, the second while it moves fast.
class CatTrailCtrl : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<ParticleEmitter> mObj1, mObj2;
    /// What counts as fast, in units a second.
    float mSpeed = 10;
    Vec2 mLastPos;
};

/// The places of a group of one to four enemies.
class EnemyPosCtr : public Component {
public:
    void Describe(Fields& fields) override;
    Vec3 GetPos(int index, int count) const;

private:
    std::vector<Ref<Node>> mFourTrans, mThreeTrans, mTwoTrans;
    Ref<Node> mOneTran;
};

/// A prop with a body. Once it is set moving it flies to the hero, who gets one of it.
class PropSkillCtr : public Component {
public:
    void Describe(Fields& fields) override;
    void SetMove();
    /// Its height when it was made.
    float OldPosY() const { return mOldPosY; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::string mPropID;
    float mMass = 1;
    float mPropMoveSpeed = 10;
    float mOldPosY = 0;
    bool mIsMove = false;
};

}  // namespace keld
