#include "ui/shop/store/ShopSubPage.h"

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
    return mContentRect->WorldRect().Max().y - place->WorldRect().Max().y;
}

}  // namespace keld
