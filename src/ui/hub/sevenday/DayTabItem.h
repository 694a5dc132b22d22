#pragma once

#include <functional>
#include <vector>

#include "app/core/MessageManager.h"
#include "config/Table.h"
#include "engine/scene/Node.h"

namespace keld {

class Label;
struct Static_Task_t;

/// One day's tab of the seven-day challenge: locked until the cycle reaches its day, lit while chosen, and with a red
/// dot while one of its tasks waits to be claimed.
class DayTabItem : public Component, public IMessageHandler {
public:
    void Init(std::function<void(int)> callBack);
    void SetNormalIcon();
    void SetLightIcon();
    void RefreshRed();
    void ButtonClick();
    void Describe(Fields& fields) override;

    int DayId() const { return mDayId; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const Value& payload) override;
    bool IsLocked() const;
    void ShowChosen(bool isChosen);

    int mDayId = 1;
    Ref<Node> mBgNormalObj, mBgLightObj, mLockObj, mRedObj;
    Ref<Label> mDayTxt;
    std::vector<Color> mDayTxtColor32s;
    std::function<void(int)> mCallBack;
    Rows<Static_Task_t> mSevenDayTaskDatas;
};

}  // namespace keld
