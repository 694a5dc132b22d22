/*
 * Turns a progress fraction into the width of the bar and, if there is a label, a whole
 * percentage.
 */
#include "app/widgets/ProgressBarComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "publisher/localization/Figures.h"

namespace keld {

REGISTER_CLASS(ProgressBarComponent);

void ProgressBarComponent::Describe(Fields& fields) {
    FIELD(progressBar);
    FIELD(progressBarWidth);
    FIELD(percentText);
}

void ProgressBarComponent::SetProgress(float progress) {
    progressBar->GetRect().SetWidth(progressBarWidth * progress);
    // Digits are cut, not rounded: 0.999 shows 99 percent, so 100 waits for a full bar.
    const int tenths = TruncToInt(progress * 1000);
    if (percentText) percentText->SetWritten([tenths] { return Figures::Current().Percent(tenths / 10); });
}

}  // namespace keld
