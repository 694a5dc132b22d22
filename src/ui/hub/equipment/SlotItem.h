#pragma once

#include <cstdint>

#include "app/core/MessageManager.h"
#include "engine/scene/Node.h"
#include "model/record/EquipInfo.h"

namespace keld {

class Image;
class Label;
struct EquipSlotInfo;

/// One of the six equipment slots of the equipment page: the worn piece with the slot's level, or the empty slot's
/// outline. A red dot tells that the slot can be enhanced or staged up now; a tap opens the worn piece's detail.
class SlotItem : public Component, public IMessageHandler {
public:
    void Init(const EquipSlotInfo& slot);
    void InitNullSlot(int slotType);
    /// Redraws the quality after a reset.
    void Refresh();
    void FreshRed();
    void FreshLvUI(int level);
    void OnButtonClick();

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Image> mQualityImg, mEqIcon;
    Ref<Label> mEqLvText, mForgingLvText;
    Ref<Node> mForge, mRed, mSSSSignObj;
    int64_t mUid = kNoEquipUid;
    int mSlotLv = 0;
    int mSlotType = 0;
};

}  // namespace keld
