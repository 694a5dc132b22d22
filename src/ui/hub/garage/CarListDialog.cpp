/*
 * Runs the garage screen. Init makes a cell for each car of the table and chooses the one on war;
 * ClickCallBack then makes any tapped car the current one, and the detail panel and the buttons
 * work on that id. Unlocking, upgrading and putting on war go through ApiHelper, and the screen is
 * redrawn from the user's record only when the result is kDone. A change of props redraws the
 * detail panel by message. The opening animation runs over the cells that Init has made, so it has
 * to come after it.
 */
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "app/text/Translation.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigView.h"
#include "engine/core/Text.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Figures.h"
#include "ui/hub/garage/CarItem.h"
#include "ui/hub/garage/CarLooks.h"
#include "ui/hub/garage/CarSkillItem.h"

namespace keld {
namespace {

constexpr float kOpenDelay = 0.1f, kContentTime = 0.2f;
/// Each cell starts this share of its own pop-in after the one before.
constexpr float kCellStagger = 0.25f;
constexpr int64_t kGmCarPieces = 100000;
/// The `Type` of a prop that stands for a car: such a car is granted, never bought.
constexpr int kCarPropType = static_cast<int>(PropType::UnlockCar);
constexpr const char* kUpgradeClip = "animation";

}  // namespace

/// The garage: every car, the chosen one's look, stats and entries, and the one thing to do with it: unlock it,
/// upgrade it, or put it on war.
class CarListDialog : public BaseDialog, public IMessageHandler {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mCarObj), FIELD(mCarParentTran), FIELD(mCarNameTxt), FIELD(mCarSkeletonG), FIELD(mSkeletonDataAsset);
        FIELD(mLvTxt), FIELD(mAllOilTxt), FIELD(mStartForceTxt), FIELD(mCanUseCarCountTxt), FIELD(mCarAddFrocePctTxt);
        FIELD(mAllCarAddForcePctTxt), FIELD(mUnlockObj), FIELD(mUnlockBtnObj), FIELD(mUnlockRemainText);
        FIELD(mUnlockPropImg), FIELD(mUnlockPropText), FIELD(mUpLvObj), FIELD(mUpBtnObj), FIELD(mUpLvCostTxt);
        FIELD(mUpLvLimitRemainTxt), FIELD(mMainCarSkillItem), FIELD(mCarSkillItems), FIELD(mUpLvSkeletonG);
        FIELD(mUpLvRed), FIELD(mUnlockRed), FIELD(mHorizonTrans), FIELD(mContentTran), FIELD(mHorizonChangeTimer);
        FIELD(mToScaleTime), FIELD(mEaseType), FIELD(mUnlockRemainObj), FIELD(mGMObj), FIELD(mDriveBtnObj);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
        fields.Method("GMCLICK", [this](const Value& param) { GMCLICK(param.ToString()); });
    }

    void OnStart() override {
        MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
        SetShown(mUpLvSkeletonG, false);
        // The panel of test tools shows only when the setting allows it; GMCLICK checks the same
        // setting again.
        SetShown(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
        Init();
        PlayAnim();
    }

    // The message manager holds this dialog as a listener, so it must be taken off before the
    // dialog goes.
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    // Prices and red dots of the detail panel depend on the props held. The cells and the owned
    // count are not touched here; RefreshAfterChange does that.
    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route == Constant::MSG_UPDATE_PROPS) RefreshCarMsg();
    }

    void Init() {
        const auto& cars = StaticDataInterface::Car().GetAllCarData();
        int owned = 0;
        for (const Static_Car_t* car : cars) {
            const bool isOwned = CarLooks::IsOwned(car->ID);
            // Adds 1 for an owned car and 0 otherwise, for the "owned/all" text: 3 of 12 cars read
            // "3/12".
            owned += isOwned;
            Node* cell = mCarObj.Instantiate(mCarParentTran);
            if (!cell) continue;
            cell->SetLocalScale(1);
            // Named by its car, so that the tutorial and tests can point at it.
            cell->SetName("Car" + car->ID);
            CarItem* item = cell->Get<CarItem>();
            item->Init(car->ID, isOwned, [this](const std::string& carID) { ClickCallBack(carID); });
            mCarItems.emplace_back(item);
        }
        mCanUseCarCountTxt->SetText(std::to_string(owned) + "/" + std::to_string(cars.size()));
        // Last, because it lights and refreshes the cells made above. It also fills the detail
        // panel for the first time.
        ClickCallBack(UserModel::Instance().mOnWarCarID);
    }

    /// The bars unfold, the content pops up, and then the cells one after another.
    void PlayAnim() {
        // Only the width starts at nothing, so the bars unfold sideways at full height.
        for (Node* bar : mHorizonTrans) bar->SetLocalScale(Vec2{0, 1});
        for (CarItem* cell : mCarItems) cell->GetNode().SetLocalScale(0);
        mContentTran->SetLocalScale(0);
        StartSchedulerOnce([this] { OpenAnim(); }, kOpenDelay);
    }

    // Bars and content start together, and the cells wait for the slower of the two. With the
    // default times that is 0.2 s; each further cell starts 0.3 * 0.25 = 0.075 s later, so the
    // first pops at 0.2 s and the fifth at 0.5 s, each taking 0.3 s.
    void OpenAnim() {
        const Sequence sequence(*this);
        for (Node* bar : mHorizonTrans)
            sequence.Join(Tweens::Scale(*bar, Vec2{1, 1}, mHorizonChangeTimer).SetEase(mEaseType));
        sequence.Join(Tweens::Scale(*mContentTran, 1, kContentTime).SetEase(Ease::OutBack));
        const float cellsStart = std::max(mHorizonChangeTimer, kContentTime);
        for (size_t i = 0; i < mCarItems.size(); ++i) {
            sequence.Insert(cellsStart + mToScaleTime * kCellStagger * static_cast<float>(i),
                            Tweens::Scale(mCarItems[i]->GetNode(), 1, mToScaleTime).SetEase(Ease::OutBack));
        }
    }

    // The id is stored first, because RefreshCarMsg reads it. Each cell compares the id with its
    // own, so the car chosen before loses its light in the same pass.
    void ClickCallBack(const std::string& carID) {
        mCurChooseCarID = carID;
        for (CarItem* cell : mCarItems) cell->SetLight(carID);
        RefreshCarMsg();
        RefreshDownCarList();
    }

    void RefreshDownCarList() {
        for (CarItem* cell : mCarItems) cell->Refresh();
    }

    // Redraws the whole detail panel for the chosen car. It is called for a choice, a change of
    // props and a finished action, so each node is set from the current record rather than from
    // what was shown before. An id without a row is reported and leaves the panel as it was.
    void RefreshCarMsg() {
        const auto* car = StaticDataInterface::Car().GetCarData(mCurChooseCarID);
        if (!car) return ReportMissingRow("Car", mCurChooseCarID);
        const int level = CarLooks::ShownLevel(car->ID);
        CarLooks::ShowStats(*car, mCarNameTxt, mAllOilTxt, mStartForceTxt);
        mLvTxt->SetText(std::to_string(level));
        CarLooks::ShowBonus(*car, *mCarAddFrocePctTxt);
        // The bonus is a fraction, turned into a whole percentage by cutting off the rest: 0.257
        // shows as 25.
        SetNumberText(
            *mAllCarAddForcePctTxt, "Overall Pull Strength:<number>",
            [all = TruncToInt(GameFunction::GetAllCarForceAddPct() * 100)] { return Figures::Current().Percent(all); });
        CarLooks::ShowEntries(car->ID, level, mMainCarSkillItem, mCarSkillItems);
        // Hidden for every car first; only ShowUnlock brings it back, for a car that is granted
        // instead of bought.
        SetShown(mUnlockRemainObj, false);
        const bool owned = CarLooks::IsOwned(car->ID);
        if (owned) {
            ShowUpgrade(level);
        } else {
            ShowUnlock(*car);
        }
        SetShown(mDriveBtnObj, owned && car->ID != UserModel::Instance().mOnWarCarID);
        RefreshCarSkeletonG(*car);
    }

    // Shows an owned car's next upgrade in one of three states: no further level, held back by the
    // chapter's limit, or open with its price. The limit text and the red dot are cleared at the
    // start, so the early return leaves none from the car shown before.
    void ShowUpgrade(int level) {
        SetShown(mUnlockObj, false);
        SetShown(mUpLvObj, true);
        SetShown(mUpLvLimitRemainTxt, false);
        SetShown(mUpLvRed, false);
        const StaticCarUpLv& ladder = StaticDataInterface::CarUpLv();
        const auto* step = ladder.GetLevelData(level);
        // The top level and a level without a row end alike, with "Max Lv" and no button; only the
        // missing row is reported.
        if (ladder.IsMaxLv(level) || !step) {
            if (!step) ReportMissingRow("CarUpLv", std::to_string(level));
            SetShown(mUpBtnObj, false);
            mUpLvCostTxt->SetKey("Max Lv");
            return mUpLvCostTxt->SetColor(Color::White());
        }
        // ShowPrice writes the cost and its answer decides the red dot.
        SetShown(mUpLvRed, CarLooks::ShowPrice(*mUpLvCostTxt, Constant::Car_ID, step->CostGoldCount));
        const auto* chapter = GameFunction::CurrentChapterRow();
        // The limit itself is the last level allowed: with a CarLvLimit of 20, a car at 19 can
        // still be upgraded and one at 20 cannot. Without a chapter row there is no limit.
        const bool capped = chapter && level >= chapter->CarLvLimit;
        SetShown(mUpLvLimitRemainTxt, capped);
        SetShown(mUpBtnObj, !capped);
        if (capped) {
            SetNumberText(*mUpLvLimitRemainTxt, "unlock at level <number>",
                          StaticDataInterface::Chapter().GetNextLvLimitID(level));
        }
    }

    // Shows what a car not owned needs: its chapter, its price, or a grant. The chapter is tested
    // first, and the kind of price can then overrule the result.
    void ShowUnlock(const Static_Car_t& car) {
        SetShown(mUnlockObj, true);
        SetShown(mUpLvObj, false);
        // The same border as in the cell's text: a car with UnlockChapterID 5 can be bought from
        // chapter 6 on.
        const bool reached = car.UnlockChapterID < UserModel::Instance().mChapterID;
        SetShown(mUnlockBtnObj, reached);
        SetShown(mUnlockRemainText, !reached);
        SetNumberText(*mUnlockRemainText, "unlock at level <number>", car.UnlockChapterID);
        const std::string priceID = GameFunction::GetCarUnlockPropID(car.ID);
        const auto* price = StaticDataInterface::Props().GetProps(priceID);
        if (!price) ReportMissingRow("Prop", priceID);
        // Overrides the chapter's result set above, so it must come after it: the button, the
        // chapter text and the price all give way to the one remark.
        if (price && price->Type == kCarPropType) {
            SetShown(mUnlockRemainObj, true);
            SetShown(mUnlockRemainText, false);
            SetShown(mUnlockBtnObj, false);
            SetParentShown(mUnlockPropText, false);
            return;
        }
        // The car shown before may have hidden the price, so it has to be switched on again.
        SetParentShown(mUnlockPropText, true);
        // The capsule leaves room for its icon at the kit's size: a larger one would cover the figure beside it.
        if (price) ShowPropIcon(mUnlockPropImg, price->SmallIcon, false);
        SetShown(mUnlockRed, CarLooks::ShowPrice(*mUnlockPropText, priceID, car.CosumeDiamod));
    }

    void RefreshCarSkeletonG(const Static_Car_t& car) { CarLooks::ShowLook(car, *mCarSkeletonG, mSkeletonDataAsset); }

    // Runs the action named by the button on the chosen car. The results may come later, so
    // WhileAlive guards the callbacks that touch this dialog. A result other than kDone changes
    // nothing on the screen.
    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "Close") return CloseTelling();
        if (action == "OnWar") {
            ApiHelper::OnWarCar(mCurChooseCarID, WhileAlive(this, [this](int result) {
                                    if (result == ResultCode::kDone) OnWarDone();
                                }));
        } else if (action == "Unlock") {
            ApiHelper::UnlockCar(mCurChooseCarID, WhileAlive(this, [this](int result) {
                                     if (result != ResultCode::kDone) return;
                                     GameFunction::ShowTip("Unlocked successful");
                                     RefreshAfterChange();
                                 }));
        } else if (action == "UpLv") {
            ApiHelper::UpLvCar(mCurChooseCarID, WhileAlive(this, [this](int result) {
                                   if (result != ResultCode::kDone) return;
                                   PlayUpgradeEffect();
                                   GameFunction::ShowTip("Upgrade successful");
                                   RefreshAfterChange();
                               }));
        }
    }

    // Tells the opener which car was chosen, then everyone who listens, and closes last. The
    // cell's own button announces the change too but leaves the garage open.
    void OnWarDone() {
        if (const auto told = GetParameter("callBack").To<std::function<void(const std::string&)>>())
            told(mCurChooseCarID);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_CAR);
        CloseTelling();
    }

    // Both ways out, the Close button and a car put on war, pass through here, so the opener's
    // closeCallBack is heard in either case. It runs before Close, while the parameters are still
    // in use.
    void CloseTelling() {
        if (const auto told = GetParameter("closeCallBack").To<std::function<void()>>()) told();
        Close();
    }

    // Redraws everything an unlock or upgrade can change. All cells are refreshed, not just the
    // chosen one, because upgrades are paid from one shared prop and spending it can change the
    // other cars' red dots.
    void RefreshAfterChange() {
        const auto& cars = StaticDataInterface::Car().GetAllCarData();
        const auto owned = std::ranges::count_if(cars, [](const auto* car) { return CarLooks::IsOwned(car->ID); });
        mCanUseCarCountTxt->SetText(std::to_string(owned) + "/" + std::to_string(cars.size()));
        RefreshCarMsg();
        RefreshDownCarList();
    }

    // Plays the upgrade clip once and hides its node again. Clear comes before Play so that a
    // second upgrade during the clip starts it afresh. The callback keeps the node's reference
    // instead of the dialog and tests it before use.
    void PlayUpgradeEffect() {
        Rig* effect = mUpLvSkeletonG ? mUpLvSkeletonG->Get<Rig>() : nullptr;
        if (!effect) return;
        mUpLvSkeletonG->SetActive(true);
        effect->Clear();
        effect->Play(kUpgradeClip, false, [node = mUpLvSkeletonG] {
            if (node) node->SetActive(false);
        });
    }

    // Grants the prop that upgrades cost, for testing, and names the amount in the tip by putting
    // 100000 in place of "{0}".
    void GMCLICK(const std::string& param) {
        if (!GameSettings::Instance()->GM_TOOL_ENBALE || param != "CarProp") return;
        ApiHelper::GmGrantProps(Constant::Car_ID, kGmCarPieces, [](int, const GoodsList&) {
            GameFunction::ShowTip(
                ReplaceAll(StringExtensions::GetTranslation("GM_ADD{0}"), "{0}", std::to_string(kGmCarPieces)));
        });
    }

    Template mCarObj;
    Ref<Node> mCarParentTran, mUnlockObj, mUnlockBtnObj, mUpLvObj, mUpBtnObj, mUpLvRed, mUnlockRed, mContentTran;
    Ref<Node> mUnlockRemainObj, mUpLvSkeletonG, mGMObj;
    /// Puts the chosen truck on war; only an owned one that is not on war yet.
    Ref<Node> mDriveBtnObj;
    Ref<Label> mCarNameTxt, mLvTxt, mAllOilTxt, mStartForceTxt, mCanUseCarCountTxt, mCarAddFrocePctTxt;
    Ref<Label> mAllCarAddForcePctTxt, mUnlockRemainText, mUnlockPropText, mUpLvCostTxt, mUpLvLimitRemainTxt;
    Ref<Image> mUnlockPropImg;
    Ref<RigView> mCarSkeletonG;
    // The looks handed to CarLooks::ShowLook, which picks by the car's row.
    std::vector<Template> mSkeletonDataAsset;
    Ref<CarSkillItem> mMainCarSkillItem;
    std::vector<Ref<CarSkillItem>> mCarSkillItems;
    std::vector<Ref<Node>> mHorizonTrans;
    // Times in seconds for one bar and one cell; OpenAnim derives the whole schedule from them.
    float mHorizonChangeTimer = 0.2f, mToScaleTime = 0.3f;
    Ease mEaseType = Ease::OutQuad;
    // The car that the detail panel shows and the buttons act on; set by ClickCallBack alone.
    std::string mCurChooseCarID;
    // In the table's order, which is also the order in which the cells pop up.
    std::vector<Ref<CarItem>> mCarItems;
};

REGISTER_CLASS(CarListDialog);

}  // namespace keld
