#pragma once

#include "config/ConfigEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A row of the shortage dialog that leads to a place where the prop can be earned or bought.
class ToGetPropItem : public Component {
public:
    /// `des` is translated already. `callBack` runs after the jump.
    void Init(std::string propID, ToGetPropItemType way, const std::string& des, std::function<void()> callBack);
    void ButtonClick();
    void Describe(Fields& fields) override;

private:
    void Jump() const;
    void GoToDailyGifts() const;
    void GoToShelf() const;

    Ref<Image> mSignImg;
    /// By way, from `DayGift` on.
    std::vector<Picture> mSignSprites;
    Ref<Label> mDesTxt;
    ToGetPropItemType mToGetPropItemType = ToGetPropItemType::None;
    std::string mPropID;
    std::function<void()> mClickCallBack;
};

}  // namespace keld
