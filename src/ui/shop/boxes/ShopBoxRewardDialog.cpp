/*
 * Plays the opening of a box and sends a cell for each reward from the box to its place in a grid.
 * OnStart first fills the grid with unseen placeholders that mark the slots, then starts the timed
 * sequence or, when the box has no table row, goes straight to the rewards. The sequence leads to
 * OpenBox, which starts DealyShowReward. That routine makes a second, visible cell per reward and
 * moves it to the placeholder of the same index, so mRewardList and mGoodItemList are read side by
 * side.
 */
#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "model/rules/rewards/Rewards.h"
#include "ui/shop/ShopKeys.h"

namespace keld {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kBoxAppearsAt = 0.2f;
constexpr float kPauseBeforeOpening = 0.5f;
constexpr float kPauseAfterOpening = 0.2f;
constexpr float kSoundDelay = 0.2f;
constexpr float kFlightTime = 0.3f;
constexpr float kFlightGap = 0.04f;
constexpr const char* kOpenSound = "Sound/OpenBox.mp3";

}  // namespace

/// The box-opening show after a box was bought: the box appears and opens, and what it gave flies out of it, cell
/// by cell, onto a grid. The rewards are granted already; closing only ends the show.
class ShopBoxRewardDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mBg), FIELD(mGoodsItem), FIELD(mGoodsParentRoot), FIELD(mShopBoxAnim), FIELD(mAfterShowRoot);
        FIELD(mBoxAnimAfterTran), FIELD(mBoxRewardStartTran);
        fields.Method("ButonClick", [this](const Value& name) { ButonClick(name.ToString()); });
    }

    void OnStart() override {
        const std::string boxID = ShopParam::ShopBoxID.Get(GetParameter());
        const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
        if (!box) ReportMissingRow("ShopBox", boxID);
        mRewardList = GameFunction::GetCaluteGoodInfos(ShopParam::ListReward.Get(GetParameter()));
        for (const GoodsInfo& reward : mRewardList) {
            Node* placeholder = NewCell(reward);
            if (!placeholder) continue;
            // Scale zero hides the placeholder without deactivating it, so it can still hold a
            // slot whose position serves as the target of a flight.
            placeholder->SetLocalScale(0);
            mGoodItemList.emplace_back(placeholder);
        }
        SetShown(mShopBoxAnim, false);
        mBg->SetColor({1, 1, 1, 0});
        SetShown(mAfterShowRoot, false);
        if (box) return PlayShow(box->Quality);
        // Without its box the show has nothing to open: the rewards are shown at once, and the screen can be left.
        mBg->SetColor({1, 1, 1, 1});
        SetShown(mAfterShowRoot, true);
        DealyShowReward();
    }

    // The sequence's callbacks capture this. Killing it here keeps a show that is closed early
    // from still calling OpenBox on a destroyed dialog.
    void OnDestroy() override {
        mSeq.Kill();
        mSeq = {};
    }

    Node* NewCell(const GoodsInfo& reward) {
        Node* cell = mGoodsItem.Instantiate(mGoodsParentRoot);
        if (!cell) return nullptr;
        if (auto* item = cell->Get<GoodsItem>()) item->Init(reward);
        return cell;
    }

    // In seconds from the start: the background fades in from 0 to 0.5, the box appears at 0.2
    // while the fade still runs, and OpenBox follows the pause at 1.0.
    void PlayShow(int quality) {
        mSeq = Sequence(*this);
        mSeq.Append(Tweens::Fade(*mBg, 1, kFadeInTime));
        mSeq.InsertCallback(kBoxAppearsAt, [this, quality] {
            SetShown(mShopBoxAnim, true);
            const std::string idle = fmt::format("daiji_{}", quality);
            // Rig animations are chosen by quality: a box of quality 3 plays "chuxian_3" and goes
            // on to "daiji_3" from the callback.
            mShopBoxAnim->Play(fmt::format("chuxian_{}", quality), false,
                               [this, idle] { mShopBoxAnim->Play(idle, true); });
        });
        mSeq.AppendInterval(kPauseBeforeOpening);
        mSeq.AppendCallback([this] { OpenBox(); });
        mSeq.AppendInterval(kPauseAfterOpening);
        mSeq.AppendCallback([] {});
    }

    void OpenBox() {
        StartSchedulerOnce([] { AudioManager::Instance()->PlaySound(kOpenSound, true, 1); }, kSoundDelay);
        DealyShowReward();
        mShopBoxAnim->GetNode().SetParent(mBoxAnimAfterTran, true);
        SetShown(mAfterShowRoot, true);
    }

    Routine DealyShowReward() {
        for (size_t i = 0; i < mRewardList.size() && i < mGoodItemList.size(); ++i) {
            Node* cell = NewCell(mRewardList[i]);
            if (!cell) continue;
            // The flying cell has the same parent as the placeholders. Without this flag the
            // layout would give it a slot of its own and shift the targets.
            cell->Get<UiRect>()->mIgnoreLayout = true;
            cell->SetPosition(mBoxRewardStartTran->Position());
            // Slot positions come from the layout, so the frame is allowed to end and the layouts
            // are rebuilt before slot->Position() is read; an earlier reading could give a place
            // from before the grid was arranged.
            co_await WaitEndOfFrame();
            UiRect::RebuildLayouts();
            if (Node* slot = mGoodItemList[i]) Tweens::Move(*cell, slot->Position(), kFlightTime);
            // The gap of 0.04 s is much shorter than the flight of 0.3 s, so several cells are in
            // the air at once.
            co_await WaitSeconds(kFlightGap);
        }
    }

    void ButonClick(const std::string& name) {
        PlayClickSound();
        if (name == "close") Close();
    }

    Ref<Image> mBg;
    Template mGoodsItem;
    Ref<Node> mGoodsParentRoot, mAfterShowRoot, mBoxAnimAfterTran, mBoxRewardStartTran;
    Ref<Rig> mShopBoxAnim;
    Sequence mSeq;
    std::vector<Ref<Node>> mGoodItemList;
    GoodsList mRewardList;
};

REGISTER_CLASS(ShopBoxRewardDialog);

}  // namespace keld
