#include "ui/shop/store/ShopSubPage.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace keld {

void ShopSubPage::Describe(Fields& fields) { FIELD(mUpBgImg), FIELD(mUpBgSprite), FIELD(mContentRect); }

void ShopSubPage::ShowHeader() {
    if (mUpBgImg) mUpBgImg->SetSprite(mUpBgSprite);
}

void ShopSubPage::SetPosY(float posY) {
    if (mContentRect) mContentRect->SetAnchoredY(posY);
}

float ShopSubPage::PosYOf(const Node* block) const {
    const UiRect* place = block ? block->Get<UiRect>() : nullptr;
    if (!mContentRect || !place) return 0;
    UiRect::RebuildLayouts();
    const float offset = mContentRect->WorldRect().Max().y - place->WorldRect().Max().y;
    // The content goes no further than its end: a block near the end stays below the top.
    const UiRect* view = mContentRect->GetNode().Parent() ? mContentRect->GetNode().Parent()->Get<UiRect>() : nullptr;
    const float furthest = view ? std::max(0.0f, mContentRect->Height() - view->Height()) : offset;
    return std::clamp(offset, 0.0f, furthest);
}

}  // namespace keld
