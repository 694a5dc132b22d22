#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A value of a skill card in its detail, damage, duration or range, with what the next level adds to it.
class SkillAttrItem : public Component {
public:
    /// Shows `value`, and beside it what `next`, the value at the next level, adds; the gain is the difference of the
    /// two figures as they are shown, so it is what the upgrade gives, and it is left out when it is nothing.
    void Init(const std::string& skillID, SkillAttrType type, float value, std::optional<float> next);
    void Describe(Fields& fields) override;

private:
    Ref<Image> mIcon;
    /// For damage, duration and range.
    std::vector<Picture> mSprites;
    Ref<Label> mLabelTxt, mNumberTxt, mNextLvNumberTxt;
};

}  // namespace keld
