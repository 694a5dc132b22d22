#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// One line of a box's drop rates: the prop or piece in its quality frame, and its chance.
class BoxRuleItem : public Component {
public:
    /// `count` is the chance as a fraction: 0.05 is 5 %.
    void InitProp(const std::string& propID, float count);
    void InitEquip(const std::string& equipID, int qualityID, float count);

    /// The chance with one decimal, as "12.5%".
    static std::string ChanceText(float count);

    void Describe(Fields& fields) override;

private:
    Ref<Image> mQualityImg, mIcon;
    Ref<Node> mSuiPianObj;
    Ref<Label> mCountTxt;
};

}  // namespace keld
