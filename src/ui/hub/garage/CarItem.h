#pragma once

#include <functional>
#include <string>

#include "app/core/CustomBehaviour.h"
#include "engine/tween/Tween.h"

namespace keld {

class Image;
class Label;

/// A car in the garage's list: its picture and name, whether it is owned, its level, and whether it is on war. A tap
/// chooses it; its own button puts it on war without closing the garage.
class CarItem : public CustomBehaviour {
public:
    const std::string& CarID() const { return mCarId; }
    /// `clickCallBack` hears the car id when the cell is tapped or its car put on war.
    void Init(const std::string& carID, bool owned, std::function<void(const std::string&)> clickCallBack);
    void RefreshUnlockTxt(bool owned);
    void Refresh();
    /// Lights the cell up when it holds the chosen car.
    void SetLight(const std::string& chosenCarID);
    void OnWarBtnClick();
    void ButtonClick();
    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override { mSequence.Kill(); }

private:
    bool IsOwned() const;
    void ShowOwnership(bool owned);
    void StopBlink();

    Ref<Image> mCarImg;
    Ref<Label> mCarNameTxtMesh, mUnlockTxt, mLvTxt;
    Ref<Node> mLigthObj, mLockObj, mUpLvRedObj, mOnWarBtnObj, mWaringSignObj;
    std::string mCarId;
    std::function<void(const std::string&)> mClickCallBack;
    /// The blink of the unlock text.
    Tween mSequence;
};

}  // namespace keld
