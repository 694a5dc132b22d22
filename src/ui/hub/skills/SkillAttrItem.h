#pragma once

#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A value of a skill card in its detail: damage with what the next level adds, or duration or range with what a level
/// and the shared ladder add to the card's base.
class SkillAttrItem : public Component {
public:
    void Init(const std::string& skillID, int level, SkillAttrType type, float curNumber);
    void Describe(Fields& fields) override;

private:
    /// The gain shown beside the value; none when it is not above 0.
    static float NextLevelGain(const std::string& skillID, int level, SkillAttrType type, float curNumber);
    void ShowGain(const std::string& text);

    Ref<Image> mIcon;
    /// For damage, duration and range.
    std::vector<Picture> mSprites;
    Ref<Label> mLabelTxt, mNumberTxt, mNextLvNumberTxt;
};

}  // namespace keld
