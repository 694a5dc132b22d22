#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// One entry line of an equipment detail: a base entry in its colour, covered while the piece's quality has not
/// activated it, or the top entry of an S piece on its own background.
class EffectLabel : public Component {
public:
    void Init(int index, const std::string& entryKey, bool isUnlock);
    void Describe(Fields& fields) override;

private:
    /// The background, the root and the lock cover follow the text's height.
    void FitHeight();

    Ref<Node> mRootTrans, mBgRectTran, mLockMask, mSSSSignObj;
    Ref<Image> mIcon, mBgImg;
    Ref<Label> mEffectText;
    /// 0 a base entry, 1 the top entry.
    std::vector<Picture> mBgSprites;
    bool mIsSSS = false;
};

}  // namespace keld
