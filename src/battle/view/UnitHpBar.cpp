/*
 * Fades a unit's hit-point bar in and out and lets a second fill and the number follow the real
 * hit points. Appear and Disappear only set a timer; Update turns it into an alpha, writes the
 * fills to the config and then moves the trailing value.
 */
#include "battle/view/UnitHpBar.h"

#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleUnitConfig.h"
#include "engine/render/TextRenderer.h"

namespace keld {
namespace {

constexpr float kLingerTime = 4;
constexpr float kFadeInTime = 0.1f;
constexpr float kFadeOutTime = 0.3f;
/// For the trailing fill to cross the whole bar.
constexpr float kFullChangeTime = 0.5f;

void Fill(Graphic* fill, float hp, float maxHp) {
    if (fill) fill->SetFillAmount(maxHp > 0 ? hp / maxHp : 0);
}

}  // namespace

void UnitHpBar::Appear() { mHpLeftPaintTimer = kLingerTime; }

// The timer runs down only at full alpha, so a hidden bar takes 0.1 seconds to fade in, stays for
// 4 and fades out in 0.3. A new Appear during the fade-out turns it round from the alpha it has.
void UnitHpBar::Fade(float dt) {
    if (mHpLeftPaintTimer <= 0) {
        mAlpha = std::max(mAlpha - dt / kFadeOutTime, 0.0f);
    } else if (mAlpha < 1) {
        mAlpha = std::min(mAlpha + dt / kFadeInTime, 1.0f);
    } else {
        mHpLeftPaintTimer -= dt;
    }
}

void UnitHpBar::Update(BattleUnitConfig& config, const BattleUnitObjectData& unit, float dt) {
    if (!config.mHpBarObject) return;
    Fade(dt);
    const bool isPlayerSide = unit.mCampType == BattleObjectCampType::PLAYER;
    // A living unit on the player's side ignores the fade. Once dead, it follows the same alpha as
    // the others.
    const float alpha = !config.mNeedPaintHp ? 0 : isPlayerSide && !unit.mIsDead ? 1 : mAlpha;
    config.SetHpGroupAlpha(alpha);

    const float hp = unit.Stat(AttributeType::Hp);
    const float maxHp = unit.Stat(AttributeType::MaxHp);
    if (alpha > 0) {
        Fill(config.mSpriteHpBarValue1, hp, maxHp);
        Fill(config.mSpriteHpBarValue2, mCurPaintHp, maxHp);
        const int number = std::max(CeilToInt(mCurPaintHp), 0);
        if (config.mHpTxt && std::exchange(mShownNumber, number) != number)
            config.mHpTxt->SetText(std::to_string(number));
    }
    // This runs while the bar is hidden too, so no old loss is replayed when it appears. With 200
    // maximum hit points it moves 400 a second, and a loss of 40 takes 0.1 seconds.
    mCurPaintHp = MoveTowards(mCurPaintHp, hp, maxHp * dt / kFullChangeTime);
}

}  // namespace keld
