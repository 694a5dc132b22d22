#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

class Image;

/// The open and close animation of a dialog: a backdrop that dims and a panel that pops. Either may be absent.
class DialogActionComponent : public Component {
public:
    /// Runs by itself when the dialog first shows.
    void DialogIn();
    /// Blocks input until the animation has ended, then calls back.
    void DialogOut(std::function<void()> callback);
    /// Stops the animation where it is, without calling back.
    void ClearTween();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override { ClearTween(); }
    void ReleaseInput();

    Ref<Image> mMaskImage;
    Ref<Node> mActionNode;
    Tween mDOFade, mDOScale;
    bool mBlocksInput = false;
};

}  // namespace keld
