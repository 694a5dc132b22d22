/*
 * Destroys the shown instance before it puts a new one below its own node and loops the clip on
 * its rig.
 */
#include "engine/animation/RigView.h"

namespace keld {

REGISTER_CLASS(RigView);

Rig* RigView::Show(const Template& look, std::string_view clip) {
    Clear();
    if (look) mShown = look.Instantiate(&GetNode());
    mRig = mShown ? mShown->GetInChildren<Rig>() : nullptr;
    if (mRig) mRig->Play(clip, true);
    return mRig;
}

void RigView::Clear() {
    if (mShown) mShown->DestroyNow();
}

}  // namespace keld
