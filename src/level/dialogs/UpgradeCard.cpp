/*
 * Draws an upgrade card and plays its pop, flash and bought sign. Deal resets what an earlier
 * offer left on the card, then shows the new face; ShowTaken later marks the same card, until the
 * next Deal clears the mark. A tap passes through the shared handler to the subclass's
 * ButtonClick, which may report the pick with CallBack.
 */
#include "level/dialogs/UpgradeCard.h"

#include "app/audio/AudioManager.h"
#include "app/util/ViewHelper.h"
#include "engine/animation/Rig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "level/controller/LevelController.h"
#include "level/controller/UpgradeRules.h"
#include "level/dialogs/LevelDialog.h"

namespace keld {
namespace {

constexpr float kPopTime = 0.2f;
constexpr float kPopTimePerPlace = 0.1f;
constexpr float kSignDelay = 0.35f;
constexpr float kSignFadeTime = 0.15f;

constexpr size_t kFullRow = 3;
constexpr float kFullRowGap = 15;
constexpr float kShortRowGap = 70;

// Tells whether the run already has an upgrade of this skill system. The common system counts as
// known even when nothing has been taken.
bool JudegeIsHaveChooseCommonType(int system) {
    const Rows<Static_Intensify_t> taken = FindUpgrades(RunningLevel().mAllIntensifyIDs);
    return system == kCommonSkillSystem || std::ranges::count(taken, system, &Static_Intensify_t::SkillSystemType) > 0;
}

}  // namespace

void UpgradeCard::Describe(Fields& fields) {
    FIELD(mQualitBgImg);
    FIELD(mIconImg);
    FIELD(mNameTxt);
    FIELD(mDesTxt);
    FIELD(mIsNewSign);
    FIELD(mIsUpSign);
    FIELD(mQualitySkeletonG);
    FIELD(mChooseSkeletonG);
    FIELD(mBuySignObj);
    fields.Method("ButtonClick", [this](const Value&) {
        // A dialog on its way out ignores taps, so a late one can't pick a second time.
        if (GetNode().GetInParents<BaseDialog>()->GetDestroy()) return;
        AudioManager::Instance()->PlayDefaultClickSound();
        ButtonClick();
    });
}

void UpgradeCard::Deal(const std::string& intensifyID, int place) {
    mIntensifyID = intensifyID;
    mRow = FindUpgrade(intensifyID);
    mIsTaken = false;
    // The sequence of an earlier ShowTaken could still fade in the sign and run its callback for
    // the old upgrade.
    mSequence.Kill();
    mQualitySkeletonG->GetNode().SetActive(false);
    mChooseSkeletonG->GetNode().SetActive(false);
    mBuySignObj->GetNode().SetActive(false);
    if (mRow) ShowFace();

    Node& frame = mQualitBgImg->GetNode();
    // Ends a pop still under way, which would otherwise drive the scale against the new one.
    Tweens::KillAll(frame);
    frame.SetLocalScale(0);
    // The cards of a row start together but take longer by place: 0.2, 0.3 and 0.4 seconds for the
    // first three.
    Tweens::Scale(frame, 1, kPopTime + kPopTimePerPlace * static_cast<float>(place));
    OnDealt();
}

void UpgradeCard::ShowFace() {
    mNameTxt->SetKey(mRow->Name);
    mDesTxt->SetKey(mRow->Describes);
    ViewHelper::UpdateSprite(fmt::format("Dialog/BattleUI/Res/img_yxz_dikuang{0}.png", mRow->Quality), mQualitBgImg,
                             true);
    ViewHelper::UpdateSprite(UpgradeIconPath(*mRow), mIconImg);
    const bool isKnownSystem = JudegeIsHaveChooseCommonType(mRow->SkillSystemType);
    mIsUpSign->SetActive(isKnownSystem);
    mIsNewSign->SetActive(!isKnownSystem);
}

void UpgradeCard::ShowTaken(std::function<void()> onShown) {
    mIsTaken = true;
    mChooseSkeletonG->GetNode().SetActive(true);
    // Plays once and then hides itself; WhileAlive guards against the card being gone by then.
    mChooseSkeletonG->Play("animation", false,
                           WhileAlive(this, [this] { mChooseSkeletonG->GetNode().SetActive(false); }));
    mBuySignObj->SetAlpha(0);
    mBuySignObj->GetNode().SetActive(true);
    // The sign starts to fade in after 0.35 seconds and is full at 0.5, which is when onShown
    // runs.
    mSequence = Sequence(*this).AppendInterval(kSignDelay).Append(Tweens::Fade(*mBuySignObj, 1, kSignFadeTime));
    if (onShown) mSequence.AppendCallback(std::move(onShown));
}

void UpgradeCard::CallBack() const {
    if (mBuyCallBack) mBuyCallBack(mIntensifyID);
}

std::string UpgradeIconPath(const Static_Intensify_t& row) { return "Common/ImageRes/TalentTree/" + row.Icon + ".png"; }

void SpaceCards(LineLayout& layout, size_t cardCount) {
    // One or two cards stand 70 apart, three or more 15.
    layout.mGap = cardCount < kFullRow ? kShortRowGap : kFullRowGap;
    // The gap is a plain field, so the layout has to be told to place the cards anew.
    layout.GetRect().Invalidate();
}

}  // namespace keld
