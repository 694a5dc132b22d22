#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/Value.h"

namespace keld {

/// Base of every dialog. A dialog reads its parameters in `OnStart`.
class BaseDialog : public CustomBehaviour {
public:
    /// Absent for a key that the opener did not pass.
    Value GetParameter(std::string_view key) const { return parameters.Get(key); }
    const Bag& GetParameter() const { return parameters; }
    void SetParameter(Bag newParameters) { parameters = std::move(newParameters); }

    /// Whether closing has begun.
    bool GetDestroy() const { return isDestroy; }
    void SetDestroy(bool destroy);

    /// Deactivates the dialog after `delay` seconds; 0 or less only cancels an earlier `Hide`.
    void Hide(float delay);
    void Show();
    /// Has the dialog manager close this dialog.
    void Close();

    void Describe(Fields& fields) override;

    /// A full-screen dialog: those below it are hidden while it is open.
    bool mHideLowerDialog = false;
    /// Whether a full-screen dialog above may hide this one.
    bool mHideEnable = true;

private:
    void CancelHide() { RemoveScheduler(std::exchange(mHideTimer, kNoTimer)); }

    Bag parameters;
    bool isDestroy = false;
    int64_t mHideTimer = kNoTimer;
};

}  // namespace keld
