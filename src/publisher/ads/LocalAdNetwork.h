#pragma once

#include "engine/ui/Label.h"
#include "publisher/ads/AdNetwork.h"

namespace keld {

class Image;

/// The stand-in for an ad: a placement, a countdown and a close button over everything. The game under it stands still.
class AdOverlay : public Component {
public:
    static constexpr float kSeconds = 3;

    void Begin(AdUnitType type, const std::string& placement, AdNetwork::Listener listener);
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowCountdown();
    void Close();

    Ref<Label> mPlacement, mCountdown;
    Ref<Image> mProgress;
    /// Shown once the countdown has ended.
    Ref<Node> mFinished, mLeaveButton;
    /// Shown for a rewarded video before and after its countdown has ended.
    Ref<Node> mWarning, mEarned;
    AdNetwork::Listener mListener;
    bool mIsRewarded = false;
    float mLeft = kSeconds;
};

/// Shows an `AdOverlay` for every ad.
class LocalAdNetwork : public AdNetwork {
public:
    std::string Name() const override { return "local"; }
    bool IsReady(AdUnitType) const override { return true; }
    bool Show(AdUnitType type, const std::string& placement, Listener listener) override;
};

}  // namespace keld
