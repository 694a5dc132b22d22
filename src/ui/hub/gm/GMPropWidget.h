#pragma once

#include <string>

#include "app/core/CustomBehaviour.h"

namespace keld {

class GoodsItem;

/// A cell of the GM dialog: a prop that a button grants 200 of, or a piece of equipment at a quality chosen when the
/// cell was filled, which a button grants one of.
class GMPropWidget : public CustomBehaviour {
public:
    static constexpr int64_t kGrantedProps = 200;

    void InitPropsItem(const std::string& propsID, int64_t count);
    void InitEquipItem(const std::string& equipID);
    const std::string& EquipQuality() const { return mEquipQuality; }

    void Describe(Fields& fields) override;

private:
    void GMButtonClick(const std::string& action);

    Ref<GoodsItem> mGoodsItem;
    Ref<Node> mPropsRoot, mEquipsRoot;
    std::string mPropsID, mEquipID, mEquipQuality;
};

}  // namespace keld
