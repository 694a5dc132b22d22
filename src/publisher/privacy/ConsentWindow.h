#pragma once

#include "engine/ui/Button.h"

namespace keld {

/// The privacy settings: one switch for the player's consent, which is off until given.
class ConsentWindow : public Component {
public:
    /// `onClosed` runs once, also when the window cannot be shown.
    static void Open(std::function<void()> onClosed);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Toggle> mConsent;
    std::function<void()> mOnClosed;
};

}  // namespace keld
