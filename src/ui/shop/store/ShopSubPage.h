#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class UiRect;

/// A sub-page of the shop page behind one of its tabs: it fills itself when the tab is chosen, and scrolls to the
/// place that a deep link names. The gift tab is open once its page's template exists.
class ShopSubPage : public Component {
public:
    /// Fills the sub-page from the record.
    virtual void Init() = 0;
    /// Puts the scrolled content at the vertical position `posY`, keeping the horizontal one.
    void SetPosY(float posY);
    /// The position that brings the top of `block`, which lies in the content, to the top of the view.
    float PosYOf(const Node* block) const;

    void Describe(Fields& fields) override;

protected:
    /// Gives the header its background.
    void ShowHeader();

    Ref<Image> mUpBgImg;
    Picture mUpBgSprite;
    Ref<UiRect> mContentRect;
};

}  // namespace keld
