/*
 * Runs the manor page: Init hands each strength line its type and a callback, and a raise that
 * went through comes back through StengthLvCallBack. That method refreshes the lines and the
 * segment in view, then asks for the line reward and the stage rise as one change. EntryNext
 * slides the bar on afterwards, and only if the raise filled the segment. mSliderIndex says which
 * segment is in view, and mIsNeedChangeNextSlider carries the decision from the raise to the
 * slide.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "app/remote/RemoteConfigLoader.h"
#include "cells/ScreenHelpers.h"
#include "engine/core/Logging.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "model/operations/Keeping.h"
#include "model/operations/Manor.h"
#include "model/rules/rewards/Popups.h"
#include "ui/hub/manor/ManorBar.h"
#include "ui/hub/manor/ManorSliderItem.h"
#include "ui/hub/manor/ManorStrengthItem.h"

namespace keld {
namespace {

constexpr std::array kLineOrder = {ManorStrengthType::Force, ManorStrengthType::Attack, ManorStrengthType::Hp};
constexpr std::array kDamageFirstOrder = {ManorStrengthType::Attack, ManorStrengthType::Hp, ManorStrengthType::Force};
constexpr int kDamageFirst = 1;
constexpr int kSliders = 3;
constexpr float kPopInSeconds = 0.3f;
constexpr float kPopInStagger = 0.1f;
constexpr float kShiftSeconds = 0.2f;
/// A little longer than the shift, so that the new segment starts from a bar at rest.
constexpr float kNextSegmentDelay = 0.25f;

}  // namespace

/// The Talent tab's page while the manor gives the attributes: three strength lines bought with gold, the level bar
/// of their sum with the rewards along it, and the manor's buildings, which rise with each stage. The bar is three
/// segments side by side in a window; when the sum fills the one in view, they slide on and the one that left at the
/// left comes round to the right.
class ManorDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mManorStrengthItems), FIELD(mManorSliderItems);
    }

    void OnStart() override {
        GetNode().SetSiblingIndex(0);
        Init();
    }

    void Init() {
        if (mManorSliderItems.size() < kSliders || !mManorSliderItems[0]) {
            LogError("ManorDialog needs {} bar segments, its template has {}", kSliders, mManorSliderItems.size());
            // With the list empty, SliderAt returns null and EntryNext returns early, so the
            // strength lines go on working without a bar.
            mManorSliderItems.clear();
        } else {
            const UiRect& first = *mManorSliderItems[0]->GetNode().Get<UiRect>();
            // The first segment's place is the slot in view, and its width is the distance of one
            // slide; EntryNext derives the other positions from these two.
            mManorSliderStartPosX = first.AnchoredPosition().x;
            mManorSLiderIntervalX = first.Width();
        }
        const bool damageFirst =
            RemoteConfigLoader::Instance()->mRemoteConfigTalentDialog.AttributeOrder == kDamageFirst;
        const auto& order = damageFirst ? kDamageFirstOrder : kLineOrder;
        for (size_t i = 0; i < order.size(); ++i) {
            const Ref<ManorStrengthItem>* line =
                EntryAt(mManorStrengthItems, static_cast<int>(i), "mManorStrengthItems");
            // WhileAlive ties the callback to this page, since the line keeps it for later taps.
            if (line && *line) (*line)->Init(order[i], WhileAlive(this, [this] { StengthLvCallBack(); }));
        }
        ShowSegment();
        // Only the segment in view has levels yet; the two after it stay empty until EntryNext
        // brings them round.
        for (int step = 1; step < kSliders; ++step) {
            if (ManorSliderItem* slider = SliderAt(mSliderIndex + step)) slider->SetDefault();
        }
        PlayManorStrengthItemAnim();
    }

    /// Gives the slider in view the segment of the current sum.
    void ShowSegment() {
        const ManorBar::Segment segment = ManorBar::SegmentOf(GetAllEntryLv());
        if (ManorSliderItem* slider = SliderAt(mSliderIndex)) slider->Init(segment.start, segment.target);
    }

    ManorSliderItem* SliderAt(int index) const {
        if (mManorSliderItems.empty()) return nullptr;
        // The index wraps, so with three segments and index 2 in view, step 1 asks for 3 and gets
        // slot 0.
        return mManorSliderItems[static_cast<size_t>(index) % mManorSliderItems.size()].Get();
    }

    void PlayManorStrengthItemAnim() {
        for (ManorStrengthItem* line : mManorStrengthItems) {
            if (line) line->GetNode().SetLocalScale(0);
        }
        if (mSequence.IsActive()) mSequence.Complete();
        mSequence.Kill();
        mSequence = Sequence(*this).AppendInterval(kPopInStagger);
        for (size_t i = 0; i < mManorStrengthItems.size(); ++i) {
            if (ManorStrengthItem* line = mManorStrengthItems[i].Get()) {
                // Line i starts i * 0.1 seconds in, so three lines start at 0, 0.1 and 0.2 and the
                // last is at full size after 0.5 seconds.
                mSequence.Insert(kPopInStagger * static_cast<float>(i),
                                 Tweens::Scale(line->GetNode(), 1, kPopInSeconds).SetEase(Ease::OutBack));
            }
        }
    }

    // Called after each raise that went through. It assumes that the bar must move on and
    // withdraws this if the segment in view is not full yet.
    void StengthLvCallBack() {
        mIsNeedChangeNextSlider = true;
        UpdateLines();
        if (ManorSliderItem* slider = SliderAt(mSliderIndex)) {
            // Refresh settles IsFinished before its slide starts, so the next line can read it
            // without waiting for the animation.
            slider->Refresh(false);
            if (!slider->IsFinished()) mIsNeedChangeNextSlider = false;
        }
        // The line reward and the next stage are one change, shown once it is kept.
        struct Outcome {
            std::optional<GoodsList> rewards;
            bool isStageUp = false;
        };
        // The second function outlives this call if the change is kept later, so it shares
        // ownership of the outcome. The first one captures by reference and therefore has to run
        // before this method returns.
        auto outcome = std::make_shared<Outcome>();
        ApiHelper::KeepTogether(
            [&] {
                ApiHelper::ManorStrengthAllLvPropReward([&](int code, const GoodsList& rewards) {
                    if (code == ResultCode::kDone) outcome->rewards = rewards;
                });
                ApiHelper::ManorStageUp([&](int code) { outcome->isStageUp = code == ResultCode::kDone; });
            },
            WhileAlive(this, [this, outcome] {
                if (outcome->rewards) {
                    // With rewards to show, the bar's move is handed to the reward dialog as its
                    // callback; the stage rise below then leaves EntryNext alone, so it is not
                    // started from both places.
                    GameFunction::OpenRewardDialog(*outcome->rewards, WhileAlive(this, [this] { EntryNext(); }));
                }
                if (!outcome->isStageUp) return;
                // The lines take their price from the manor's stage, so they are drawn again once
                // it has risen.
                UpdateLines();
                PlayManorStrengthItemAnim();
                // Each BuildItem listens for this and rebuilds itself if its level has changed.
                MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_BUILD_UP);
                if (!outcome->rewards) EntryNext();
            }));
    }

    void UpdateLines() {
        for (ManorStrengthItem* line : mManorStrengthItems) {
            if (line) line->UpdateUI();
        }
    }

    void EntryNext() {
        // The flag is cleared at the end of this method, so a second call does nothing until
        // another raise fills a segment.
        if (!mIsNeedChangeNextSlider || mManorSliderItems.empty()) return;
        mSliderIndex = (mSliderIndex + 1) % kSliders;
        // With the first slot at 0 and a width of 500, the slots are 0, 500 and 1000. After a
        // slide the segments stand at -500, 0 and 500, and the one at -500 is put back at 1000.
        const float parkedX = mManorSliderStartPosX + 2 * mManorSLiderIntervalX;
        const float leftX = mManorSliderStartPosX - mManorSLiderIntervalX;
        for (ManorSliderItem* slider : mManorSliderItems) {
            UiRect* rect = slider ? slider->GetNode().Get<UiRect>() : nullptr;
            if (!rect) continue;
            const Ref<ManorSliderItem> moved = slider;
            Tweens::AnchoredMoveX(*rect, rect->AnchoredPosition().x - mManorSLiderIntervalX, kShiftSeconds)
                .OnComplete([moved, parkedX, leftX] {
                    UiRect* arrived = moved ? moved->GetNode().Get<UiRect>() : nullptr;
                    // Only the segment that has left the window goes on from here; the other two
                    // keep the places they slid to.
                    if (!arrived || arrived->AnchoredPosition().x > leftX) return;
                    arrived->SetAnchoredX(parkedX);
                    moved->SetDefault();
                });
        }
        StartSchedulerOnce(
            [this] {
                // mSliderIndex already points to the new segment, which gets its levels from the
                // sum and stage as they are now.
                ShowSegment();
                if (ManorSliderItem* slider = SliderAt(mSliderIndex)) slider->GetNode().SetAsLastSibling();
            },
            kNextSegmentDelay);
        mIsNeedChangeNextSlider = false;
    }

    static int GetAllEntryLv() { return ManorBar::GetAllEntryLv(); }

    std::vector<Ref<ManorStrengthItem>> mManorStrengthItems;
    std::vector<Ref<ManorSliderItem>> mManorSliderItems;
    int mSliderIndex = 0;
    float mManorSliderStartPosX = 0;
    float mManorSLiderIntervalX = 0;
    bool mIsNeedChangeNextSlider = true;
    Sequence mSequence;
};

REGISTER_CLASS(ManorDialog);

}  // namespace keld
