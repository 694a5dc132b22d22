/*
 * Runs the shop of a level: it deals upgrade cards, sells them, re-draws them for a rising count
 * of re-draws and lists what the run already owns. Cards charge the score themselves and report
 * back through the callbacks set at the start, after which the dialog passes the upgrade on and
 * refreshes its display. The score lives in the level controller, not here, so a scheduler keeps
 * reading it and updates texts, colours and buttons. Missing score can be earned through a
 * separate ad dialog, which credits it before calling back.
 */
#include "level/dialogs/BattleShopDialog.h"

#include "app/core/DataConstant.h"
#include "app/core/GameSettings.h"
#include "app/sdk/SDKManager.h"
#include "app/util/RandomHelper.h"
#include "app/util/ViewHelper.h"
#include "config/LevelTables.h"
#include "engine/assets/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "level/controller/LevelController.h"
#include "level/controller/UpgradeRules.h"
#include "level/dialogs/InBattleAdDialog.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Ads.h"

namespace keld {
namespace {

// Seconds between two readings of the score; polling also picks up changes made outside this
// dialog's own handlers.
constexpr float kScoreRefreshInterval = 0.02f;
/// The score fades in once the cards have popped up.
constexpr float kScoreFadeDelay = 0.4f;
constexpr float kScoreFadeTime = 0.2f;
constexpr float kScorePopScale = 1.2f;
constexpr float kScorePopTime = 0.2f;

constexpr int kFlyingCoinCount = 15;
constexpr int kCoinScatter = 50;
constexpr float kCoinRestTime = 0.4f;
constexpr float kCoinFlightTime = 0.4f;
constexpr float kCoinFlightTimeStep = 0.02f;

constexpr int kGuidedPrice = 50;
constexpr float kGmScore = 10000;

float CoinOffset() { return static_cast<float>(RandomHelper::RandomRange(-kCoinScatter, kCoinScatter)); }

}  // namespace

REGISTER_CLASS(ChooseSkillItem);
REGISTER_CLASS(BattleShopDialog);

void ChooseSkillItem::Describe(Fields& fields) {
    FIELD(mIcon);
    FIELD(mQualityIcon);
    FIELD(mRichTxt);
}

void ChooseSkillItem::Init(const Static_Intensify_t& upgrade, int count) {
    ViewHelper::UpdateSprite(UpgradeIconPath(upgrade), mIcon);
    // The quality number is part of the file name: quality 3 loads "img_ty_daojukuang3.png".
    ViewHelper::UpdateSprite(fmt::format("Common/ImageRes/Quality/img_ty_daojukuang{0}.png", upgrade.Quality),
                             mQualityIcon);
    mRichTxt->SetText(std::to_string(count));
}

void BattleShopDialog::Describe(Fields& fields) {
    LevelDialog::Describe(fields);
    FIELD(mChooseHelpItems);
    FIELD(mLayout);
    FIELD(mRefreshScoreTxt);
    FIELD(mMyHaveScoreTxt);
    FIELD(mRefreshLabel);
    FIELD(mRefreshPrice);
    FIELD(mScoreBgCanvasGroup);
    FIELD(mSelectSignObj);
    FIELD(mEmptyShelfNote);
    FIELD(mChooseSkillItems);
    FIELD(mScoreFlyObj);
    FIELD(mScoreFlyEndTran);
    DescribeButton(fields, "RefreshBtnCLick", [this](auto&) { RefreshBtnCLick(); });
    DescribeButton(fields, "CloseBtn", [this](auto&) { CloseBtn(); });
    fields.Method("GMAddScore", [this](const Value&) { GMAddScore(); });
    fields.Method("StartGuidEvent", [this](const Value& guideID) { StartGuidEvent(guideID.ToString()); });
}

void BattleShopDialog::OnStart() {
    for (const Ref<BattleShopGoodItem>& card : mChooseHelpItems) {
        card->mBuyCallBack = [this](const std::string& intensifyID) { ClickCallBack(intensifyID); };
        // This callback is handed on to the ad dialog, so it is bound to the life of this one.
        card->mScoreAdCallBack = WhileAlive(this, [this] { ScoreAdCallBack(); });
    }
    mScoreBgCanvasGroup->SetAlpha(0);
    // Starts at 0.4 s and takes 0.2 s, so the score is fully visible 0.6 s after opening.
    Tweens::Fade(*mScoreBgCanvasGroup, 1, kScoreFadeTime).SetDelay(kScoreFadeDelay);
    DrawOffer(RunningLevel().GetRandomIntensifyIDs(OfferKind::Shop));
    StartScheduler([this] { ShowScore(); }, kScoreRefreshInterval, kForever);
}

void BattleShopDialog::DrawOffer(const std::vector<std::string>& offer) {
    // The cards must be dealt first: both the score refresh and the search for an ad card below
    // read their new state.
    DealCards(mChooseHelpItems, *mLayout, offer);
    RefreshHaveChoosed();
    ShowScore();
    const bool hasAdCard = std::ranges::any_of(mChooseHelpItems, [](const Ref<BattleShopGoodItem>& card) {
        return card->GetNode().IsActiveSelf() && card->State() == BattleShopGoodItem::BuyState::AdGet;
    });
    // Reported once for each draw, however many of the cards are offered for an ad.
    if (hasAdCard)
        SDKManager::Instance()->OnRewardedVideoButtonShown(DataConstant::AdPosition_InBattle_GainAdditionalSkill);
}

void BattleShopDialog::StartGuidEvent(const std::string& guideID) {
    if (guideID != "Guide10105") return;
    DealCards(mChooseHelpItems, *mLayout, RunningLevel().GetRandomIntensifyIDs(OfferKind::Shop, kGuidedShopID));
    // Has to follow the deal, because a dealt card sets its price from its own table row.
    mChooseHelpItems.front()->SetPrice(kGuidedPrice);
}

std::vector<std::string> BattleShopDialog::ShownIDs() const {
    std::vector<std::string> ids;
    for (const Ref<BattleShopGoodItem>& card : mChooseHelpItems) {
        if (card->GetNode().IsActiveSelf()) ids.push_back(card->IntensifyID());
    }
    return ids;
}

// Each upgrade shows once with the times it was taken: upgrades of one family are told apart. When they outnumber
// the places, the newest are shown.
void BattleShopDialog::RefreshHaveChoosed() {
    OrderedMap<std::string, int> counts;
    std::vector<const Static_Intensify_t*> upgrades;
    for (const Static_Intensify_t* row : FindUpgrades(RunningLevel().mAllIntensifyIDs)) {
        if (row->SkillSystemType == kNoSkillSystem) continue;
        // Taking A, B, A gives the counts A = 2 and B = 1 and the list A, B: a repeat raises the
        // count but keeps the place of the first one.
        if (counts[row->ID]++ == 0) upgrades.push_back(row);
    }
    // With 7 upgrades and 5 places, 2 are skipped and indices 2 to 6 are shown. The comparison
    // comes first because the unsigned subtraction would wrap round when there are fewer upgrades
    // than places.
    const size_t skipped = upgrades.size() > mChooseSkillItems.size() ? upgrades.size() - mChooseSkillItems.size() : 0;
    mSelectSignObj->SetActive(!upgrades.empty());
    mEmptyShelfNote->SetActive(upgrades.empty());
    for (size_t i = 0; i < mChooseSkillItems.size(); ++i) {
        const size_t index = skipped + i;
        // Places beyond the last upgrade are hidden, so an earlier entry does not linger there.
        mChooseSkillItems[i]->GetNode().SetActive(index < upgrades.size());
        if (index < upgrades.size()) mChooseSkillItems[i]->Init(*upgrades[index], counts.Get(upgrades[index]->ID));
    }
}

int BattleShopDialog::RefreshCost() const {
    // Looked up by the number of the coming re-draw, starting at 1. Without a row for that number
    // the re-draw is free.
    const Static_IntensifyRefresh_t* row = StaticDataInterface::IntensifyRefresh().GetIntensifyData(mRefreshCount);
    return row ? row->Score : 0;
}

void BattleShopDialog::ShowScore() {
    // The scheduler can still tick while the dialog is closing.
    if (GetDestroy()) return;
    mMyHaveScoreTxt->SetText(std::to_string(RunningLevel().ShownScore()));
    ShowPrice(*mRefreshScoreTxt, RefreshCost());
    for (const Ref<BattleShopGoodItem>& card : mChooseHelpItems) card->RefreshBtnState();
}

void BattleShopDialog::PopScore() {
    ShowScore();
    mMyHaveScoreTxt->GetNode().SetLocalScale(kScorePopScale);
    StartSchedulerOnce([this] { mMyHaveScoreTxt->GetNode().SetLocalScale(1); }, kScorePopTime);
}

void BattleShopDialog::ClickCallBack(const std::string& intensifyID) {
    // The card has already taken its price or shown its ad. The upgrade is passed on before the
    // list is rebuilt, so that one the callback adds to the run is counted.
    CallPick(intensifyID);
    PopScore();
    GameFunction::ShowTip("Purchase successful");
    RefreshHaveChoosed();
}

// A re-draw that would find nothing new costs nothing, and the button says so.
void BattleShopDialog::RefreshBtnCLick() {
    if (mIsDrawnOut) return;
    // The cost is fixed here, before the counter moves on, since RefreshCost would then give the
    // price of the following re-draw.
    if (const int cost = RefreshCost(); CanAfford(cost)) {
        const std::vector<std::string> offer = RunningLevel().RedrawIntensifyIDs(OfferKind::Shop, ShownIDs());
        // Leaves before the counter and the score are touched, which is what keeps a fruitless
        // re-draw free.
        if (offer.empty()) return ShowNothingNew();
        ++mRefreshCount;
        // Paid before the new cards are drawn, so that their price colours and ad signs match the
        // score that is left.
        RunningLevel().ChangeScoreMast(static_cast<float>(-cost));
        DrawOffer(offer);
        PopScore();
    } else if (InBattleAdDialog::OffersPoints()) {
        InBattleAdDialog::OpenForPoints(WhileAlive(this, [this] { ScoreAdCallBack(); }));
    } else {
        GameFunction::ShowTip("score is no enough");
    }
}

void BattleShopDialog::ShowNothingNew() {
    // Nothing resets this, so the button stays dead until the shop is opened anew.
    mIsDrawnOut = true;
    mRefreshLabel->SetKey("No new cards");
    mRefreshPrice->SetActive(false);
}

void BattleShopDialog::ScoreAdCallBack() {
    // The ad dialog has already added the score; what remains is to count the view against the
    // limit and show the gain.
    RunningLevel().CountScoreAd();
    PopScore();
    PlayGetScoreAnim();
}

void BattleShopDialog::PlayGetScoreAnim() {
    for (int i = 0; i < kFlyingCoinCount; ++i) {
        // The hidden original only serves as a template and start point; each copy is switched on
        // here and destroys itself on arrival.
        Node& coin = Clone(*mScoreFlyObj, &GetNode());
        coin.SetActive(true);
        coin.SetXY(mScoreFlyObj->XY() + Vec2{CoinOffset(), CoinOffset()});
        // Coins leave together but land one after another: the first flies for 0.4 s, the last (i
        // = 14) for 0.68 s, so with the rest time the animation lasts 1.08 s.
        Tweens::Move(coin, mScoreFlyEndTran->XY(), kCoinFlightTime + kCoinFlightTimeStep * static_cast<float>(i))
            .SetEase(Ease::Linear)
            .SetDelay(kCoinRestTime)
            .OnComplete([&coin] { coin.Destroy(); });
    }
}

void BattleShopDialog::CloseBtn() {
    if (!Parameter(DialogParam::IsGM)) Call(DialogParam::CloseCallBack);
    RunningLevel().CountShopVisit();
    // The fade-in may still be waiting or running, and would raise the alpha again after it is set
    // to 0.
    Tweens::KillAll(*mScoreBgCanvasGroup);
    mScoreBgCanvasGroup->SetAlpha(0);
    Close();
    if (RunningLevel().AllowsForcedBreak()) {
        // The callback captures nothing, so it does not depend on the dialog that was just closed.
        GameFunction::ShowInterstitialAd([](bool) {}, false, DataConstant::InterstitialPosition_AfterShop);
    }
}

void BattleShopDialog::GMAddScore() {
    if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
    RunningLevel().ChangeScore(kGmScore);
    GameFunction::ShowTip("Add score 10000");
}

}  // namespace keld
