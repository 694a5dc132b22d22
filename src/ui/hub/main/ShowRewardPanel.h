#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

class GoodsItem;

/// The bubble that previews what a locked level box holds.
class ShowRewardPanel : public Component {
public:
    /// Pops up with its tip at `position`.
    void Open(const std::string& boxID, Vec2 position);
    /// Shrinks away.
    void Close();
    void Hide();
    /// The box on show; empty once the panel closes.
    const std::string& BoxID() const { return mBoxID; }
    void Describe(Fields& fields) override;

private:
    std::vector<Ref<GoodsItem>> mGoodItems;
    std::string mBoxID;
    Tween mScaling;
};

}  // namespace keld
