#pragma once

#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A value of a skill card in its detail: damage, duration or range, with what the next level adds.
class SkillAttrItem : public Component {
public:
    void Init(const std::string& skillID, int level, SkillAttrType type, float curNumber);
    void Describe(Fields& fields) override;

private:
    /// What one more level adds; 0 at the last level.
    static float NextLevelGain(const std::string& skillID, int level, SkillAttrType type, float curNumber);
    void ShowGain(const std::string& text);

    Ref<Image> mIcon;
    /// For damage, duration and range.
    std::vector<Picture> mSprites;
    Ref<Label> mLabelTxt, mNumberTxt, mNextLvNumberTxt;
};

}  // namespace keld
