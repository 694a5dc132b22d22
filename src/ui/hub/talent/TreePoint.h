#pragma once

#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"

namespace keld {

class Image;
class Label;
class Rig;
class TreeLine;

/// A node of the talent tree: locked until the talents it needs are unlocked, then ready, then unlocked once paid
/// for. Its lines lead to the nodes that need it, in the order they were linked.
class TreePoint : public CustomBehaviour {
public:
    void Init(const std::string& id);
    /// Shows the node as the record has it now.
    void UnlockOrLock();
    /// Links a node that needs this one, drawing the next free line to it.
    void AddChildPoint(TreePoint& child);
    /// Looks at the record again after the node's dialog closed; a node that has just been unlocked lights its
    /// lines and wakes the nodes that need it.
    void LockTreePoint();
    /// Plays the unlock shine after `time` frames.
    void ShineAnimation(float time);
    void ShowRedObj(bool isShown);
    /// The price plate of a ready node; a preview of the node hides it.
    void ShowCost(bool isShown);

    const std::string& TalentId() const { return mId; }
    bool IsLock() const { return mIsLock; }
    bool IsReadyToUnlock() const { return mReadyToUnlock; }
    const std::vector<Ref<TreePoint>>& Children() const { return mChildPoint; }
    const std::vector<Ref<TreeLine>>& Lines() const { return mLines; }

    void Describe(Fields& fields) override;

private:
    void ButtonDown();
    void ShowUnlocked();

    Ref<Node> mRedObj;
    Ref<Image> mIcon;
    Ref<Node> mLock, mUnLock;
    /// The price, shown on a node that can be bought next.
    Ref<Node> mCostObj;
    Ref<Label> mCostTxt;
    std::vector<Ref<TreeLine>> mLines;
    std::string mId;
    bool mIsLock = false;
    bool mReadyToUnlock = false;
    Ref<Rig> mAnimation;
    std::vector<Ref<TreePoint>> mChildPoint;
};

}  // namespace keld
