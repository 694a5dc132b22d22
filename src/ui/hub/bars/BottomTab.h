#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/UiRect.h"
#include "model/runtime/RunningManager.h"

namespace keld {

class Image;
class Label;

/// The template of the page that a tab shows; empty for a value that is no tab.
std::string PageOfTab(BottomUI tab);

/// One button of the tab bar, with what it knows of its feature.
class BottomTab : public UiComponent {
public:
    BottomUI Tab() const { return mTab; }
    /// Whether the player may go there. With `isShow`, a tip says why not.
    bool IsOpen(bool isShow = false) const;
    /// Sets the width, highlight, icon, lock and red dot.
    void Refresh(bool isChosen);
    void RefreshRed();

    UiRect& IconRect() const;
    Label& NameLabel() const { return *mNameTxt; }
    void Describe(Fields& fields) override;

private:
    BottomUI mTab = BottomUI::Main;
    Ref<Node> mLight, mRedObj, mUnlockObj;
    Ref<Image> mImg;
    Ref<Label> mNameTxt;
    /// The icon while the tab is chosen, and otherwise.
    Picture mChosenSprite, mRestSprite;
};

}  // namespace keld
