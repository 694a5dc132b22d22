#pragma once

#include <string>

#include "app/core/CustomBehaviour.h"

namespace keld {

class Image;
class Label;

/// One entry of a car: its skill, with the uses it has in a level, or a perk that works from some car level on. A tap
/// opens its detail.
class CarSkillItem : public CustomBehaviour {
public:
    /// `main` marks the car's skill, which shows its uses.
    void Init(const std::string& carID, int carLv, const std::string& entryID, bool main);
    void ButtonClick();
    void Describe(Fields& fields) override;

private:
    Ref<Image> mSkillIcon;
    Ref<Label> mCountText, mUnlcokTxt;
    /// Left out of cells that never lock.
    Ref<Node> mLockObj;
    std::string mEntryID, mCarID;
    int mCarLv = 1;
};

}  // namespace keld
