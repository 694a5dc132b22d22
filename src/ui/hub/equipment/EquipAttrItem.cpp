#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace keld {

/// One attribute line for the equipment screens' layouts: a value under the name of its attribute.
class EquipAttrItem : public Component {
public:
    void Describe(Fields& fields) override { FIELD(mIconImg), FIELD(mLabelTxt), FIELD(mAttrTxt), FIELD(mAttrAddTxt); }

    /// Shows the whole number below `value`; the label names attack, pull and health, and stays as it is otherwise.
    void Init(int attribute, float value) {
        if (mAttrTxt) mAttrTxt->SetText(std::to_string(FloorToInt(value)));
        if (!mLabelTxt) return;
        if (attribute == kAttack) mLabelTxt->SetKey("Attack");
        if (attribute == kPulling) mLabelTxt->SetKey("Pulling");
        if (attribute == kHp) mLabelTxt->SetKey("Hp");
    }

private:
    static constexpr int kAttack = 101, kPulling = 6073, kHp = 202;

    Ref<Image> mIconImg;
    Ref<Label> mLabelTxt, mAttrTxt, mAttrAddTxt;
};

REGISTER_CLASS(EquipAttrItem);

}  // namespace keld
