#pragma once

#include <functional>
#include <string>

#include "engine/ui/Label.h"

namespace keld {

class Image;

/// The local ad library's ad: a panel that says what it is for, with a countdown and a close button, over everything.
/// The game under it stands still.
class AdOverlay : public Component {
public:
    static constexpr float kSeconds = 3;

    /// What happens to the ad; `onClosed` runs once, with whether the countdown had ended.
    struct Listener {
        std::function<void()> onClicked;
        std::function<void(bool watchedOut)> onClosed;
    };

    /// `purpose` is the text key that says what watching the ad gives. Null, with an error in the log, when the
    /// overlay cannot be shown.
    static AdOverlay* Open(bool isRewarded, const std::string& purpose, Listener listener);
    /// Reads the overlay's template once an ad is loaded, so that the frame that shows it need not.
    static void ReadAhead();
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowCountdown();
    void Close();

    /// Says what the ad is for.
    Ref<Label> mPlacement;
    Ref<Label> mCountdown;
    Ref<Image> mProgress;
    /// Shown until the countdown has ended.
    Ref<Node> mCounting;
    /// Shown, in the countdown's place, once it has ended.
    Ref<Node> mLeaveButton;
    /// Shown for a rewarded video before and after its countdown has ended.
    Ref<Node> mWarning, mEarned;
    Listener mListener;
    bool mIsRewarded = false;
    float mLeft = kSeconds;
};

}  // namespace keld
