/*
 * Builds the idle-reward window and keeps it current. The start lays out reward cells, the hourly
 * rates and the patrol button, then a scheduler compares the record's idle seconds with the cap
 * every second and redraws the bar, the timer, the claim button and the rewards. Both ways of
 * claiming end in ApiHelper::RececiveOnHookReward: the plain one with the seconds gathered so far,
 * the patrol with a full cap. The patrol first checks the day's count and the stamina, then plays
 * the ad, and redraws the window after the answer.
 */
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "app/core/ConstantGoods.h"
#include "app/core/DataConstant.h"
#include "app/dialog/BaseDialog.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/sdk/SDKManager.h"
#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "app/util/ViewHelper.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

constexpr const char* kClaimReady = "Common/ImageBest/btn_ty_huang1.png";
constexpr const char* kClaimTooEarly = "Common/ImageBest/btn_ty_lan4.png";
constexpr const char* kRateColour = "<color=#57EA00>";
/// The idle reward's longest time is given in hours, to a hundredth at most.
constexpr int kMostHourDigits = 2;
// Places in mAdBgSprites, so that list must hold the picture for an available patrol first and the
// one for used-up patrols second.
constexpr int kPatrolAvailable = 0;
constexpr int kPatrolsUsedUp = 1;

const StaticConfig& Configs() { return StaticDataInterface::Configs(); }
int PatrolsADay() { return Configs().GetIntDataById("HookAdCount"); }
int PatrolFee() { return Configs().GetIntDataById("HookCostPropCount"); }
bool HasUnlimitedPatrols() { return GameFunction::HasVipEntry(VipEntryType::InorgeHuangUpTimeLimit); }
int64_t CapSeconds() { return TruncToLong(GameFunction::GetOnHookMaxTime() * kSecondsPerHour); }

/// Writes an hourly rate, such as "1.2K/h" with the number in green.
void ShowRate(Label& label, float hourlyRate, float remoteBonus) {
    // The VIP entry multiplies the rate, and the remote bonus is a share on top of it: 1000 an
    // hour with a factor of 2 and a bonus of 0.5 shows 3000. Without the entry the factor is 1.
    // Fractions are cut off, not rounded.
    const float vipFactor = GameFunction::HasVipEntry(VipEntryType::HangUpMultReward)
                                ? Configs().GetFloatDataById("VipHangUpMultReward")
                                : 1.0f;
    const int64_t rate = TruncToLong(vipFactor * hourlyRate * (1.0f + remoteBonus));
    // One text with the figure in it, so that a language may write the unit first.
    label.SetKey("<number>/h", {{"<number>", {}, false, [rate] {
                                     return kRateColour + GameFunction::GetScienceNumberFont(rate) + "</color>";
                                 }}});
}

}  // namespace

/// Shows what idle time has earned against its cap, and pays it out: as it stands, or a full cap at once for an ad
/// and some stamina, a limited number of times a day.
class HangeUpDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mNoRewardLabelObj), FIELD(mRewardParentTran), FIELD(mDownTimeTxt), FIELD(mFillImg);
        FIELD(mPropHourCountTxt1), FIELD(mPropHourCountTxt2), FIELD(mRemainTxt), FIELD(mMastCountTxt);
        FIELD(mGoodItemPrefab), FIELD(mRecieveBtnImg), FIELD(mMinCount);
        FIELD(mAdBgImg), FIELD(mAdCountTxt), FIELD(mAdRedObj), FIELD(mAdBgSprites);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    }

    void OnStart() override { Init(); }

    void Init() {
        if (UserModel::Instance().mHookAdCount < PatrolsADay())
            SDKManager::Instance()->OnRewardedVideoButtonShown(DataConstant::AdPosition_HangeUp_QuickReward);
        // A first stock of hidden cells. It is no upper limit, since ShowRewards makes more when
        // there are more kinds of goods than cells.
        for (int i = 0; i < mMinCount; ++i) InstantiateReward();
        ShowRates();
        SetNumberText(
            *mRemainTxt, "Max <number>h Reward,Higher Chapter, Bigger Reward",
            [hours = GameFunction::GetOnHookMaxTime()] { return Figures::Current().Number(hours, kMostHourDigits); });
        RefreshAd();
        UpdateUI();
        StartScheduler([this] { UpdateUI(); }, 1, kForever);
    }

    void ShowRates() {
        const auto* row = GameFunction::CurrentChapterRewardRow();
        // Without a row both rate labels keep the text they had, and the rest of the window is
        // still set up.
        if (!row) return ReportMissingRow("ChapterReward", std::to_string(UserModel::Instance().mChapterID));
        const RemoteConfigLevelReward& remote = RemoteConfigLoader::Instance()->RemoteConfigLevelReward();
        const int chapterID = UserModel::Instance().mChapterID;
        ShowRate(*mPropHourCountTxt1, row->HookGold, remote.GetRewardGold(chapterID));
        ShowRate(*mPropHourCountTxt2, row->HookDiamond, remote.GetRewardDiamond(chapterID));
    }

    void InstantiateReward() {
        Node* cell = mGoodItemPrefab.Instantiate(mRewardParentTran);
        if (!cell) return;
        // Named by its place, so that the tutorial and tests can point at it.
        cell->SetName("Reward" + std::to_string(mGoodItemObjs.size() + 1));
        // Hidden until ShowRewards has goods for it, or empty cells would stand in the window.
        cell->SetActive(false);
        mGoodItemObjs.emplace_back(cell->Get<GoodsItem>());
    }

    void UpdateUI() {
        const int64_t cap = CapSeconds();
        const int64_t idle = UserModel::Instance().mOnHookCumulativeTime;
        // With a cap of zero and no idle time this branch is taken too, which keeps the division
        // below away from zero. Short of the cap the bar shows the share: 7200 seconds of 28800
        // fill 0.25.
        if (idle >= cap) {
            mFillImg->SetFillAmount(1);
            mDownTimeTxt->SetKey("Reaching the maximum duration limit");
        } else {
            mFillImg->SetFillAmount(static_cast<float>(idle) / static_cast<float>(cap));
            mDownTimeTxt->SetText(Utils::GetTimeHMS(idle));
        }
        // The least time is also given in hours: 0.5 makes 1800 seconds. It changes the button's
        // picture here; a press is still passed on to ApiHelper.
        const auto leastSeconds = TruncToLong(Configs().GetFloatDataById("TimeGoldReceiveMinTime") * kSecondsPerHour);
        ViewHelper::UpdateSprite(idle < leastSeconds ? kClaimTooEarly : kClaimReady, mRecieveBtnImg);
        ShowRewards(idle);
    }

    void ShowRewards(int64_t idleSeconds) {
        mGoodInfos = GameFunction::GetAllOnHookGoldReward(idleSeconds);
        // Dropped before the list is counted, so that a list of nothing but zero amounts shows the
        // no-reward label and takes up no cells.
        std::erase_if(mGoodInfos,
                      [](const GoodsInfo& goods) { return goods.type == GoodsType::None || goods.count == 0; });
        SetShown(mNoRewardLabelObj, mGoodInfos.empty());
        while (mGoodItemObjs.size() < mGoodInfos.size()) InstantiateReward();
        FillFromFront(mGoodItemObjs, mGoodInfos.size(),
                      [this](GoodsItem& cell, size_t i) { cell.Init(mGoodInfos[i]); });
    }

    void RefreshAd() {
        mAdCountTxt->SetText(fmt::format("-{}", PatrolFee()));
        // With unlimited patrols there is no count to show, so the red dot stays on and the button
        // keeps its available look. The fee above is written either way.
        if (HasUnlimitedPatrols()) {
            SetShown(mAdRedObj, true);
            mMastCountTxt->SetKey("Quick Patrols Unlimited Uses");
            ShowListedPicture(*mAdBgImg, mAdBgSprites, kPatrolAvailable);
            return;
        }
        // With 5 patrols a day and 2 used, 3 are left and the label reads 3/5. At 0 the dot goes
        // out and the picture changes.
        const int left = PatrolsADay() - UserModel::Instance().mHookAdCount;
        SetShown(mAdRedObj, left > 0);
        SetNumberText(*mMastCountTxt, "Quick Patrols <number>", fmt::format("{}/{}", left, PatrolsADay()));
        ShowListedPicture(*mAdBgImg, mAdBgSprites, left > 0 ? kPatrolAvailable : kPatrolsUsedUp);
    }

    // The action is the word that the pressed button passes, and the spelling here must match it.
    // An unknown word does nothing beyond the sound.
    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "Close") return Close();
        if (action == "Recieve") {
            // The idle seconds are read from the record at the press, so they may be a little
            // ahead of what the last tick drew.
            ApiHelper::RececiveOnHookReward(1, UserModel::Instance().mOnHookCumulativeTime, GoodRuleType::None,
                                            ShowRewardsThen(*this));
        } else if (action == "Ad") {
            QuickPatrol();
        }
    }

    void QuickPatrol() {
        // The unlimited entry lifts the daily count alone; the stamina check below applies to its
        // holders as well.
        if (!HasUnlimitedPatrols() && UserModel::Instance().mHookAdCount >= PatrolsADay())
            return GameFunction::ShowTip("no ad Count");
        // The fee is asked for before the ad, so that a player short of stamina does not watch one for nothing.
        if (!ApiHelper::PropsIsEnough(Constant::Physical_ID, -PatrolFee())) return;
        // Worked out at the press and copied into the grant, so the cap that the player was
        // offered is the one paid, however long the ad runs.
        const int64_t fullCap = CapSeconds();
        const GoodsCallback answer = ShowRewardsThen(*this, [this] {
            UpdateUI();
            RefreshAd();
        });
        // The grant holds nothing of this dialog, which may have closed by the end of the ad.
        GameFunction::ShowRewardAd(DataConstant::AdPosition_HangeUp_QuickReward, [fullCap, answer] {
            // The patrol's count is kept with its reward before the reward is shown.
            auto heard = std::make_shared<std::pair<int, GoodsList>>(ResultCode::kRefused, GoodsList());
            // The pair starts as a refusal without goods, and that is what the second function
            // passes on if the grant has heard no answer by then.
            ApiHelper::KeepTogether(
                [&] {
                    ApiHelper::RececiveOnHookReward(1, fullCap, GoodRuleType::Ad,
                                                    [&](int code, const GoodsList& goods) {
                                                        // A refused claim leaves the day's count as it was.
                                                        // A granted one is counted for holders of the
                                                        // unlimited entry too.
                                                        if (code == ResultCode::kDone) UserModel::Instance().HookAd(1);
                                                        *heard = {code, goods};
                                                    });
                },
                [answer, heard] { answer(heard->first, heard->second); });
        });
    }

    Ref<Node> mNoRewardLabelObj, mRewardParentTran, mAdRedObj;
    Ref<Label> mDownTimeTxt, mPropHourCountTxt1, mPropHourCountTxt2, mRemainTxt, mMastCountTxt, mAdCountTxt;
    Ref<Image> mFillImg, mRecieveBtnImg, mAdBgImg;
    Template mGoodItemPrefab;
    GoodsList mGoodInfos;
    // Grows and does not shrink: the cells are used again at each tick, in the order of
    // mGoodInfos.
    std::vector<Ref<GoodsItem>> mGoodItemObjs;
    int mMinCount = 3;
    std::vector<Picture> mAdBgSprites;
};

REGISTER_CLASS(HangeUpDialog);

}  // namespace keld
