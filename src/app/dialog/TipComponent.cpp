/*
 * Shows both kinds of message by cloning hidden models. Tips share one list, which `OnUpdate`
 * moves upward each frame and clears of those that have arrived. A toast is not in that list: it
 * plays its own sequence and then destroys itself.
 */
#include "app/dialog/TipComponent.h"

#include "app/text/Translation.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

/// Tips rise through the low band of the screen, below the panels of the dialogs and above the tabs and the tray.
constexpr Vec2 kTipStart{0, -680};
constexpr float kRiseSpeed = 60;
/// A tip ends this far above its model.
constexpr float kRiseLimit = 260;

constexpr float kToastStartScale = 1.2f;
constexpr float kToastChangeSeconds = 0.2f;
constexpr float kToastHoldSeconds = 1;

}  // namespace

REGISTER_CLASS(TipComponent);

void TipComponent::Describe(Fields& fields) {
    FIELD(mTipTemplate);
    FIELD(mTip);
}

void TipComponent::AddTip(const std::string& text, bool isTranslation) {
    Node& tip = Clone(*mTipTemplate, &GetNode());
    tip.SetLocalScale(1);
    tip.SetLocalXY(kTipStart);
    RichTextExtensions::SetTextValue(tip.Find("TextTip")->Get<Label>(), text, isTranslation);
    tip.SetActive(true);
    if (!mTipTemplateObjects.empty()) {
        // Lifts the older tips just enough to clear the new one. If a tip is 80 high and the last
        // has risen 30, all move up by 50; if it has risen 100, none move. The new tip joins the
        // list afterwards, or it would be lifted as well.
        const float gap = mTipTemplateObjects.back()->LocalPosition().y - kTipStart.y;
        LiftTips(std::max(mTipTemplate->Get<UiRect>()->Height() - gap, 0.0f));
    }
    mTipTemplateObjects.emplace_back(tip);
}

void TipComponent::LiftTips(float distance) {
    for (const Ref<Node>& tip : mTipTemplateObjects) tip->SetLocalXY(tip->LocalPosition().XY() + Vec2(0, distance));
}

void TipComponent::OnUpdate() {
    LiftTips(kRiseSpeed * Time::Delta());
    std::erase_if(mTipTemplateObjects, [this](const Ref<Node>& tip) {
        // The limit is measured from the model, not from `kTipStart`. With the model at y = 0, a
        // tip rises from -680 to 260, which takes about 15.7 seconds at 60 per second.
        const bool arrived = tip->LocalPosition().y >= mTipTemplate->LocalPosition().y + kRiseLimit;
        if (arrived) tip->Destroy();
        return arrived;
    });
}

void TipComponent::ShowTip(const std::string& text) {
    if (mToast) mToast->DestroyNow();
    mToast = Clone(*mTip, &GetNode());
    Label* label = mToast->Get<Label>();
    TextExtensions::SetTextValue(label, text);
    mToast->SetLocalScale(kToastStartScale);
    mToast->SetActive(true);
    // Shrinks for 0.2 seconds, holds for 1 and fades for 0.2. The completion captures this toast
    // itself, since `mToast` may refer to a newer one by then.
    Sequence(*mToast)
        .Append(Tweens::Scale(*mToast, 1, kToastChangeSeconds))
        .AppendInterval(kToastHoldSeconds)
        .Append(Tweens::Fade(*label, 0, kToastChangeSeconds))
        .OnComplete([toast = mToast] { toast->Destroy(); });
}

}  // namespace keld
