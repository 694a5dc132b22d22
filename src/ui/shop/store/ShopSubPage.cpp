/*
 * Scrolls a shop tab's content so that a named block lands at the top of the view. ScrollToBlock
 * measures the block's position first. It then lengthens the content's bottom padding where the
 * view would run past the end, and only after that moves the content.
 */
#include "ui/shop/store/ShopSubPage.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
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
    const UiRect* place = block && block->IsActive() ? block->Get<UiRect>() : nullptr;
    if (!mContentRect || !place) return 0;
    UiRect::RebuildLayouts();
    return std::max(0.0f, mContentRect->WorldRect().Max().y - place->WorldRect().Max().y);
}

void ShopSubPage::ScrollToBlock(std::string_view name) {
    const float posY = PosYOf(GetNode().FindDeep(name));
    MakeRoomBelow(posY);
    SetPosY(posY);
}

void ShopSubPage::MakeRoomBelow(float posY) {
    Layout* layout = mContentRect ? mContentRect->GetNode().Get<Layout>() : nullptr;
    const Node* viewNode = mContentRect ? mContentRect->GetNode().Parent() : nullptr;
    const UiRect* view = viewNode ? viewNode->Get<UiRect>() : nullptr;
    if (!layout || !view) return;
    if (!mEndPadding) mEndPadding = layout->mPadding.bottom;
    UiRect::RebuildLayouts();
    // Room from an earlier scroll is taken off first, so repeated scrolls do not add up. With
    // content 1000 high that includes 200 of room, a view of 600 and posY 500, 500 + 600 - 800
    // gives 300 of room.
    const float room = layout->mPadding.bottom - *mEndPadding;
    const float missing = posY + view->Height() - (mContentRect->Height() - room);
    layout->mPadding.bottom = *mEndPadding + std::max(0.0f, missing);
    mContentRect->Invalidate();
    UiRect::RebuildLayouts();
}

}  // namespace keld
