/*
 * Trades a rewarded ad for score or for a longer chain with extra force, depending on the kind its
 * opener asks for. Amounts and limits come from the remote configuration, with the local table as
 * the fallback. On start the dialog fills its texts and pictures for that kind and notes how many
 * views are used up; the button checks this count, plays the ad and then grants the gain. The gain
 * is applied before the opener's callback runs, and raising the view count is left to that opener.
 */
#include "level/dialogs/InBattleAdDialog.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/DataConstant.h"
#include "app/dialog/DialogManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "model/rules/rewards/Popups.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

constexpr float kPeekFadeTime = 0.2f;

const RemoteConfigInBattleAds& Remote() { return RemoteConfigLoader::Instance()->RemoteConfigInBattleAds(); }

/// A remote value of 0 means that the table's holds.
int RemoteOr(int remote, const std::string& key) {
    // Since 0 stands for "not set", a limit of zero can only come from the table.
    return remote != 0 ? remote : StaticDataInterface::Configs().GetIntDataById(key);
}

int PointsPerAd() { return RemoteOr(Remote().ExtraBrickGetNumber, "InBattleInsufficientPoints"); }
int PointAdLimit() { return RemoteOr(Remote().ExtraBrickLimiteTimes, "InBattleInsufficientPointsAdCount"); }
int PullAdLimit() { return RemoteOr(Remote().ExtraPullsLimiteTimes, "InBattleGainMorePullsAdCount"); }

float ExtraForce() {
    const float remote = Remote().ExtraPullsGetPower;
    // The same fallback as in RemoteOr, for a value that is a fraction and not a whole number.
    return remote != 0 ? remote : StaticDataInterface::Configs().GetFloatDataById("InBattleGainMorePulls");
}

/// The pull power that the ad adds, as a gain in whole percent written as the language writes it: "+50 %".
std::string PullGainText() {
    // A force of 0.5 becomes 50; part percents are cut off, so 0.125 is shown as 12.
    return Figures::Current().Percent(TruncToInt(ExtraForce() * 100), 0, Figures::Sign::Always);
}

}  // namespace

REGISTER_CLASS(InBattleAdDialog);

bool InBattleAdDialog::OffersPoints() {
    // With a limit of 3, the offer stands at 0, 1 and 2 views and ends at 3.
    return RunningLevel().OffersAds() && RunningLevel().mThreeChooseScoreAdCount < PointAdLimit();
}

void InBattleAdDialog::OpenForPoints(std::function<void()> scoreCallBack) {
    // No close callback is passed, so declining just closes this dialog and leaves its opener as
    // it was.
    DialogManager::Instance()->CreateDialog(
        Constant::InBattleAdDialog, {kAdType(Kind::Points), DialogParam::ScoreCallBack(std::move(scoreCallBack))});
}

void InBattleAdDialog::Describe(Fields& fields) {
    LevelDialog::Describe(fields);
    FIELD(mTitleTxt);
    FIELD(mPropCountTxt);
    FIELD(mDesTxt);
    FIELD(mAdCount);
    FIELD(mPropIcon);
    FIELD(mLookBtnObj);
    FIELD(mCanvasGroups);
    FIELD(mPropSprites);
    FIELD(mTitleStrs);
    FIELD(mDesStrs);
    // The button's look is a nested struct, so its two fields are bound by hand under the names
    // the template uses.
    fields("mBtnImg", mAdButton.image);
    fields("mBtnSprites", mAdButton.sprites);
    DescribeButton(fields, "AdBtnClick", [this](auto&) { AdBtnClick(); });
    DescribeButton(fields, "CloseBtnClick", [this](auto&) { CallAndClose(DialogParam::CloseCallBack); });
    // Bound directly and not through DescribeButton, so peeking makes no click sound.
    fields.Method("OnPointDown", [this](const Value&) { FadeTo(0); });
    fields.Method("OnPointUp", [this](const Value&) { FadeTo(1); });
}

void InBattleAdDialog::OnStart() {
    // A missing "adType" reads as 0. As the kinds start at 1, it matches neither and ends in the
    // error branch below.
    mAdType = Parameter(kAdType);
    if (mAdType != Kind::Points && mAdType != Kind::MorePulls) {
        LogError("There is no in-level ad of type {}", static_cast<int>(mAdType));
        return CallAndClose(DialogParam::CloseCallBack);
    }
    const bool isPull = mAdType == Kind::MorePulls;
    const Label::Writer gain = [isPull] {
        return fmt::format("<color=#EC3A3A>{0}</color>", isPull ? PullGainText() : std::to_string(PointsPerAd()));
    };
    // The flag doubles as an index: 0 for points, 1 for pulls. The template's lists must keep that
    // order, and at() throws if an entry is missing.
    mPropIcon->SetSprite(mPropSprites.at(isPull));
    mTitleTxt->SetKey(mTitleStrs.at(isPull));
    mDesTxt->SetKey(mDesStrs.at(isPull), {{"{number}", {}, false, gain}});
    // A pull ad adds exactly one to the chain count, matching the 1 in Grant.
    mPropCountTxt->SetText(fmt::format("+{}", isPull ? 1 : PointsPerAd()));
    mLookBtnObj->SetActive(isPull);

    mMaxAdCount = isPull ? PullAdLimit() : PointAdLimit();
    // A snapshot taken on opening; the tap handler compares this copy with the limit, not the
    // level's live count.
    mCurAdCount = isPull ? RunningLevel().mGetPullAdCount : RunningLevel().mThreeChooseScoreAdCount;
    mAdCount->SetText(AdsLeftText(mCurAdCount, mMaxAdCount));
    mAdButton.Show(mCurAdCount < mMaxAdCount, AdPosition());
}

const char* InBattleAdDialog::AdPosition() const {
    return mAdType == Kind::MorePulls ? DataConstant::AdPosition_InBattle_GainMorePulls
                                      : DataConstant::AdPosition_InBattle_InsufficientPoints;
}

void InBattleAdDialog::AdBtnClick() {
    if (mCurAdCount >= mMaxAdCount) return GameFunction::ShowTip("no ad count");
    WatchAd(AdPosition(), [this] { Grant(); });
}

void InBattleAdDialog::Grant() {
    if (mAdType == Kind::Points) {
        // Credited before the callback, so that an opener that redraws its score there shows the
        // new total.
        RunningLevel().ChangeScoreMast(static_cast<float>(PointsPerAd()));
        return CallAndClose(DialogParam::ScoreCallBack);
    }
    // Without a car nothing is added, yet the callback still runs and the dialog closes.
    if (CarCtr* car = RunningLevel().Car()) {
        car->ChangeCarAttribute(AttributeType::ChainCount, 1);
        car->SetCarForceTemp(ExtraForce());
    }
    CallAndClose(DialogParam::PullCallBack);
}

void InBattleAdDialog::FadeTo(float alpha) const {
    for (const Ref<CanvasGroup>& group : mCanvasGroups) {
        // Stops the fade in progress, so that a quick press and release do not pull the alpha both
        // ways.
        Tweens::KillAll(*group);
        Tweens::Fade(*group, alpha, kPeekFadeTime);
    }
}

}  // namespace keld
