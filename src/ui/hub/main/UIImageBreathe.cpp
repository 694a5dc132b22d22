#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace keld {

/// Lets an image fade out and in again for ever, for a glow that draws the eye to an offer.
class UIImageBreathe : public Component {
    void Describe(Fields& fields) override { FIELD(mMinAlpha), FIELD(mMaxAlpha), FIELD(mTime); }

    void OnEnable() override {
        mSequnece.Complete();
        mSequnece.Kill();
        if (!mImg) mImg = GetNode().Get<Image>();
        if (!mImg) return;
        mSequnece =
            Sequence(*this).Append(Tweens::Fade(*mImg, mMinAlpha, mTime)).Append(Tweens::Fade(*mImg, mMaxAlpha, mTime));
        mSequnece.SetLoops(Tween::kForever);
    }

    void OnDestroy() override { mSequnece.Kill(); }

    float mMinAlpha = 0;
    float mMaxAlpha = 1;
    float mTime = 1;
    Sequence mSequnece;
    Ref<Image> mImg;
};

REGISTER_CLASS(UIImageBreathe);

}  // namespace keld
