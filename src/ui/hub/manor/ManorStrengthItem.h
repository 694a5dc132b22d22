#pragma once

#include <functional>
#include <vector>

#include "app/core/MessageManager.h"
#include "config/ConfigEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// One strength line of the manor (hit points, damage or pull force): its level against the stage's cap, what it
/// adds, and the gold the next level costs. A tap raises it; the page hears of every raise that went through.
class ManorStrengthItem : public Component, public IMessageHandler {
public:
    void Init(ManorStrengthType manorStrengthType, std::function<void()> upCallBack);
    void UpdateUI();
    void ButtonClick();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const Value& payload) override;
    void ShowAttribute();
    void ShowCost();

    Ref<Image> mBgImg, mIconImg;
    std::vector<Picture> mBgSprites;
    Ref<Label> mLvTxt, mNameTxt, mAttrTxt, mPropCountTxt;
    Ref<Node> mMaxLvSignObj, mCostObj;
    ManorStrengthType mManorStrengthType = ManorStrengthType::None;
    std::function<void()> mUpCallBack;
};

}  // namespace keld
