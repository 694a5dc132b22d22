#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

class CanvasGroup;
class Image;
class Label;

/// The line of text beside a tutorial step.
class TipCtrl : public Component {
public:
    /// `tip` is a translation key; the empty one hides the tip.
    void Init(const std::string& tip, Vec2 position);
    void Close();
    void Describe(Fields& fields) override;

private:
    Ref<Label> mText;
    Ref<CanvasGroup> mBg;
    Tween mTween;
};

/// The box in which the hero speaks to the player, who taps it away.
class GuideDialogue : public Component {
public:
    void Init(const std::string& text, Vec2 position, bool isMaskBlack);
    /// The mask takes the touches outside the box.
    void ShowMaskObj(bool isShown);
    void Close();
    /// True from opening until closing begins.
    bool IsVailed() const { return mIsVailed; }
    void Describe(Fields& fields) override;

private:
    Ref<Label> mText;
    Ref<Node> mRootAnimator;
    Ref<Image> mMask;
    Tween mTween;
    bool mIsVailed = false;
};

}  // namespace keld
