#include "app/widgets/MoreBelowHint.h"

#include "engine/ui/ScrollView.h"

namespace keld {
namespace {

/// Content that ends this close to the bottom of the view counts as shown.
constexpr float kShownSlack = 4;

}  // namespace

REGISTER_CLASS(MoreBelowHint);

void MoreBelowHint::Describe(Fields& fields) { FIELD(mScroll), FIELD(mHint); }

void MoreBelowHint::OnLateUpdate() {
    if (!mScroll || !mHint) return;
    const float view = mScroll->GetNode().Get<UiRect>()->Height();
    const float content = mScroll->Content().Height();
    const float hidden = (content - view) * mScroll->NormalizedPosition().y;
    const bool more = hidden > kShownSlack;
    if (mHint->IsActiveSelf() != more) mHint->SetActive(more);
}

}  // namespace keld
