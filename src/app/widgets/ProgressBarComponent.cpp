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
    if (percentText) percentText->SetText(Figures::Current().Percent(TruncToInt(progress * 1000) / 10));
}

}  // namespace keld
