#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace keld {

class GoodsItem;
class Label;
struct Static_Task_t;

/// One task of the seven-day challenge: what to do, how far it has come, its rewards, and a button that sends the
/// player to do it, claims it once done, or says that it was claimed.
class SevenDayTaskItem : public Component {
public:
    void Init(const std::string& taskID, std::function<void()> toFinishCallBack,
              std::function<void()> getRewardCallBack);
    void RefreshUI();
    void ButtonClick(const std::string& action);
    /// A developer's shortcut: counts the whole task at once.
    void GMButtonClick();
    void Describe(Fields& fields) override;

    const std::string& TaskID() const { return mTaskID; }

private:
    void ToFinish();
    void GetReward();

    Ref<Label> mDesTxt, mCountTxt;
    std::vector<Ref<GoodsItem>> mGoodItems;
    Ref<Node> mToFinishObj, mGetRewardObj, mFinishedObj, mGMObj;
    std::string mTaskID;
    std::function<void()> mToFinishCallBack, mGetRewardCallBack;
    const Static_Task_t* static_Task_T = nullptr;
};

}  // namespace keld
