#include "app/core/CustomBehaviour.h"
#include "app/sdk/PlatformHelper.h"
#include "engine/ui/Canvas.h"

namespace keld {

/// On a notched screen, draws its rectangle in from the top and bottom edges.
class SafeAreaFitter : public WithRect<CustomBehaviour> {
    static constexpr Vec2 kBottomInset{0, 20}, kTopInset{0, 100};
    static constexpr Vec2 kNotchedResolution{960, 2020};
    static constexpr float kSecondCheckDelay = 1;

    void Describe(Fields& fields) override { FIELD(mDelayCheck); }

    void OnCreate() override {
        UpdateSafeArea();
        if (mDelayCheck && !PlatformHelper::IsNotch())
            StartSchedulerOnce([this] { UpdateSafeArea(); }, kSecondCheckDelay);
    }

    void UpdateSafeArea() {
        if (!PlatformHelper::IsNotch()) return;
        GetRect().SetOffsets(GetRect().OffsetMin() + kBottomInset, GetRect().OffsetMax() - kTopInset);
        if (auto* canvas = GetNode().GetInParents<Canvas>()) canvas->SetReferenceResolution(kNotchedResolution);
    }

    /// Looks once more a little later, for devices that report their notch late.
    bool mDelayCheck = false;
};

REGISTER_CLASS(SafeAreaFitter);

}  // namespace keld
