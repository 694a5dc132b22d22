#pragma once

#include <optional>
#include <string_view>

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
    /// The position that brings the top of `block`, which lies in the content, to the top of the view; 0, the top of
    /// the page, for a block that is missing or hidden.
    float PosYOf(const Node* block) const;
    /// Brings the top of the block of this name to the top of the view. Where the content would end before, it gets
    /// room after its last block, so that a block near the end lands at the top too.
    void ScrollToBlock(std::string_view name);

    void Describe(Fields& fields) override;

protected:
    /// Gives the header its background.
    void ShowHeader();

    Ref<Image> mUpBgImg;
    Picture mUpBgSprite;
    Ref<UiRect> mContentRect;

private:
    /// Sizes the room after the last block so that the content goes on for a whole view below `posY`.
    void MakeRoomBelow(float posY);

    /// The content's own padding at its end, before any room was added.
    std::optional<float> mEndPadding;
};

}  // namespace keld
