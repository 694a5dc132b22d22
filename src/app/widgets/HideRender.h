#pragma once

#include "app/core/CustomBehaviour.h"

namespace keld {

/// Stops drawing its node while a full-screen dialog covers it.
class HideRender : public CustomBehaviour {
public:
    void CheckHideState();
    /// Shows at once, but hides only once the dialog has had time to open.
    void UpdateHideRender(bool isHide);
    void SetRender(bool isHide);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    bool mIsHideWhenDialogOverall = true;
    bool mIsHided = false;
    int64_t mDelayChangeScheduler = kNoTimer;
};

}  // namespace keld
