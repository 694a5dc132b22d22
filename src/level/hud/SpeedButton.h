#pragma once

#include "app/core/CustomBehaviour.h"

namespace keld {

class Label;

/// The HUD's speed-up switch. It works with the VIP right or during a trial, and otherwise offers those.
class SpeedButton : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;
    void Click();

protected:
    /// For how long a trial still allows the speed-up; 0 without one.
    virtual int64_t TrialSecondsLeft() const;
    /// What a click does while the button is locked.
    virtual void OfferSpeedUp();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool MaySpeedUp() const;
    /// Switches the speed-up over.
    void RefreshMultSpeed();
    void RefreshMultSpeedUI();
    void RefreshMultSpeedLock();
    /// Ends a speed-up to which the player no longer has a right.
    void UpdateMultSpeedTrail();
    void BuyCallBack();

    Ref<Label> mMultSpeedText;
    Ref<Node> mMultSpeedLockObj;
    Ref<Label> mMultSpeedDownTimeTxt;
    /// Shown while the speed-up is on.
    Ref<Node> mOnLook;
};

}  // namespace keld
