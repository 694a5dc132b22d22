/*
 * Fills the challenge dialog from the user's record and the config tables. OnStart first collects
 * the milestone rows, then builds a pool of hidden task rows, sets up the tabs and shows the
 * current day. Choosing a tab comes back through RefreshTaskItems, which hides the whole pool and
 * fills it again for that day. A claim in a task row calls RefreshRewardItems, so the bar and the
 * milestones follow the new points.
 */
#include <algorithm>

#include "app/core/ConstantGoods.h"
#include "app/dialog/BaseDialog.h"
#include "app/util/Utils.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "engine/assets/Template.h"
#include "engine/core/Logging.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "ui/hub/sevenday/DayTabItem.h"
#include "ui/hub/sevenday/SevenDayTaskItem.h"
#include "ui/hub/sevenday/SevenRewardItem.h"

namespace keld {
namespace {

constexpr int kDaysPerHundred = 100;
/// A task id is prefix, cycle and number; the number's hundreds are the day.
constexpr size_t kIdNumberPart = 2;

/// The day of a challenge task by its id; 0 when the id does not say.
int DayOfTask(const std::string& taskID) {
    // Takes an id such as "a_2_305" apart into "a", "2" and "305"; 305 / 100 is 3 in whole
    // numbers, so the task belongs to day 3. Numbers 300 to 399 all give day 3, and a number below
    // 100 gives 0.
    const std::vector<std::string> parts = Utils::ParseStrings(taskID, '_');
    if (parts.size() <= kIdNumberPart) return 0;
    return Utils::IntParseByString(parts[kIdNumberPart]) / kDaysPerHundred;
}

}  // namespace

/// The seven-day challenge: a tab for each day of the cycle, that day's tasks with those to claim first, and the
/// bar of the cycle's points with its milestone rewards.
class SevenDayTaskDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mDayTabItems), FIELD(mFillImg), FIELD(mSevenRewardItems), FIELD(mCurProcessTxt);
        FIELD(mTaskItemPrefabObj), FIELD(mContentTran), FIELD(mGenerateCount);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    }

    void OnStart() override {
        InitStaticData();
        Init();
    }

    // Must run before Init, whose RefreshRewardItems walks these rows. They keep the order of the
    // user's reward record, and the row's position decides which milestone cell it gets; an id
    // without a table row is reported and takes up no position.
    void InitStaticData() {
        mSevenDayTaskRewardDatas.clear();
        for (const auto& [id, isClaimed] : UserModel::Instance().mChallengeTaskRoundRewards) {
            if (const auto* row = StaticDataInterface::SevenDayTaskReward().GetSevenTaskReward(id)) {
                mSevenDayTaskRewardDatas.push_back(row);
            } else {
                ReportMissingRow("SevenDayTaskReward", id);
            }
        }
    }

    void Init() {
        // Lets the first RefreshTaskItems through, which is called with the day that mCurChooseDay
        // already holds and would otherwise return at once.
        mIsFirst = true;
        mCurChooseDay = UserModel::Instance().mChallengeTaskDayIndex;
        // Only a starting stock: GetSevenDayTaskItem makes more rows when a day has more tasks
        // than this.
        for (int i = 0; i < mGenerateCount; ++i) GenerateOne();
        InitDayTabs();
        RefreshTaskItems(mCurChooseDay);
        RefreshRewardItems();
    }

    SevenDayTaskItem* GenerateOne() {
        Node* made = mTaskItemPrefabObj.Instantiate(mContentTran.Get());
        SevenDayTaskItem* row = made ? made->Get<SevenDayTaskItem>() : nullptr;
        if (!row) {
            // A node without the row component is of no use to the pool, so it is removed and not
            // left in the list as a stray.
            if (made) made->Destroy();
            LogError("The task row of SevenDayTaskDialog has no SevenDayTaskItem");
            return nullptr;
        }
        made->SetName("Task" + std::to_string(mSevenDayTaskItems.size() + 1));
        made->SetLocalScale(1);
        // Inactive means free in this pool, so a new row must start hidden for GetSevenDayTaskItem
        // to hand it out later.
        made->SetActive(false);
        mSevenDayTaskItems.emplace_back(row);
        return row;
    }

    void InitDayTabs() {
        for (DayTabItem* tab : mDayTabItems) {
            if (tab) tab->Init(WhileAlive(this, [this](int day) { RefreshTaskItems(day); }));
        }
    }

    // Finds the tab by its own day number and not by its position in the list, so the tabs may be
    // listed in any order. Null when no tab has that day.
    DayTabItem* TabOf(int day) const {
        const auto found = std::ranges::find_if(
            mDayTabItems, [day](const Ref<DayTabItem>& tab) { return tab && tab->DayId() == day; });
        return found == mDayTabItems.end() ? nullptr : found->Get();
    }

    void RefreshTaskItems(int chooseDay) {
        // Pressing the tab that is already chosen changes nothing. For the same reason rows keep
        // their places after a claim, and are sorted again only when another day is chosen.
        if (!mIsFirst && chooseDay == mCurChooseDay) return;
        mIsFirst = false;
        // The old tab is put out while mCurChooseDay still names it. On the first call both days
        // are equal, and the tab ends up lit because SetLightIcon comes second.
        if (DayTabItem* tab = TabOf(mCurChooseDay)) tab->SetNormalIcon();
        mCurChooseDay = chooseDay;
        if (DayTabItem* tab = TabOf(chooseDay)) tab->SetLightIcon();
        ResetSevenDayTaskItems();
        // Three lists keep the groups apart, as the record may mix them: with tasks A received, B
        // pending and C completed, the rows come out as C, B, A.
        std::vector<std::string> completed, pending, received;
        for (const auto& [id, task] : UserModel::Instance().mAllChallengeTaskInfos) {
            if (DayOfTask(id) != chooseDay) continue;
            if (task.taskStatus == TaskStatus::Completed) completed.push_back(id);
            if (task.taskStatus == TaskStatus::Pending) pending.push_back(id);
            if (task.taskStatus == TaskStatus::Received) received.push_back(id);
        }
        ShowTaskItem(completed);
        ShowTaskItem(pending);
        ShowTaskItem(received);
    }

    void ResetSevenDayTaskItems() {
        for (SevenDayTaskItem* row : mSevenDayTaskItems) SetShown(row, false);
    }

    SevenDayTaskItem* GetSevenDayTaskItem() {
        for (SevenDayTaskItem* row : mSevenDayTaskItems) {
            if (row && !row->GetNode().IsActive()) return row;
        }
        return GenerateOne();
    }

    void ShowTaskItem(const std::vector<std::string>& taskIDs) {
        for (const std::string& id : taskIDs) {
            SevenDayTaskItem* row = GetSevenDayTaskItem();
            if (!row) return;
            // Activating marks the row as taken. It has to happen before the next turn of the
            // loop, or GetSevenDayTaskItem would return the same row again.
            row->GetNode().SetActive(true);
            // Pooled rows still have their places from the last day; moving each to the end makes
            // the order on screen the order of these calls.
            row->GetNode().SetAsLastSibling();
            row->Init(id, WhileAlive(this, [this] { ToFinishTaskCallBack(); }),
                      WhileAlive(this, [this] { RefreshRewardItems(); }));
        }
    }

    void RefreshRewardItems() {
        const int maxPoint = StaticDataInterface::SevenDayTaskReward().GetMaxPoint();
        // Capped at the last milestone: with 130 points and a maximum of 100, the text shows 100
        // and the bar is full. A maximum of 0 leaves the bar as it is, which avoids dividing by
        // zero.
        const int64_t points =
            std::min<int64_t>(UserModel::Instance().PropCount(Constant::ChallengeTaskRewardPoint), maxPoint);
        if (mFillImg && maxPoint > 0)
            mFillImg->SetFillAmount(static_cast<float>(points) / static_cast<float>(maxPoint));
        if (mCurProcessTxt) mCurProcessTxt->SetText(std::to_string(points));
        for (size_t i = 0; i < mSevenDayTaskRewardDatas.size(); ++i) {
            const Ref<SevenRewardItem>* item = EntryAt(mSevenRewardItems, static_cast<int>(i), "mSevenRewardItems");
            // There are more milestones than cells, so the remaining ones are not shown.
            if (!item) break;
            if (*item) (*item)->Init(mSevenDayTaskRewardDatas[i]->Id);
        }
    }

    // Closes the dialog once the jump to a task has succeeded, as the player is being sent
    // elsewhere.
    void ToFinishTaskCallBack() { Close(); }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "Close") Close();
    }

    std::vector<Ref<DayTabItem>> mDayTabItems;
    Ref<Image> mFillImg;
    std::vector<Ref<SevenRewardItem>> mSevenRewardItems;
    Ref<Label> mCurProcessTxt;
    Template mTaskItemPrefabObj;
    Ref<Node> mContentTran;
    std::vector<const Static_SevenDayTaskReward_t*> mSevenDayTaskRewardDatas;
    int mCurChooseDay = 1;
    int mGenerateCount = 6;
    std::vector<Ref<SevenDayTaskItem>> mSevenDayTaskItems;
    bool mIsFirst = true;
};

REGISTER_CLASS(SevenDayTaskDialog);

}  // namespace keld
