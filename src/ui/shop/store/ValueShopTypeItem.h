#pragma once

#include <string>
#include <vector>

#include "app/core/MessageManager.h"
#include "config/ConfigEnums.h"
#include "engine/scene/Node.h"

namespace keld {

class CommonBtnCtr;
class Image;
class Label;

/// A pair of boxes on the store: the first opened once or ten times at once, the second by its own button (mostly
/// by an ad), each with its drop rates. The equipment pair also counts down to its guaranteed epic piece.
class ValueShopTypeItem : public Component, public IMessageHandler {
public:
    /// Binds the pair to two box ids and fills it.
    void Init(std::vector<std::string> boxIds);
    void Refresh();
    /// The boxes and whether the ad offer of the second has been reported since the page was filled.
    std::vector<std::string> mBoxIds;
    bool mIsShow = false;

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowGuaranteedEpic(const struct Static_ShopBox_t& first);
    void ShowTenPrice();
    void ReportAdOffer();
    std::string AdPosition() const;
    void ClickBtnClick1(const std::string& boxID);
    void ClickBtnClick2(const std::string& boxID);
    /// The ten-open button.
    void ButtonClick();
    void LookBtnClick(int which);

    std::vector<Ref<Image>> mBgBoxImgs;
    Ref<Label> mBiChuRemainTxt, mTenPropCountTxt;
    Ref<CommonBtnCtr> mBox1CommonBtnCtr, mBox2CommonBtnCtr;
    ShopBoxKindType mShopBoxKindType = ShopBoxKindType::None;
};

}  // namespace keld
